#include "gui/common/BusyWait.h"

#include "db/dBase.h"
#include "gui/common/QtText.h"

#include <QAccessible>
#include <QApplication>
#include <QProgressDialog>

namespace wavelog::gui {
namespace {

// The steps of a wait are at most a tenth of a second apart; a pause longer than this means the
// statement got the file (or gave up) and the program went on.
constexpr int waitOverMs = 400;

} // namespace

bool BusyWait::s_cancelled = false;
int BusyWait::s_cancelAfter = 0;

BusyWait::BusyWait(db::dBase& session, QWidget* window) : QObject(window), m_session(session), m_window(window) {
    m_over.setSingleShot(true);
    m_over.setInterval(waitOverMs);
    connect(&m_over, &QTimer::timeout, this, &BusyWait::finished);
    m_session.setWaitNotice([this](const std::string& file) { noticed(file); });
    m_session.setWaitPoll([this] { return keepWaiting(); });
}

BusyWait::~BusyWait() {
    m_session.setWaitNotice({});
    m_session.setWaitPoll({});
    delete m_dialog;
}

QString BusyWait::waitingText(const QString& file) {
    return QStringLiteral("Waiting for another program to finish with %1 ...\n"
                          "Cancel stops waiting; the command then changes nothing.")
        .arg(file);
}

bool BusyWait::takeCancelled() {
    const bool was = s_cancelled;
    s_cancelled = false;
    return was;
}

void BusyWait::noticed(const std::string& file) {
    m_polls = 0;
    m_cancelAfter = s_cancelAfter;
    s_cancelAfter = 0;
    if (!m_dialog) {
        m_dialog = new QProgressDialog(m_window);
        m_dialog->setObjectName(QStringLiteral("busyWait"));
        m_dialog->setWindowTitle(QStringLiteral("Database in use"));
        m_dialog->setRange(0, 0);
        m_dialog->setMinimumDuration(0);
        // Modal to the whole program: while the session waits inside a statement no other command
        // may start, but the Cancel button takes its click.
        m_dialog->setWindowModality(Qt::ApplicationModal);
    }
    const QString text = waitingText(toQt(file));
    m_dialog->setLabelText(text);
    m_dialog->setAccessibleName(m_dialog->windowTitle());
    m_dialog->setAccessibleDescription(text);
    m_dialog->reset();
    m_dialog->show();
    QAccessibleEvent shown(m_dialog.data(), QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
    m_over.start();
}

bool BusyWait::keepWaiting() {
    m_over.start();
    QApplication::processEvents(QEventLoop::AllEvents);
    ++m_polls;
    const bool cancelled = (m_cancelAfter > 0 && m_polls >= m_cancelAfter) || (m_dialog && m_dialog->wasCanceled());
    if (!cancelled)
        return true;
    s_cancelled = true;
    finished();
    return false;
}

void BusyWait::finished() {
    m_over.stop();
    if (m_dialog)
        m_dialog->hide();
}

} // namespace wavelog::gui
