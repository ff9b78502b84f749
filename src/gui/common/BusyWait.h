// Another program holding the database, said in the window at once: once a statement has waited a
// quarter of a second for the file, a small dialog over the window reads "Waiting for another
// program to finish with FILE ..." with a Cancel button; the window stays painted meanwhile, and
// Cancel ends the wait (the command then fails as busy, having changed nothing). runGuarded asks
// takeCancelled() so that a wait the user ended is not followed by the question to try again.
#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <string>

class QWidget;

namespace wavelog::db {
class dBase;
}

namespace wavelog::gui {

class BusyWait : public QObject {
    Q_OBJECT

public:
    // Installs itself as the session's wait notice and poll; both are taken away again on
    // destruction. The window is the dialog's parent; both must outlive this object.
    BusyWait(db::dBase& session, QWidget* window);
    ~BusyWait() override;

    // The text the dialog shows while it waits for the file.
    static QString waitingText(const QString& file);

    // True once after the user ended a wait with Cancel (cleared by the call).
    static bool takeCancelled();

    // Test hook: the next wait is ended by Cancel after its dialog was polled this many times.
    static void cancelAfterForTests(int polls) { s_cancelAfter = polls; }

    // The dialog of the wait now running, or null (for tests).
    QProgressDialog* dialog() const { return m_dialog; }

private:
    void noticed(const std::string& file);
    bool keepWaiting();
    void finished();

    db::dBase& m_session;
    QWidget* m_window;
    QPointer<QProgressDialog> m_dialog;
    // Restarted at each step of a wait: when no step comes for a while the wait is over and the
    // dialog goes (the session says when a wait starts, not when it ends).
    QTimer m_over;
    int m_polls = 0;
    int m_cancelAfter = 0;

    static bool s_cancelled;
    static int s_cancelAfter;
};

} // namespace wavelog::gui
