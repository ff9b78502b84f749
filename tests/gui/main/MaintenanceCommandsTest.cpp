// The main window's commands that need no window of their own, each on a small database: what they
// change, what they say, and one bad input each.
#include "gui/GuiFixture.h"
#include "people/DbfFile.h"

#include <filesystem>

namespace wavelog::gui::test {
namespace {

// Fixture with one window on Results (club ABSC, one swimmer); helpers reach the window's own
// session, so rows added here are the ones the commands see.
class CommandsTest : public GuiTest {
protected:
    CommandsTest() {
        makeDatabase("Results", {"ABSC"}, {{"ABSC", "MCDONALD", "MARY ANN"}});
        pointSettingsAt("Results");
        m_window = openWindow();
    }

    db::dBase& db() { return m_window->session(); }

    // One swim of the first swimmer at a meet on 2024-03-02; returns its key.
    db::Key addSwim(double time, db::Key splitOf = 0) {
        // The meet is added once, so every swim shares it; the insert below hard-codes MeetKey 1
        // and relies on that.
        if (count("SELECT COUNT(*) FROM Meets") == 0)
            db().execute("INSERT INTO Meets (MeetName, MeetDate, CourseKey) VALUES ('Sprint', '2024-03-02', 1)");
        // ?1 and ?2 bind `time` and `splitOf`; passing another swim's key stores that key as
        // SplitEventKey.
        db().execute("INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, SwimTime, "
                     "SplitEventKey) VALUES (1, 50, 1, 1, 1, ?1, ?2)",
                     time, splitOf);
        return db().lastInsertKey();
    }

    // Reads the first column of the first row, as a long, for comparison with plain integer
    // literals.
    long count(const char* sql) { return static_cast<long>(db::asInt(db().scalar(sql))); }

