// The main window: start-up from the settings, the club and swimmer lists, File > Open and Create,
// the menus and the names that tests and screen readers find the controls by.
#include "gui/GuiFixture.h"
#include "gui/main/UserGuide.h"
#include "gui/meets/swmrEvents.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <filesystem>

namespace wavelog::gui::test {
namespace {

// Fixture for the main-window tests: the set-up, window opening, fake dialogs and lookups all come
// from GuiTest, and only the district helper is added here.
class MenuTest : public GuiTest {
protected:
    // Builds the database named Results. The three clubs are given out of code order, one of them
    // has no swimmers, and one swimmer has an empty first name. The tests use this to check
    // sorting, an empty swimmer list and the ", " ending. The start-up test compares the returned
    // value with the window title, so it is the database file's path.
    std::string district() const {
        return makeDatabase(
            "Results", {"ZZSC", "ABSC", "MMSC"},
            {{"ABSC", "SMITH", "ANN"}, {"ABSC", "ADAMS", "BOB"}, {"ABSC", "MOORE", ""}, {"ZZSC", "ZANE", "ZOE"}});
    }
};

// Clubs are listed sorted by code, so ZZSC, ABSC, MMSC becomes ABSC, MMSC, ZZSC. The first row is
// made current, so ABSC's three swimmers show as "LAST, First", sorted by last name.
TEST_F(MenuTest, StartUpListsClubsByCodeAndTheFirstClubsSwimmers) {
    const std::string file = district();
    pointSettingsAt("Results");
    auto window = openWindow();

    // At start-up the title carries the version prefix "Wavelog 1.4: ". After File > Open the
    // title has the prefix "Wavelog: " instead, and each test pins its own form.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Wavelog 1.4: ") + QString::fromStdString(file));
    auto* clubs = child<QListWidget>(*window, "ClubList");
    EXPECT_EQ(entries(clubs), (QStringList{"ABSC", "MMSC", "ZZSC"}));
    EXPECT_EQ(clubs->currentRow(), 0);
    auto* swimmers = child<QListWidget>(*window, "Swmrlist");
    // An empty first name leaves the entry ending in ", ".
    EXPECT_EQ(entries(swimmers), (QStringList{"ADAMS, BOB", "MOORE, ", "SMITH, ANN"}));
    // Each swimmer line carries its database key under Qt::UserRole, and a real key is positive.
    EXPECT_GT(swimmers->item(0)->data(Qt::UserRole).toLongLong(), 0);
    // Opening a good current database at start-up raises no message box at all.
    EXPECT_TRUE(MessageBox::takeShown().empty());

    // Row 2 is ZZSC once sorted, with one swimmer. Row 1 is MMSC, which has none, so the swimmer
    // list must empty rather than keep the old names.
    clubs->setCurrentRow(2);
    EXPECT_EQ(entries(swimmers), (QStringList{"ZANE, ZOE"}));
    clubs->setCurrentRow(1);
    EXPECT_TRUE(entries(swimmers).isEmpty());
}

// An old-schema file is built by hand: the Version table and Events.Age column are dropped, then
// the window is opened against it twice, first refusing and then accepting the upgrade.
TEST_F(MenuTest, AnOlderDatabaseIsUpgradedOnlyWhenTheUserSaysYes) {
    const std::string path = makeDatabase("Old", {"ABC"});
    {
        // The inner scope closes this connection before the window opens the same file.
        db::dBase db;
        ASSERT_TRUE(db.openDB(path));
        db.executeScript("DROP TABLE Version; ALTER TABLE Events DROP COLUMN Age");
    }
    // Byte snapshot, so a refused upgrade can be shown to leave the file exactly as it was.
    const std::string before = wavelog::test::readFile(path);
    pointSettingsAt("Old");
    // The fake message box answers No to the next question it is asked.
    MessageBox::setNextAnswer(false);
    auto window = openWindow();
    auto asked = MessageBox::takeShown();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, QStringLiteral("Upgrade database?"));
    EXPECT_TRUE(asked[0].text.contains(QStringLiteral("older Wavelog"))) << asked[0].text.toStdString();
    EXPECT_FALSE(window->session().opened());
    EXPECT_EQ(wavelog::test::readFile(path), before);

