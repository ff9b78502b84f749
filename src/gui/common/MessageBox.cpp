/*
 * Shows message boxes through QMessageBox, with a test mode held in static state. In test mode
 * each box is appended to s_shown with its kind, title, text and details instead of being shown.
 * ask and choose then take their answers from queues filled by setNextAnswer and setNextChoice.
 * takeShown hands the record over and empties it, and setTestMode clears the queues and the
 * record.
 */
#include "gui/common/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace wavelog::gui {

bool MessageBox::s_testMode = false;
std::deque<bool> MessageBox::s_answers;
std::deque<int> MessageBox::s_choices;
std::vector<MessageBox::Shown> MessageBox::s_shown;

void MessageBox::information(QWidget* parent, const QString& title, const QString& text) {
    if (s_testMode) {
        // Information and warning boxes carry no details, so that field is left empty.
        s_shown.push_back({Kind::Information, title, text, {}});
        return;
    }
    QMessageBox::information(parent, title, text);
}

void MessageBox::warning(QWidget* parent, const QString& title, const QString& text) {
    if (s_testMode) {
        s_shown.push_back({Kind::Warning, title, text, {}});
        return;
    }
    QMessageBox::warning(parent, title, text);
}

bool MessageBox::ask(QWidget* parent, const QString& title, const QString& text) {
    return ask(parent, title, text, {});
}

bool MessageBox::ask(QWidget* parent, const QString& title, const QString& text, const QString& details) {
    if (s_testMode) {
        s_shown.push_back({Kind::Question, title, text, details});
        if (s_answers.empty())
            return false;
        const bool yes = s_answers.front();
        s_answers.pop_front();
        return yes;
    }
    if (details.isEmpty())
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setInformativeText(details);
    return box.exec() == QMessageBox::Yes;
}

int MessageBox::choose(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons) {
    if (s_testMode) {
        // The button captions are kept in the details field, one per line, so a test can check
        // what was offered.
        s_shown.push_back({Kind::Choice, title, text, buttons.join(QLatin1Char('\n'))});
        if (s_choices.empty())
            return -1;
        const int chosen = s_choices.front();
        s_choices.pop_front();
        return chosen;
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    std::vector<QPushButton*> added;
    for (const QString& label : buttons)
        added.push_back(box.addButton(label, QMessageBox::AcceptRole));
    if (!added.empty())
        box.setDefaultButton(added.front());
    // Escape and the close box answer with this one, which chooses none of the buttons.
    box.setEscapeButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    // The Cancel button matches no added button, so Escape or the close box ends in -1.
    for (std::size_t i = 0; i < added.size(); ++i)
        if (box.clickedButton() == added[i])
            return static_cast<int>(i);
    return -1;
}

void MessageBox::setTestMode(bool on) {
    s_testMode = on;
    s_answers.clear();
    s_choices.clear();
    s_shown.clear();
}

void MessageBox::setNextAnswer(bool yes) {
    s_answers.push_back(yes);
}

void MessageBox::setNextChoice(int button) {
    s_choices.push_back(button);
}

std::vector<MessageBox::Shown> MessageBox::takeShown() {
    std::vector<Shown> shown;
    // Swapping returns the record and leaves it empty.
    shown.swap(s_shown);
    return shown;
}

} // namespace wavelog::gui
