// Runs a step of a test inside the event loop of a modal dialog, as a user facing it would.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace wavelog::gui::test {

// Runs the action on the first dialog of type T that shows, from inside its own event loop. Gives
// up after a few seconds, so a dialog that never shows fails the test instead of hanging it.
template <typename T> void whenShown(std::function<void(T&)> action) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, action] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<T*>(w); dialog && dialog->isVisible()) {
                timer->stop();
                timer->deleteLater();
                action(*dialog);
                return;
            }
        }
        if (++*tries > 1000) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " was shown";
        }
    });
    timer->start(5);
}

} // namespace wavelog::gui::test