    MessageBox::setNextAnswer(true);
    // Reopening through openAndList asks once more. With Yes, the upgrade restores both the
    // Version table and the Age column.
    window->openAndList(QString::fromStdString(path));
    asked = MessageBox::takeShown();
    EXPECT_EQ(asked.size(), 1u);
    ASSERT_TRUE(window->session().opened());
    EXPECT_TRUE(window->session().tableExists("Version"));
    EXPECT_TRUE(window->session().columnExists("Events", "Age"));
}

// The settings name a database that does not exist. The title still shows the name looked for,
// with ".mdb" added to "Missing".
TEST_F(MenuTest, StartUpWithoutADatabaseShowsEmptyListsAndTheNameLookedFor) {
    pointSettingsAt("Missing");
    auto window = openWindow();
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("Missing.mdb")));
    EXPECT_EQ(child<QListWidget>(*window, "ClubList")->count(), 0);
    EXPECT_FALSE(window->session().opened());
    EXPECT_TRUE(MessageBox::takeShown().empty());
    // The missing file is said in the status line, not left for the user to guess.
    const QString status = window->statusLine()->text();
    // The status text starts with the fixed phrase followed by the full path that
    // settingsDatabase() gives.
    EXPECT_TRUE(status.startsWith(QStringLiteral("No such results database file: ") + window->settingsDatabase()))
        << status.toStdString();
}

// Help > Using Wavelog opens the user guide, which the build puts beside the program.
TEST_F(MenuTest, UsingWavelogNamesTheGuideBesideTheProgram) {
    // No database is set up here; the guide lookup does not depend on one.
    auto window = openWindow();
    EXPECT_TRUE(child<QAction>(*window, "mnuUsing")->isEnabled());
    // UserGuide::file() must name an existing regular file, not just a path.
    EXPECT_TRUE(QFileInfo(UserGuide::file()).isFile()) << UserGuide::file().toStdString();
    // The guide's file name is fixed as user-guide.md.
    EXPECT_TRUE(UserGuide::file().endsWith(QStringLiteral("/user-guide.md")));
}

// A file with the .mdb name but plain text in it gives exactly one warning. The file is not opened
// and not changed.
TEST_F(MenuTest, AFileThatIsNotOursIsReportedOnceAndLeftUntouched) {
    const auto file = m_dir / "Notes.mdb";
    wavelog::test::writeFile(file, "club list, not a database\r\n");
    pointSettingsAt("Notes");
    auto window = openWindow();
    // The warning must name the file so the user knows which one was rejected.
    const QString message = onlyMessage(MessageBox::Kind::Warning);
    EXPECT_TRUE(message.contains(QStringLiteral("Notes.mdb"))) << message.toStdString();
    EXPECT_FALSE(window->session().opened());
    // The CRLF text is compared byte for byte, so even a rewrite with the same content would show.
    EXPECT_EQ(wavelog::test::readFile(file), "club list, not a database\r\n");
}

// File > Open on a second database replaces the club list. It also stores the new file name and
// folder in the settings.
TEST_F(MenuTest, OpenReplacesTheListsAndStoresTheLocation) {
    district();
    makeDatabase("Other", {"NEWC"});
    pointSettingsAt("Results");
    auto window = openWindow();

    // A chosen file of another extension opens the .mdb of the same folder and root name.
    const QString chosen = QString::fromStdString((m_dir / "Other.bak").string());
    // The fake file dialog returns this name to the next request it gets.
    FileDialog::setNextFileName(chosen);
    trigger(*window, "mnuopen");

    const auto request = FileDialog::takeRequests();
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].kind, FileDialog::Kind::Open);
    // The filter string is in "description|pattern" form.
    EXPECT_EQ(request[0].filter, QStringLiteral("Database files|*.mdb"));
    EXPECT_EQ(entries(child<QListWidget>(*window, "ClubList")), QStringList{"NEWC"});
    // The title shows the name as the user chose it, extension included, under the shorter
    // "Wavelog: " prefix.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Wavelog: ") + chosen);
    // Settings keep the root name without extension, and the folder with a trailing "/".
    EXPECT_EQ(setup().getFileName(), "Other");
    EXPECT_EQ(setup().getPath(), m_dir.path().string() + "/");
    EXPECT_TRUE(MessageBox::takeShown().empty());
}