    std::unique_ptr<Menu> m_window;
};

TEST_F(CommandsTest, RemoveZeroTimesSaysHowManyAndDeletesOnlyOnYes) {
    // Two swims with time 0, the second pointing at the first, plus one real swim. The question
    // counts 2, No keeps all 3, Yes leaves 1, and a third run finds none.
    const db::Key zero = addSwim(0);
    addSwim(0, zero);
    addSwim(28.5);

    MessageBox::setNextAnswer(false);
    trigger(*m_window, "mnuRemoveZero");
    const QString question = onlyMessage(MessageBox::Kind::Question);
    EXPECT_TRUE(question.contains(QStringLiteral("2 swims"))) << question.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Events"), 3);

    MessageBox::setNextAnswer(true);
    trigger(*m_window, "mnuRemoveZero");
    // Clears the question so the next `onlyMessage` sees only the third run's message.
    MessageBox::takeShown();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Events"), 1);
    EXPECT_TRUE(status(*m_window).startsWith(QStringLiteral("2 swims")));

    trigger(*m_window, "mnuRemoveZero");
    EXPECT_EQ(onlyMessage(MessageBox::Kind::Information), QStringLiteral("No swim has a time of 0."));
}

TEST_F(CommandsTest, RemoveDuplicatesAndComputeAgesReportWhatTheyDid) {
    // A birthday is needed for the ages. On the meet date 2024-03-02 the swimmer born 2012-05-01
    // has not yet turned 12, so Age is 11.
    db().execute("UPDATE Swimmers SET Birthday = '2012-05-01'");
    // Two identical 30.1 swims count as 1 repeated swim. Removing it leaves 1 swim, which is why
    // ages are computed for 1.
    addSwim(30.1);
    addSwim(30.1);
    MessageBox::setNextAnswer(false);
    trigger(*m_window, "mnuremovedupes");
    const QString question = onlyMessage(MessageBox::Kind::Question);
    EXPECT_TRUE(question.startsWith(QStringLiteral("1 repeated swims"))) << question.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Events"), 2);

    MessageBox::setNextAnswer(true);
    trigger(*m_window, "mnuremovedupes");
    MessageBox::takeShown();
    EXPECT_EQ(status(*m_window), QStringLiteral("1 duplicate times removed"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Events"), 1);
    trigger(*m_window, "mnuremovedupes");
    EXPECT_EQ(onlyMessage(MessageBox::Kind::Information), QStringLiteral("No swim is stored twice."));

    trigger(*m_window, "mnuComputeAges");
    EXPECT_EQ(status(*m_window), QStringLiteral("Ages computed for 1 swims"));
    EXPECT_EQ(count("SELECT Age FROM Events"), 11);
    EXPECT_TRUE(MessageBox::takeShown().empty());
}

TEST_F(CommandsTest, ImportHistoryBringsAFolderIntoANewDatabaseAndRefusesAUsedOne) {
    const auto history = m_dir / "history";
    std::filesystem::create_directories(history);
    wavelog::test::writeFile(history / "Clubs.csv", "ClubKey,ClubCode,ClubName\r\n5,\"OLD\",\"Old Club\"\r\n");
    wavelog::test::writeFile(history / "Swimmers.csv",
                             "SwimmerKey,Lastname,Firstname,ClubKey\r\n9,\"PAST\",\"PAM\",5\r\n");
    // The window's database holds a club and a swimmer: the history is refused, nothing changes.
    FileDialog::setNextFileName(QString::fromStdString((history / "Swimmers.csv").string()));
    // The window's database already holds a club and a swimmer, so the import is refused with a
    // warning and nothing is added.
    trigger(*m_window, "mnuImportHistory");
    EXPECT_TRUE(onlyMessage(MessageBox::Kind::Warning).contains(QStringLiteral("new, empty database")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Swimmers WHERE Lastname = 'PAST'"), 0);

    db().execute("DELETE FROM Swimmers");
    db().execute("DELETE FROM Clubs");
    // Picking a different file from the same folder still imports both tables; SwimmerKey 9 is
    // kept from the CSV, and the club list is refilled with OLD.
    FileDialog::setNextFileName(QString::fromStdString((history / "Clubs.csv").string()));
    trigger(*m_window, "mnuImportHistory");
    const QString report = onlyMessage(MessageBox::Kind::Information);
    EXPECT_TRUE(report.contains(QStringLiteral("Swimmers: 1 of 1 rows brought in"))) << report.toStdString();
    EXPECT_EQ(count("SELECT SwimmerKey FROM Swimmers WHERE Lastname = 'PAST'"), 9);
    EXPECT_TRUE(entries(child<QListWidget>(*m_window, "ClubList")).contains(QStringLiteral("OLD")));
}

TEST_F(CommandsTest, ConvertCommandsRewriteNamesAndTheListFollows) {
    trigger(*m_window, "mnuconvert");
    // Upper-case names become mixed case, with the Mc prefix kept as McDonald, and the swimmer
    // list is refilled.
    EXPECT_EQ(entries(child<QListWidget>(*m_window, "Swmrlist")), QStringList{"McDonald, Mary Ann"});
    trigger(*m_window, "mnucnvclubs");
    EXPECT_EQ(db::asText(db().scalar("SELECT ClubName FROM Clubs")), "Absc Swim Club");
}

TEST_F(CommandsTest, CompactKeepsTheOldFileAndGoesOnWithTheDatabase) {
    addSwim(30.1);
    db().execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES ('ZZSC', 'ZZ SWIM CLUB')");
    // ZZSC is made the current club first, so the test can show it is still chosen after the
    // database is reopened.
    m_window->fillClubs(Menu::ClubChoice::First);
    m_window->setClub("ZZSC");
    trigger(*m_window, "mnuCompact");
    // The compacted database goes on under Results; the old file is kept beside it as Results.mdo.
    EXPECT_TRUE(std::filesystem::exists(m_dir / "Results.mdo"));
    EXPECT_TRUE(db().opened());
    auto* clubs = child<QListWidget>(*m_window, "ClubList");
    EXPECT_EQ(entries(clubs), (QStringList{"ABSC", "ZZSC"}));
    ASSERT_NE(clubs->currentItem(), nullptr);
    EXPECT_EQ(clubs->currentItem()->text(), QStringLiteral("ZZSC")) << "the chosen club stays chosen";
    EXPECT_TRUE(status(*m_window).contains(QStringLiteral("Results.mdo")));

    // A second compaction replaces the earlier backup only after saying so: No keeps it.
    const auto backupTime = std::filesystem::last_write_time(m_dir / "Results.mdo");
    MessageBox::setNextAnswer(false);
    trigger(*m_window, "mnuCompact");
    EXPECT_TRUE(onlyMessage(MessageBox::Kind::Question).contains(QStringLiteral("Results.mdo holds the backup")));
    EXPECT_EQ(std::filesystem::last_write_time(m_dir / "Results.mdo"), backupTime);
    EXPECT_TRUE(db().opened());

    // Yes: the newest backup is kept, and the status line says where.
    addSwim(31.2);
    MessageBox::setNextAnswer(true);
    trigger(*m_window, "mnuCompact");
    EXPECT_EQ(onlyMessage(MessageBox::Kind::Question).isEmpty(), false);
    EXPECT_TRUE(status(*m_window).contains(QStringLiteral("Results.mdo")));
    // A separate, read-only connection on the backup, so the window's session is not disturbed.
    db::dBase backup;
    ASSERT_TRUE(backup.openReadOnly((m_dir / "Results.mdo").string()));
    EXPECT_EQ(db::asInt(backup.scalar("SELECT count(*) FROM Events")), 2) << "the file as it was just before";
    EXPECT_TRUE(db().opened());
}

TEST_F(CommandsTest, CountSwimmersCountsDistinctKeysAndRefusesAMangledFile) {
    // Keys 5, 3, 5 and 7 hold 3 distinct values; the message keeps the leading space of " 3
    // Swimmers".
    wavelog::test::writeFile(m_dir / "keys.txt", " 5 \r\n 3 \r\n 5 \r\n 7 \r\n");
    FileDialog::setNextFileName(QString::fromStdString((m_dir / "keys.txt").string()));
    trigger(*m_window, "mnuCountSwim");
    EXPECT_EQ(onlyMessage(MessageBox::Kind::Information), QStringLiteral(" 3 Swimmers"));
    const auto request = FileDialog::takeRequests();
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].filter, QStringLiteral("Text files|*.txt"));

    // "five" is not a number, so the count is refused with a warning that names the file.
    wavelog::test::writeFile(m_dir / "bad.txt", "5\r\nfive\r\n");
    FileDialog::setNextFileName(QString::fromStdString((m_dir / "bad.txt").string()));
    trigger(*m_window, "mnuCountSwim");
    EXPECT_TRUE(onlyMessage(MessageBox::Kind::Warning).contains(QStringLiteral("bad.txt")));
}

TEST_F(CommandsTest, EmailImportStoresAddressesAndChangesNothingOnABadLine) {
    // ABSC exists and gets its address; XXSC is not a club in this database, so only 1 club e-mail
    // is stored.
    wavelog::test::writeFile(m_dir / "mail.txt", "ABSC coach@absc.org\r\nXXSC nobody@xx.org\r\n");
    FileDialog::setNextFileName(QString::fromStdString((m_dir / "mail.txt").string()));
    trigger(*m_window, "mnuEmail");
    EXPECT_EQ(db::asText(db().scalar("SELECT ClubEmail FROM Clubs")), "coach@absc.org");
    EXPECT_TRUE(status(*m_window).startsWith(QStringLiteral("1 club e-mail")));

    // An 81-character address makes the whole file refused, and the address stored earlier is left
    // as it was.
    wavelog::test::writeFile(m_dir / "long.txt", "ABSC " + std::string(81, 'a') + "\r\n");
    FileDialog::setNextFileName(QString::fromStdString((m_dir / "long.txt").string()));
    trigger(*m_window, "mnuEmail");
    EXPECT_TRUE(onlyMessage(MessageBox::Kind::Warning).contains(QStringLiteral("long.txt")));
    EXPECT_EQ(db::asText(db().scalar("SELECT ClubEmail FROM Clubs")), "coach@absc.org");
}

TEST_F(CommandsTest, StatisticsRefusesAFileThatHoldsNoStandards) {
    // The name matches the Times*.mdb filter but the file is plain text, so the command warns and
    // writes no Times2001.txt.
    wavelog::test::writeFile(m_dir / "Times2001.mdb", "no standards here");
    FileDialog::setNextFileName(QString::fromStdString((m_dir / "Times2001.mdb").string()));
    trigger(*m_window, "mnuStats");
    const auto request = FileDialog::takeRequests();
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].filter, QStringLiteral("time standards|Times*.mdb"));
    EXPECT_TRUE(onlyMessage(MessageBox::Kind::Warning).contains(QStringLiteral("Times2001.mdb")));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "Times2001.txt"));
}

