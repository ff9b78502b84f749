// Another program holding the database: the window says at once what it waits for, and Cancel ends
// the wait with nothing changed and a message that names the file.
#include "gui/common/BusyWait.h"

#include "db/Transaction.h"
#include "gui/GuiFixture.h"

#include <QElapsedTimer>
#include <QProgressDialog>

namespace wavelog::gui::test {
namespace {

class BusyWaitTest : public GuiTest {
protected:
    BusyWaitTest() {
        m_file = makeDatabase("Results", {"ABSC"}, {{"ABSC", "SMITH", "ANN"}});
        pointSettingsAt("Results");
        m_window = openWindow();
        m_other.openDB(m_file);
    }

    std::string m_file;
    std::unique_ptr<Menu> m_window;
    db::dBase m_other; // the other program
};

TEST_F(BusyWaitTest, AWaitForAnotherProgramIsShownAndCancelChangesNothing) {
    QElapsedTimer clock;
    clock.start();
    {
        db::Transaction holding(m_other);
        m_other.execute("UPDATE Swimmers SET Town = 'Held'");
        BusyWait::cancelAfterForTests(3);
        trigger(*m_window, "mnuconvert"); // Swimmer names to mixed case: a write
        auto* dialog = m_window->findChild<QProgressDialog*>(QStringLiteral("busyWait"));
        ASSERT_NE(dialog, nullptr) << "the wait was shown";
        EXPECT_EQ(dialog->labelText(), BusyWait::waitingText(QString::fromStdString(m_file)));
        EXPECT_TRUE(dialog->labelText().contains(QString::fromStdString(m_file)));
        EXPECT_FALSE(dialog->isVisible()) << "gone once the wait ended";
        const QString said = onlyMessage(MessageBox::Kind::Information);
        EXPECT_TRUE(said.startsWith(QString::fromStdString(m_file) + QStringLiteral(": stopped waiting")))
            << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("nothing was changed")));
    }
    EXPECT_LT(clock.elapsed(), 10000) << "Cancel ended the wait long before the busy timeout";
    EXPECT_EQ(db::asText(m_window->session().scalar("SELECT Lastname FROM Swimmers")), "SMITH")
        << "the conversion changed nothing";
    EXPECT_FALSE(BusyWait::takeCancelled()) << "the cancel was taken by the message";

    // With the file free again the same command runs at once, without a wait shown.
    trigger(*m_window, "mnuconvert");
    EXPECT_TRUE(MessageBox::takeShown().empty());
    EXPECT_EQ(db::asText(m_window->session().scalar("SELECT Lastname FROM Swimmers")), "Smith");
}

} // namespace
} // namespace wavelog::gui::test
