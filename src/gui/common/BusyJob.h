// A long job of a window: the wait cursor while it runs, the item at hand in the window's status
// line, and a progress dialog once the job has run longer than a moment. The window keeps
// repainting, but takes no clicks or keys until the job ends. A job that can stop cleanly between
// items gets a Cancel button in its progress dialog and asks cancelRequested() between items.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <string_view>

class QLabel;
class QProgressDialog;
class QWidget;

namespace wavelog::gui {

class BusyJob {
public:
    // How long a job runs before its progress dialog shows, in milliseconds.
    static constexpr int progressDialogDelayMs = 700;

    enum class Cancel { No, Yes };

    // The status label may be null (no status line); the title names the job in its dialog.
    BusyJob(QWidget* window, QLabel* status, QString title, Cancel cancel = Cancel::No);
    ~BusyJob();
    BusyJob(const BusyJob&) = delete;
    BusyJob& operator=(const BusyJob&) = delete;

    // Shows the item at hand (a swimmer's name, a club code). Cheap enough to call per row: the
    // screen is brought up to date at most every few hundredths of a second.
    void progress(std::string_view item);
    void progress(const QString& item);

    // True once the progress dialog has been shown.
    bool dialogShown() const { return m_dialog != nullptr; }

    // True once the user has pressed Cancel (jobs made with Cancel::Yes only).
    bool cancelRequested() const;

    // Test hook: the next job made with Cancel::Yes reports a cancel request once it has been told
    // this many items, as if the user had pressed Cancel then.
    static void cancelAfterForTests(int items) { s_cancelAfter = items; }

private:
    void showItem(const QString& item);
    void showDialog();

    QWidget* m_window;
    QPointer<QLabel> m_status;
    QString m_title;
    QElapsedTimer m_started;
    QElapsedTimer m_lastPaint;
    QProgressDialog* m_dialog = nullptr;
    bool m_cancellable = false;
    int m_items = 0;
    int m_cancelAfter = 0; // from the test hook; 0 for never

    static int s_cancelAfter;
};

} // namespace wavelog::gui
