// A long job of a window: the wait cursor while it runs, the item at hand in the window's status
// line, and a progress dialog once the job has run longer than a moment. The window keeps
// repainting, but takes no clicks or keys until the job ends.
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

    // The status label may be null (no status line); the title names the job in its dialog.
    BusyJob(QWidget* window, QLabel* status, QString title);
    ~BusyJob();
    BusyJob(const BusyJob&) = delete;
    BusyJob& operator=(const BusyJob&) = delete;

    // Shows the item at hand (a swimmer's name, a club code). Cheap enough to call per row: the
    // screen is brought up to date at most every few hundredths of a second.
    void progress(std::string_view item);
    void progress(const QString& item);

    // True once the progress dialog has been shown.
    bool dialogShown() const { return m_dialog != nullptr; }

private:
    void showDialog();

    QWidget* m_window;
    QPointer<QLabel> m_status;
    QString m_title;
    QElapsedTimer m_started;
    QElapsedTimer m_lastPaint;
    QProgressDialog* m_dialog = nullptr;
};

} // namespace wavelog::gui
