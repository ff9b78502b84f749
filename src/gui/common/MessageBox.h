// Every message and Yes/No question of the desktop program goes through here, so that tests can
// answer questions ahead of time and read what the program said instead of a box on a screen.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class QWidget;

namespace wavelog::gui {

class MessageBox {
public:
    enum class Kind { Information, Warning, Question, Choice };

    // One message or question as the program put it.
    struct Shown {
        Kind kind;
        QString title;
        QString text;
        QString details; // shown under a question's text (a choice's buttons, one a line); empty for most
    };

    // A message with an OK button.
    static void information(QWidget* parent, const QString& title, const QString& text);
    // A failure: what went wrong and where; OK button.
    static void warning(QWidget* parent, const QString& title, const QString& text);
    // A Yes/No question; only Yes answers true.
    static bool ask(QWidget* parent, const QString& title, const QString& text);
    // The same, with details under the question (what a Yes will do).
    static bool ask(QWidget* parent, const QString& title, const QString& text, const QString& details);

    // A question answered by one of several buttons (the first is the default; Escape or the close
    // box choose none): the index of the button chosen, or -1.
    static int choose(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons);

    // Test hooks. In test mode nothing is shown: messages are recorded, and each question takes the
    // next queued answer (No when none is queued, which is recorded as well).
    static void setTestMode(bool on);
    static void setNextAnswer(bool yes);
    // The button the next choice takes (-1: none, as when none is queued).
    static void setNextChoice(int button);
    // What was said since the last call, oldest first; clears the record.
    static std::vector<Shown> takeShown();

private:
    static bool s_testMode;
    static std::deque<bool> s_answers;
    static std::deque<int> s_choices;
    static std::vector<Shown> s_shown;
};

} // namespace wavelog::gui