// Two failed opens, one of a missing file and one of a non-database file, each give one warning.
// The title, the three clubs and the stored file name all stay unchanged.
TEST_F(MenuTest, OpenThatFindsNoDatabaseKeepsEverythingAsItWas) {
    district();
    wavelog::test::writeFile(m_dir / "Text.mdb", "not a database");
    pointSettingsAt("Results");
    auto window = openWindow();
    const QString caption = window->windowTitle();

    struct Case {
        const char* chosen;
        const char* said;
    };
    // Each case pairs the file picked with a piece of text its warning must contain. The missing
    // file's phrase is lower case here, unlike the status-line text at start-up.
    for (const Case& c : {Case{"Nothing.mdb", "no such results database file"}, Case{"Text.mdb", "Text.mdb"}}) {
        FileDialog::setNextFileName(QString::fromStdString((m_dir / c.chosen).string()));
        trigger(*window, "mnuopen");
        const QString message = onlyMessage(MessageBox::Kind::Warning);
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.said))) << message.toStdString();
        EXPECT_EQ(window->windowTitle(), caption) << c.chosen;
        EXPECT_EQ(child<QListWidget>(*window, "ClubList")->count(), 3) << c.chosen;
        EXPECT_EQ(setup().getFileName(), "Results") << c.chosen;
    }

    // Cancelling asks nothing more and changes nothing.
    trigger(*window, "mnuopen");
    EXPECT_TRUE(MessageBox::takeShown().empty());
    EXPECT_EQ(window->windowTitle(), caption);
}

// File > Create writes a new database from the template at the chosen path and switches the window
// and settings to it.
TEST_F(MenuTest, CreateBuildsAnEmptyDatabaseAndWorksOnIt) {
    district();
    pointSettingsAt("Results");
    auto window = openWindow();

    FileDialog::setNextFileName(QString::fromStdString((m_dir / "Fresh.mdb").string()));
    trigger(*window, "mnuCreate");

    const auto request = FileDialog::takeRequests();
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].kind, FileDialog::Kind::Save);
    // The save dialog offers SwimData.mdb, but the name the user picks (Fresh.mdb) is the one
    // used.
    EXPECT_EQ(request[0].fileName, QStringLiteral("SwimData.mdb"));
    EXPECT_EQ(status(*window), QStringLiteral("Database template created"));
    EXPECT_EQ(setup().getFileName(), "Fresh");
    // The session holds the full path, while the settings hold only the root name.
    EXPECT_EQ(window->session().getPath(), (m_dir / "Fresh.mdb").string());
    // A new district holds only the unattached club, so that imports can file swimmers under it.
    EXPECT_EQ(entries(child<QListWidget>(*window, "ClubList")), QStringList{"UN"});
    // The template's schema is present, checked here through one of its tables.
    EXPECT_TRUE(window->session().tableExists("MeetEvents"));
}

// Create into a folder that does not exist must warn, then reopen Results, so the settings, the
// three clubs and an open session are all as before.
TEST_F(MenuTest, CreateThatFailsReopensTheDatabaseHeldBefore) {
    district();
    pointSettingsAt("Results");
    auto window = openWindow();

    FileDialog::setNextFileName(QString::fromStdString((m_dir / "no-such-folder" / "Fresh.mdb").string()));
    trigger(*window, "mnuCreate");

    EXPECT_FALSE(onlyMessage(MessageBox::Kind::Warning).isEmpty());
    EXPECT_EQ(setup().getFileName(), "Results");
    EXPECT_EQ(child<QListWidget>(*window, "ClubList")->count(), 3);
    EXPECT_TRUE(window->session().opened());
}

