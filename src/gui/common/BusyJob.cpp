#include "gui/common/BusyJob.h"

#include "gui/common/QtText.h"
#include "gui/common/SpokenText.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QLabel>
#include <QProgressDialog>

namespace wavelog::gui {
namespace {

// Often enough that the name in the status line moves visibly, rarely enough that painting does
// not slow a job of 100,000 rows.
constexpr int repaintIntervalMs = 40;

} // namespace

int BusyJob::s_cancelAfter = 0;

BusyJob::BusyJob(QWidget* window, QLabel* status, QString title, Cancel cancel)
    : m_window(window), m_status(status), m_title(std::move(title)), m_cancellable(cancel == Cancel::Yes) {
    if (m_cancellable) {
        m_cancelAfter = s_cancelAfter;
        s_cancelAfter = 0;
    }
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_started.start();
    m_lastPaint.start();
}

BusyJob::~BusyJob() {
    delete m_dialog;
    QApplication::restoreOverrideCursor();
}

bool BusyJob::cancelRequested() const {
    if (!m_cancellable)
        return false;
    if (m_cancelAfter > 0 && m_items >= m_cancelAfter)
        return true;
    return m_dialog && m_dialog->wasCanceled();
}

void BusyJob::progress(std::string_view item) {
    ++m_items;
    if (m_lastPaint.elapsed() < repaintIntervalMs)
        return;
    showItem(toQt(item));
}

void BusyJob::progress(const QString& item) {
    ++m_items;
    showItem(item);
}

void BusyJob::showItem(const QString& item) {
    if (m_lastPaint.elapsed() < repaintIntervalMs)
        return;
    m_lastPaint.restart();
    if (m_status) {
        setSpokenText(m_status, item);
        m_status->repaint();
    }
    if (!m_dialog && m_started.elapsed() >= progressDialogDelayMs)
        showDialog();
    if (m_dialog)
        m_dialog->setLabelText(item);
    // Paint and timer events only: a click now would start a second command inside this one. The
    // Cancel button of a cancellable job's dialog needs its click; that dialog is modal to the
    // whole program, so no other window takes one meanwhile.
    QApplication::processEvents(m_cancellable && m_dialog ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

void BusyJob::showDialog() {
    m_dialog = new QProgressDialog(m_window);
    m_dialog->setObjectName(QStringLiteral("progressDialog"));
    m_dialog->setWindowTitle(m_title);
    m_dialog->setAccessibleName(m_title);
    if (!m_cancellable)
        m_dialog->setCancelButton(nullptr);
    m_dialog->setRange(0, 0); // the jobs do not know their length ahead
    m_dialog->setWindowModality(m_cancellable ? Qt::ApplicationModal : Qt::WindowModal);
    m_dialog->setMinimumDuration(0);
    m_dialog->show();
}

} // namespace wavelog::gui