TEST_F(CommandsTest, UpdatesReadTheChosenRegistrationFolder) {
    using people::test::writeDbf;
    const auto folder = m_dir / "uss";
    std::filesystem::create_directory(folder);
    writeDbf(folder / "Club3.dbf", people::test::clubFields(), {{{"CODE", "NEWC"}, {"NAME", "NEW CLUB"}}});
    writeDbf(folder / "athlete3.dbf", people::test::athleteFields(),
             {{{"USSID", "A1"}, {"L_NAME", "ABBOT"}, {"F_NAME", "AMY"}, {"CLUB", "ABSC"}}});

    FileDialog::setNextFileName(QString::fromStdString((folder / "Club3.dbf").string()));
    trigger(*m_window, "updateClubs");
    EXPECT_EQ(status(*m_window), QStringLiteral("Clubs updated"));
    EXPECT_EQ(entries(child<QListWidget>(*m_window, "ClubList")), (QStringList{"ABSC", "NEWC"}));

    FileDialog::setNextFileName(QString::fromStdString((folder / "Club3.dbf").string()));
    // Club3.dbf is chosen again, yet the swimmers come from athlete3.dbf, so the choice names the
    // folder the tables are read from.
    trigger(*m_window, "updateSwimmers");
    EXPECT_EQ(status(*m_window), QStringLiteral("Swimmers updated"));
    EXPECT_TRUE(entries(child<QListWidget>(*m_window, "Swmrlist")).contains(QStringLiteral("ABBOT, AMY")));

    const auto requests = FileDialog::takeRequests();
    // Only the first request's title and filter are checked; both runs must go through the file
    // dialog.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].title, QStringLiteral("Select USS DB-III File Directory"));
    EXPECT_EQ(requests[0].filter, QStringLiteral("dBase-III files|*.dbf"));
    EXPECT_TRUE(MessageBox::takeShown().empty());
}

TEST_F(CommandsTest, AnUpdateFromAFolderWithoutItsTableChangesNothing) {
    const auto folder = m_dir / "empty";
    std::filesystem::create_directory(folder);
    // The chosen file does not exist and the folder holds no club table, so the update warns, sets
    // no "Clubs updated" status and leaves the single club.
    FileDialog::setNextFileName(QString::fromStdString((folder / "x.dbf").string()));
    trigger(*m_window, "updateClubs");
    EXPECT_FALSE(onlyMessage(MessageBox::Kind::Warning).isEmpty());
    EXPECT_NE(status(*m_window), QStringLiteral("Clubs updated"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Clubs"), 1);
}

TEST_F(CommandsTest, CommandsAfterTheDatabaseWasClosedOpenItAgain) {
    // With the session closed, the command has to reopen it before creating the relations.
    db().CloseDB();
    trigger(*m_window, "relationships");
    EXPECT_TRUE(db().opened());
    EXPECT_EQ(status(*m_window), QStringLiteral("Relations created"));
}

} // namespace
} // namespace wavelog::gui::test