// setClub picks the first club in list order whose code contains the text. All three codes contain
// "SC", so "SC" lands on ABSC, the first row.
TEST_F(MenuTest, SetClubChoosesTheFirstClubContainingTheText) {
    district();
    pointSettingsAt("Results");
    auto window = openWindow();
    auto* clubs = child<QListWidget>(*window, "ClubList");

    window->setClub(QStringLiteral("ZZ"));
    EXPECT_EQ(clubs->currentItem()->text(), QStringLiteral("ZZSC"));
    EXPECT_EQ(entries(child<QListWidget>(*window, "Swmrlist")), QStringList{"ZANE, ZOE"});
    window->setClub(QStringLiteral("SC"));
    EXPECT_EQ(clubs->currentItem()->text(), QStringLiteral("ABSC"));
    window->setClub(QStringLiteral("zz")); // letter case counts
    // No club matches, so there is no current item and the swimmer list is emptied rather than
    // left showing ZZSC's swimmer.
    EXPECT_EQ(clubs->currentItem(), nullptr);
    EXPECT_EQ(child<QListWidget>(*window, "Swmrlist")->count(), 0);
}

// Each of the 29 working actions is found by object name, and all are enabled. Names are used as
// the menu defines them.
TEST_F(MenuTest, EveryMenuItemIsThereAndTheAbsentOnesAreGreyed) {
    auto window = openWindow();
    const std::vector<std::pair<const char*, const char*>> working = {
        {"mnuopen", "&Open"},
        {"mnuCreate", "&Create"},
        {"updateClubs", "Update Clubs"},
        {"updateSwimmers", "Update Swimmers"},
        {"mnuconvert", "Swimmer names to mixed case"},
        {"mnucnvclubs", "Club names to mixed case"},
        {"mnuremovedupes", "Remove duplicate times"},
        {"mnuRemoveZero", "Remove Zero times"},
        {"mnuCompact", "Compact database"},
        {"mnuCountSwim", "Count swimmers in txt file"},
        {"mnuComputeAges", "Compute ages for each swim"},
        {"mnuExit", "E&xit"},
        {"ImportTarn", "Import &Tarn Files"},
        {"importSDI", "Import &SDI Files"},
        {"mnuEmail", "Import Email addresses"},
        {"mnuswimmer_details", "Swimmer details"},
        {"mnuViewTeams", "Teams"},
        {"mnuStats", "Statistics"},
        {"mnusearch", "Search"},
        {"setupLSC", "Set up LSC parameters"},
        {"relationships", "relations"},
        {"mnuabout", "&About"},
        {"mnuaddmeet", "Add meet to list"},
        {"viewMeets", "Meets imported"},
        {"vewMeetTypes", "Meet types"},
        {"setupPrinters", "Setup Printers"},
        {"mnubest", "Best times"},
        {"mnuclublist", "Club/Team lists"},
        {"mnuteam", "Team files"},
    };
    for (const auto& [name, text] : working) {
        auto* item = child<QAction>(*window, name);
        ASSERT_NE(item, nullptr);
        // Both texts have their '&' removed, so this checks the wording and leaves where the
        // mnemonic sits to the mnemonic test.
        EXPECT_EQ(QString(item->text()).remove(QLatin1Char('&')), QString::fromLatin1(text).remove(QLatin1Char('&')));
        EXPECT_TRUE(item->isEnabled()) << name;
    }
    // These two print items exist but are disabled.
    for (const char* name : {"mnuPrintMembers", "mnuPrintClubs"}) {
        auto* item = child<QAction>(*window, name);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->isEnabled()) << name;
    }

    QStringList menus;
    for (QAction* menu : window->menuBar()->actions())
        menus << menu->text();
    // The menu titles are compared with their '&' kept, in menu-bar order.
    EXPECT_EQ(menus, (QStringList{"&File", "&Import", "&Export", "&View", "&Print", "&Setup", "&Help"}));
}

