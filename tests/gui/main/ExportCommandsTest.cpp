// The main window's Export menu on a small database: the club list pages (public and private)
// into a folder that does not exist yet, and the team file of a key file with the course dialog.
#include "gui/GuiFixture.h"
#include "gui/main/getCourse.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <functional>

namespace wavelog::gui::test {
namespace {

using wavelog::test::readFile;

// Fixture with one window on a database named Results that holds club ABSC and one swimmer; the
// constructor then writes the swimmer's details and two swims straight into the window's session,
// so every test starts from the same rows.
class ExportCommandsTest : public GuiTest {
protected:
    ExportCommandsTest() {
        makeDatabase("Results", {"ABSC"}, {{"ABSC", "MCDONALD", "MARY ANN"}});
        pointSettingsAt("Results");
        m_window = openWindow();
        db::dBase& db = m_window->session();
        // No WHERE clause, so every swimmer row changes; there is only one, and its sex, birthday,
        // USSID and initials are the values the page and team-file assertions look for.
        db.execute("UPDATE Swimmers SET Sex = 'F', Birthday = '2012-05-01', USSID = '050112MARMCD', Initials = 'MM'");
        db.execute("INSERT INTO Meets (MeetName, MeetDate, CourseKey) VALUES ('Sprint', '2024-03-02', 1)");
        // Two swims of swimmer 1 at meet 1: 31.25 in course 1 and 75.5 in course 2. The team-file
        // test expects only the 75.5 after choosing course(1) in the dialog.
        db.execute("INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, SwimTime, SplitEventKey) "
                   "VALUES (1, 50, 1, 1, 1, 31.25, 0), (2, 100, 2, 1, 1, 75.5, 0)");
    }

    // Runs the team file command for the key file; `answer` handles the course dialog and closes it.
    void teamFiles(const std::filesystem::path& keyFile, const std::function<void(getCourse&)>& answer) {
        bool asked = false;
        // Queued before the command runs, so it fires inside the course dialog's modal loop; the
        // failed ASSERT only leaves the lambda, and `asked` then shows whether a dialog was found.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<getCourse*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            asked = true;
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Get Desired Course"));
            answer(*dialog);
            // `answer` may already have closed the dialog with OK or Cancel; rejecting one still
            // open ends the modal loop so `trigger` can return.
            if (dialog->isVisible())
                dialog->reject();
        });
        // Answered ahead of time, so the command's file dialog returns the key file without
        // waiting.
        FileDialog::setNextFileName(QString::fromStdString(keyFile.string()));
        trigger(*m_window, "mnuteam");
        EXPECT_TRUE(asked);
    }

    std::unique_ptr<Menu> m_window;
};

TEST_F(ExportCommandsTest, ClubListsArePublicUnlessPrivatePagesAreAskedFor) {
    // The "new" folder is not created first, so the command itself must make it.
    const auto list = m_dir / "new" / "clubs.htm";
    FileDialog::setNextFileName(QString::fromStdString(list.string()));
    trigger(*m_window, "mnuclublist");
    const auto requests = FileDialog::takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, QStringLiteral("Select directory for clublists"));
    // Only the leaf name reaches the dialog as its default file name.
    EXPECT_EQ(requests[0].fileName, QStringLiteral("clubs.htm"));
    EXPECT_TRUE(MessageBox::takeShown().empty());
    // The club page is named after the club code and written into the chosen folder.
    std::string page = readFile(m_dir / "new" / "ABSC.htm");
    // Public page: only the sex and the birth year, with the USSID cell left empty.
    EXPECT_NE(page.find("<td>F</td><td>2012<td></td></tr>"), std::string::npos) << page;

    FileDialog::setNextFileName(QString::fromStdString(list.string()));
    // With the dialog's option checked, the same page is rewritten with the full month-day-year
    // birthday and the USSID.
    FileDialog::setNextOptionChecked(true);
    trigger(*m_window, "mnuclublist");
    page = readFile(m_dir / "new" / "ABSC.htm");
    EXPECT_NE(page.find("<td>F</td><td>05-01-2012<td>050112MARMCD</td></tr>"), std::string::npos) << page;
}

TEST_F(ExportCommandsTest, TeamFileGoesBesideItsKeyFileInTheChosenCourse) {
    std::filesystem::create_directories(m_dir / "keys");
    const auto keys = m_dir / "keys" / "girlkeys.txt";
    // Swimmer key 1 listed twice, space-padded, with CRLF line ends.
    wavelog::test::writeFile(keys, " 1 \r\n 1 \r\n");

    teamFiles(keys, [](getCourse& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("Cancel"))->click(); });
    EXPECT_FALSE(std::filesystem::exists(m_dir / "keys" / "girlkeys.tea"));

    teamFiles(keys, [](getCourse& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("course(1)"))->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    EXPECT_TRUE(MessageBox::takeShown().empty());
    const std::string team = readFile(m_dir / "keys" / "girlkeys.tea");
    // 47 characters, counted as 10 for "MARY ANN\r\n", 10 for "MCDONALD\r\n", 4 for "MM\r\n", 3
    // for "F\r\n", 14 for the USSID line and 6 for " 99 \r\n".
    EXPECT_EQ(team.substr(0, 47), "MARY ANN\r\nMCDONALD\r\nMM\r\nF\r\n050112MARMCD\r\n 99 \r\n");
    EXPECT_NE(team.find("\r\nLCM\r\n"), std::string::npos);
    EXPECT_NE(team.find(" 75.5 "), std::string::npos); // the long-course back, not the yards free
    EXPECT_EQ(team.find(" 31.25 "), std::string::npos);

    // OK without a course is refused instead of writing a team file that holds nobody.
    teamFiles(keys, [](getCourse& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click(); });
    EXPECT_EQ(onlyMessage(MessageBox::Kind::Warning),
              QStringLiteral("Choose the course of the best times: YDS, LCM or SCM."));
    // Byte for byte the file from the successful run, so the refusal wrote nothing.
    EXPECT_EQ(readFile(m_dir / "keys" / "girlkeys.tea"), team);
}

} // namespace
} // namespace wavelog::gui::test
