// A long job: the wait cursor while it runs, the item at hand in the status line, and a progress
// window once it has run longer than a moment.
#include "gui/common/BusyJob.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace wavelog::gui::test {
namespace {

TEST(BusyJob, ShowsTheItemAtHandAndAProgressWindowOnlyForALongJob) {
    QWidget window;
    auto* status = new QLabel(&window);
    {
        BusyJob job(&window, status, QStringLiteral("Update Swimmers"));
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        job.progress(std::string_view("Ann Smith"));
        EXPECT_EQ(status->text(), QStringLiteral("Ann Smith"));
        EXPECT_FALSE(job.dialogShown());

        std::this_thread::sleep_for(std::chrono::milliseconds(BusyJob::progressDialogDelayMs));
        job.progress(QStringLiteral("Bea Jones"));
        EXPECT_TRUE(job.dialogShown());
        EXPECT_EQ(status->text(), QStringLiteral("Bea Jones"));
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace wavelog::gui::test