// Alt and one letter reach every menu and every item in it: each has its own letter in its menu.
TEST_F(MenuTest, EveryMenuAndItemHasAMnemonicOfItsOwnInItsMenu) {
    auto window = openWindow();
    // The menu bar counts as a group of its own, so the top-level titles must also have distinct
    // letters.
    std::vector<const QWidget*> menus = {window->menuBar()};
    // findChildren searches recursively, so submenus are checked as well.
    for (const QMenu* menu : window->menuBar()->findChildren<QMenu*>())
        menus.push_back(menu);
    for (const QWidget* menu : menus) {
        QSet<QChar> letters;
        for (const QAction* item : menu->actions()) {
            // Separators have no text and need no letter.
            if (item->isSeparator())
                continue;
            const QString text = item->text();
            // Only the first '&' counts. It must not be the last character, or there would be no
            // letter after it.
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            ASSERT_TRUE(at >= 0 && at + 1 < text.size()) << "no mnemonic: " << text.toStdString();
            // The letter is lower-cased, so "&Open" and "&overview" in one menu would clash on
            // "o".
            const QChar letter = text.at(at + 1).toLower();
            EXPECT_FALSE(letters.contains(letter)) << "mnemonic used twice: " << text.toStdString();
            letters.insert(letter);
        }
    }
}

// Down arrow makes a line current as a click would. Return then opens exactly one swims window for
// that swimmer.
TEST_F(MenuTest, EnterOnAChosenSwimmerShowsItsTimes) {
    makeDatabase("Keys", {"ABSC"}, {{"ABSC", "SMITH", "ANN"}, {"ABSC", "JONES", "BEA"}});
    pointSettingsAt("Keys");
    auto window = openWindow();
    // The window must be shown for the key events to reach the list.
    window->show();
    auto* swimmers = child<QListWidget>(*window, "Swmrlist");
    swimmers->setFocus();
    QTest::keyClick(swimmers, Qt::Key_Down); // arrow keys choose, as a click does
    ASSERT_NE(swimmers->currentItem(), nullptr);
    const QString chosen = swimmers->currentItem()->text();
    QTest::keyClick(swimmers, Qt::Key_Return);
    // The swims window is created as a child of the main window, which is how it is found here.
    const auto shown = window->findChildren<swmrEvents*>();
    ASSERT_EQ(shown.size(), 1);
    // The swims window's title ends with the chosen line's text.
    EXPECT_TRUE(shown.front()->windowTitle().endsWith(chosen)) << shown.front()->windowTitle().toStdString();
    shown.front()->close();
}

TEST_F(MenuTest, EnterOnTheLineTheFocusLandsOnShowsItsTimes) {
    // Alt+W (the label's mnemonic) puts the focus into the swimmer list: its first line becomes
    // current, and a screen reader says it, without being selected. Enter must still show it.
    makeDatabase("Keys", {"ABSC"}, {{"ABSC", "SMITH", "ANN"}, {"ABSC", "JONES", "BEA"}});
    pointSettingsAt("Keys");
    auto window = openWindow();
    window->show();
    // Alt shortcuts only reach an active window.
    QApplication::setActiveWindow(window.get());
    auto* swimmers = child<QListWidget>(*window, "Swmrlist");
    QTest::keyClick(window.get(), Qt::Key_W, Qt::AltModifier);
    ASSERT_TRUE(swimmers->hasFocus());
    ASSERT_NE(swimmers->currentItem(), nullptr);
    // This guard makes sure the test really covers a current line that is not selected. Without
    // it, the test would pass through the ordinary selected path.
    ASSERT_FALSE(swimmers->currentItem()->isSelected()) << "the fixture no longer shows a current line unselected";
    const QString current = swimmers->currentItem()->text();
    QTest::keyClick(swimmers, Qt::Key_Return);
    const auto shown = window->findChildren<swmrEvents*>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front()->windowTitle().endsWith(current)) << shown.front()->windowTitle().toStdString();
    shown.front()->close();
}

