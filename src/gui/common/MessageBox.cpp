#include "gui/common/MessageBox.h"

#include <QMessageBox>

namespace wavelog::gui {

bool MessageBox::s_testMode = false;
std::deque<bool> MessageBox::s_answers;
std::vector<MessageBox::Shown> MessageBox::s_shown;

void MessageBox::information(QWidget* parent, const QString& title, const QString& text) {
    if (s_testMode) {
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

void MessageBox::setTestMode(bool on) {
    s_testMode = on;
    s_answers.clear();
    s_shown.clear();
}

void MessageBox::setNextAnswer(bool yes) {
    s_answers.push_back(yes);
}

std::vector<MessageBox::Shown> MessageBox::takeShown() {
    std::vector<Shown> shown;
    shown.swap(s_shown);
    return shown;
}

} // namespace wavelog::gui