// The status label's accessible name follows each setStatus call, while its description stays the
// fixed caption.
TEST_F(MenuTest, TheStatusLineGivesItsTextToScreenReaders) {
    auto window = openWindow();
    // Read as a screen reader reads it: by its text, described by its caption.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window->statusLine());
    ASSERT_NE(reader, nullptr);
    window->setStatus(QStringLiteral("Database compacted"));
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("Database compacted"));
    EXPECT_EQ(reader->text(QAccessible::Description), QStringLiteral("Status"));
    window->setStatus(QStringLiteral("3 swims removed"));
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("3 swims removed"));
}

// Fixed tool tips and button captions are checked, then every list and button is checked for a
// name a screen reader can speak.
TEST_F(MenuTest, ControlsCarryTheirNamesTipsAndAccessibleNames) {
    auto window = openWindow();
    auto* clubs = child<QListWidget>(*window, "ClubList");
    EXPECT_EQ(clubs->toolTip(), QStringLiteral("Select club to show its swimmers"));
    EXPECT_EQ(child<QListWidget>(*window, "Swmrlist")->toolTip(), QStringLiteral("Double click to show times"));
    auto* showTimes = child<QPushButton>(*window, "showTimes");
    EXPECT_EQ(showTimes->text(), QStringLiteral("Show times"));
    EXPECT_EQ(showTimes->toolTip(), QStringLiteral("Show /edit all swimmer times"));
    EXPECT_EQ(child<QPushButton>(*window, "Showmeets")->text(), QStringLiteral("ShowMeets"));
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (qobject_cast<QListWidget*>(widget) || qobject_cast<QPushButton*>(widget)) {
            // A button without an accessible name may fall back to its visible text. A list has no
            // fallback, so it needs an accessible name.
            const QString name =
                widget->accessibleName().isEmpty()
                    ? (qobject_cast<QPushButton*>(widget) ? qobject_cast<QPushButton*>(widget)->text() : QString())
                    : widget->accessibleName();
            EXPECT_FALSE(name.isEmpty()) << widget->objectName().toStdString();
        }
    }
    // The status line is read by its text (empty at first) and described by its caption.
    EXPECT_EQ(child<QLabel>(*window, "Status")->accessibleDescription(), QStringLiteral("Status"));
}

// Tab walks the window as it is read: the clubs, the swimmers, then the buttons under them, and
// Shift+Tab walks back; each stop lies right of or below the one before.
TEST_F(MenuTest, TabFollowsTheScreen) {
    district();
    pointSettingsAt("Results");
    auto window = openWindow();
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // A swimmer is chosen here so that Show times is enabled and can take focus.
    child<QListWidget>(*window, "Swmrlist")->setCurrentRow(0); // Show times goes on with a swimmer chosen
    auto* clubs = child<QListWidget>(*window, "ClubList");
    clubs->setFocus();

    const QStringList forward{"Swmrlist", "Showmeets", "showTimes", "ClubList"};
    QStringList walked;
    QWidget* before = clubs;
    for (int step = 0; step < forward.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        ASSERT_NE(now, nullptr);
        walked << now->objectName();
        // The wrap back to the clubs goes up and left, so it is left out of the position check.
        if (now == clubs)
            break; // round to the start
        // The controls' top-left corners are compared in window coordinates. Each stop must be
        // strictly right of or below the one before.
        const QPoint from = before->mapTo(window.get(), QPoint(0, 0));
        const QPoint to = now->mapTo(window.get(), QPoint(0, 0));
        EXPECT_TRUE(to.x() > from.x() || to.y() > from.y()) << now->objectName().toStdString();
        before = now;
    }
    EXPECT_EQ(walked, forward);

    QStringList back;
    // Four Shift+Tab steps from the club list come back round to it, in the reverse order of the
    // forward walk.
    for (int step = 0; step < forward.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        back << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(back, (QStringList{"showTimes", "Showmeets", "Swmrlist", "ClubList"}));
}

} // namespace
} // namespace wavelog::gui::test
