// The import dialog with its club alias and unmatched-swimmer dialogs, driven as a user would:
// files of both kinds imported with scripted answers, the confirmation's Yes and No, Cancel during
// the import, the checks made before anything starts, and files the import refuses.
#include "GuiFixture.h"
#include "ImportDistrictTest.h"
#include "WhenShown.h"
#include "db/Value.h"
#include "gui/import/ClubAlias.h"
#include "gui/import/DesktopImportInteraction.h"
#include "gui/import/ImportFileChooser.h"
#include "gui/import/ImportMeet.h"
#include "gui/import/UnmatchedSwmrs.h"
#include "import/ClubAliasSession.h"
#include "import/MatchingSession.h"
#include "import/MeetRecordWriter.h"
#include "import/SdifRecordBuilder.h"
#include "printing/TextPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

namespace wavelog::gui::test {
namespace {

namespace sdif = import::test;

// Looks the button up by object name. ASSERT_NE in a void helper returns from the helper only, so
// a missing button fails the test without clicking through a null pointer.
void click(QWidget& window, const char* button) {
    auto* b = window.findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

// Makes the row of a list current and selected, then clicks it.
void clickRow(QListWidget* list, int row) {
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->count());
    list->setCurrentRow(row);
    emit list->itemClicked(list->item(row));
}

// Matches by prefix, because list lines carry more than the name: "DOE, MARY" finds "DOE, MARY
// ABC". Gives the first match when there are several, and -1 when there is none.
int rowOf(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchStartsWith);
    return found.isEmpty() ? -1 : list->row(found.front());
}

// Reads the whole file as raw bytes, so two reads of the same database file can be compared byte
// for byte.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Runs on the district of ImportDistrictTest and adds the files to import, a dialog factory and
// row counts over the open database.
class ImportDialogsTest : public ImportDistrictTest {
protected:
    // Known ANN SMITH; BOB JONES under the unknown club QQQ; two swimmers nobody has.
    std::string writeSdif(const std::string& name = "summer.cl2") const {
        using sdif::Swim;
        // Each d0 belongs to the club of the c1 before it. SMITH, DOE and ROE are under ABC and
        // JONES is under QQQ. DOE's swim also has a g0 line with two splits.
        const std::string text = sdif::joinLines({
            sdif::a0(),
            sdif::b1("Summer Open", "Lexington", "KY", "06012024", 'L'),
            sdif::c1("KVABC"),
            sdif::d0(Swim{.name = "SMITH, ANN", .finals = "1:05.32", .finalsCourse = 'L'}),
            sdif::d0(Swim{.name = "DOE, JANE A", .finals = "1:10.00", .finalsCourse = 'L'}),
            sdif::g0("DOE, JANE A", 2, {"34.00", "1:10.00"}),
            sdif::d0(Swim{.name = "ROE, RICK", .finals = "1:20.00", .finalsCourse = 'L'}),
            sdif::c1("KVQQQ"),
            sdif::d0(Swim{.name = "JONES, BOB", .finals = "1:00.00", .finalsCourse = 'L'}),
            sdif::z0(),
        });
        // Written into files(), the folder that dialog() points the chooser at, so chooseFile can
        // take the bare name.
        wavelog::test::writeFile(files() / name, text);
        return (files() / name).string();
    }

    // The same people as a meet file: ANN SMITH known, BOB JONES of QQQ, ZOE NOBODY and GIL NEWCOMER unknown.
    std::string writeMeetFile() const {
        // Builds a meet folder with one event. folder.write returns what it wrote, and the tests
        // then choose SPRING.mt4 from files().
        wavelog::test::MeetFolder folder;
        folder.addEvent({1, "F", 0, 109, 100, "A"});
        const struct {
            const char* first;
            const char* last;
            const char* sex;
            const char* club;
            float time;
        } athletes[] = {{"ANN", "SMITH", "F", "ABC", 65.32f},
                        {"BOB", "JONES", "M", "QQQ", 60.0f},
                        {"ZOE", "NOBODY", "F", "ABC", 70.0f},
                        {"GIL", "NEWCOMER", "M", "ABC", 80.0f}};
        // Athletes are added in this order, so ZOE is third and GIL fourth, which is where the " 3
        // ZOE" and " 4 GIL" list texts come from.
        for (const auto& a : athletes)
            folder.addEntry(folder.addAthlete({.first = a.first, .last = a.last, .sex = a.sex, .club = a.club}),
                            {.event = 1, .finals = a.time});
        return folder.write(files());
    }

    // sdifMode picks which kind of file the dialog reads. The folder is set here so each test only
    // has to name the file.
    std::unique_ptr<ImportMeet> dialog(bool sdifMode) {
        auto d = std::make_unique<ImportMeet>(db, m_setup, printer);
        sdifMode ? d->setsdi() : d->setTarn();
        d->chooser().setFolder(QString::fromStdString(files().string()));
        return d;
    }

    // The table and condition are pasted into the SQL text. The default "1" counts every row, and
    // a condition must be valid SQL.
    long count(const std::string& table, const std::string& where = "1") {
        return static_cast<long>(db::asInt(db.scalar("SELECT count(*) FROM " + table + " WHERE " + where)));
    }
    // The swims stored under the swimmer of that last name.
    long swimsOf(const std::string& last) {
        // The subquery takes every swimmer with that last name, so two swimmers sharing it would
        // both count.
        return count("Events", "SwimmerKey IN (SELECT SwimmerKey FROM Swimmers WHERE Lastname = '" + last + "')");
    }

    // The alias dialog maps QQQ to XYZ with Select, which ends it.
    static void aliasQqqToXyz() {
        // Must be registered before the click that opens the alias dialog. QQQ is the file's only
        // unknown code, so once it is mapped no code is left and Select ends the dialog.
        whenShown<ClubAlias>([](ClubAlias& alias) {
            auto* bad = alias.findChild<QListWidget*>(QStringLiteral("bad_clublist"));
            auto* known = alias.findChild<QListWidget*>(QStringLiteral("clublist"));
            clickRow(bad, rowOf(bad, QStringLiteral("QQQ")));
            clickRow(known, rowOf(known, QStringLiteral("XYZ")));
            click(alias, "Selectclub");
        });
    }
};

// One SDIF import through both dialogs: the unknown club is mapped, one entry is assigned, the
// rest are added at Close, and Yes commits.
TEST_F(ImportDialogsTest, SdifImportWithAliasAssignmentAndCloseCommitsOnYes) {
    writeSdif();
    auto d = dialog(true);
    // Choosing the file fills the meet fields from its b1 line: date 06012024 shows as 06-01-2024,
    // and course 'L' checks Lcm.
    ASSERT_TRUE(d->chooser().chooseFile(QStringLiteral("summer.cl2")));
    EXPECT_EQ(child<QLineEdit>(*d, "Meetname")->text(), QStringLiteral("Summer Open"));
    EXPECT_EQ(child<QLineEdit>(*d, "MeetLocation")->text(), QStringLiteral("Lexington, KY"));
    EXPECT_EQ(child<QLineEdit>(*d, "MeetDate")->text(), QStringLiteral("06-01-2024"));
    EXPECT_TRUE(child<QAbstractButton>(*d, "Lcm")->isChecked());

    // The handlers run in the order the import opens the dialogs: the club alias dialog first,
    // then the unmatched swimmers.
    aliasQqqToXyz();
    QStringList listed;
    // Captured before any assignment. SMITH matches directly, and JONES matches once QQQ is read
    // as XYZ, so only DOE and ROE are listed.
    whenShown<UnmatchedSwmrs>([&](UnmatchedSwmrs& unmatched) {
        auto* unmatchedList = unmatched.findChild<QListWidget*>(QStringLiteral("unmatchedlist"));
        auto* candidates = unmatched.findChild<QListWidget*>(QStringLiteral("swmrlist"));
        listed = entries(unmatchedList);
        clickRow(unmatchedList, rowOf(unmatchedList, QStringLiteral("DOE, JANE A")));
        clickRow(candidates, rowOf(candidates, QStringLiteral("DOE, MARY")));
        MessageBox::setNextAnswer(true); // Change Name
        click(unmatched, "Assign");
        MessageBox::setNextAnswer(true); // skip the rest for now
        click(unmatched, "Closit");
    });
    // Every question in this test is answered Yes: Change Name, adding the remaining swimmer, and
    // the final confirmation.
    MessageBox::setNextAnswer(true); // Confirm update to database
    click(*d, "Import");

    EXPECT_EQ(listed, (QStringList{QStringLiteral("DOE, JANE A - ABC"), QStringLiteral("ROE, RICK - ABC")}));
    const auto shown = MessageBox::takeShown();
    // Exactly three boxes. Mapping the club and matching SMITH and JONES ask nothing.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Change Name"));
    EXPECT_EQ(shown[0].text, QStringLiteral("Store events for DOE, JANE A - ABC\nas MARY DOE"));
    EXPECT_EQ(shown[1].text, QStringLiteral("Add the remaining swimmer as a new swimmer?"));
    EXPECT_EQ(shown[2].title, QStringLiteral("Confirm update to database"));
    EXPECT_EQ(shown[2].text,
              QStringLiteral("Do you want to confirm this database entry?\nClick No to roll back to previous state"));
    // Four swims: SMITH, DOE, ROE and JONES. The one split is the 50 from DOE's g0 line.
    EXPECT_TRUE(shown[2].details.contains(QStringLiteral("Individual swims: 4"))) << shown[2].details.toStdString();
    EXPECT_TRUE(shown[2].details.contains(QStringLiteral("Splits: 1"))) << shown[2].details.toStdString();
    EXPECT_TRUE(shown[2].details.contains(QStringLiteral("0 registered, 1 unmatched")));

    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(count("Meets", "MeetName = 'Summer Open'"), 1);
    EXPECT_EQ(swimsOf("SMITH"), 1);
    // Assigned swims go to the existing swimmer, and the split is stored as an Events row of its
    // own.
    EXPECT_EQ(swimsOf("DOE"), 2) << "the assigned entry's swim and its 50 split";
    EXPECT_EQ(count("Events", "SplitEventKey > 0 AND Distance = 50"), 1);
    // Assigning keeps MARY as the first name and stores the file's first name "JANE A" as the
    // nickname.
    EXPECT_EQ(count("Swimmers", "Firstname = 'MARY' AND Nickname = 'JANE A'"), 1);
    EXPECT_EQ(count("Events", "ClubKey = (SELECT ClubKey FROM Clubs WHERE ClubCode = 'XYZ') AND SwimmerKey = "
                              "(SELECT SwimmerKey FROM Swimmers WHERE Lastname = 'JONES')"),
              1);
    // ROE, added at Close, becomes a new swimmer with RegStatus 3. The swimmers added in the other
    // tests get the same value.
    EXPECT_EQ(count("Swimmers", "Lastname = 'ROE' AND Firstname = 'RICK' AND RegStatus = 3"), 1);
    EXPECT_EQ(swimsOf("ROE"), 1);
    // A completed import leaves the folder it read from as the setup's data path.
    EXPECT_EQ(m_setup.getDataPath(), files().string());
}

// The same flow for a meet file, with printing, a refused assignment and a second, successful one.
TEST_F(ImportDialogsTest, MeetFileImportWithAliasAssignmentPrintAndCloseCommitsOnYes) {
    writeMeetFile();
    auto d = dialog(false);
    ASSERT_TRUE(d->chooser().chooseFile(QStringLiteral("SPRING.mt4")));
    EXPECT_EQ(child<QLineEdit>(*d, "Meetname")->text(), QStringLiteral("Spring Invitational"));
    EXPECT_EQ(child<QLineEdit>(*d, "MeetDate")->text(), QStringLiteral("05-12-2001"));

    aliasQqqToXyz();
    whenShown<UnmatchedSwmrs>([](UnmatchedSwmrs& unmatched) {
        auto* unmatchedList = unmatched.findChild<QListWidget*>(QStringLiteral("unmatchedlist"));
        auto* candidates = unmatched.findChild<QListWidget*>(QStringLiteral("swmrlist"));
        // Printed before any assignment, so the printout still holds both NEWCOMER and NOBODY.
        click(unmatched, "Printnames");
        // Show entire club lists ABC and stops at the first line not below the entry's last name.
        clickRow(unmatchedList, rowOf(unmatchedList, QStringLiteral(" 3 ZOE")));
        click(unmatched, "showClub");
        // Club ABC lists DOE, MARY and SMITH, ANN. DOE sorts before NOBODY and SMITH does not, so
        // the current row lands on 1.
        EXPECT_EQ(entries(candidates),
                  (QStringList{QStringLiteral("DOE, MARY ABC"), QStringLiteral("SMITH, ANN ABC")}));
        EXPECT_EQ(candidates->currentRow(), 1) << "SMITH is the first line not below N";
        // A swimmer of the other sex is refused by the import, and the entry stays listed.
        unmatched.findChild<QLineEdit*>(QStringLiteral("fuzzName"))->setText(QStringLiteral("JON"));
        click(unmatched, "part");
        EXPECT_EQ(entries(candidates), QStringList{QStringLiteral("JONES, BOB XYZ")});
        clickRow(candidates, 0);
        // Yes to Change Name. The import then refuses the pair because of sex, as the messages
        // checked below show.
        MessageBox::setNextAnswer(true);
        click(unmatched, "Assign");
        // Listed by last name: NEWCOMER, then NOBODY.
        EXPECT_EQ(rowOf(unmatchedList, QStringLiteral(" 3 ZOE")), 1);
        // The second attempt pairs ZOE with MARY DOE, a female swimmer of the same club, which is
        // accepted. Close then adds GIL.
        click(unmatched, "showClub");
        clickRow(candidates, rowOf(candidates, QStringLiteral("DOE, MARY")));
        MessageBox::setNextAnswer(true);
        click(unmatched, "Assign");
        MessageBox::setNextAnswer(true);
        click(unmatched, "Closit");
    });
    // This runs before the Import click, and so before the handler above. It makes BOB JONES male
    // in the database so that pairing the female ZOE with him is refused.
    db.execute("UPDATE Swimmers SET Sex = 'M' WHERE Lastname = 'JONES'");
    MessageBox::setNextAnswer(true);
    click(*d, "Import");
    QStringList said;
    // Keeps only each box's first line after its title. The refusal has an empty title, so its
    // line begins with ": ".
    for (const auto& m : MessageBox::takeShown())
        said << m.title + QStringLiteral(": ") + m.text.section(QLatin1Char('\n'), 0, 0);
    EXPECT_EQ(said,
              (QStringList{QStringLiteral("Change Name: Store events for  3 ZOE NOBODY - ABC"),
                           QStringLiteral(": Swimmers are not of same sex"),
                           QStringLiteral("Change Name: Store events for  3 ZOE NOBODY - ABC"),
                           QStringLiteral("Unmatched Swimmers: Add the remaining swimmer as a new swimmer?"),
                           QStringLiteral("Confirm update to database: Do you want to confirm this database entry?")}));

    // The heading names the meet and its date, then a blank line, then the entries sorted by last
    // name.
    EXPECT_EQ(printer.text(), "Unmatched Swimmers - Spring Invitational 05-12-2001\n\n 4 GIL NEWCOMER - ABC\n"
                              " 3 ZOE NOBODY - ABC\n");
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(swimsOf("SMITH"), 1);
    // DOE's one swim is ZOE's, and JONES's is BOB's own swim reached through the QQQ alias.
    EXPECT_EQ(swimsOf("DOE"), 1) << "ZOE's swim stored under MARY DOE";
    EXPECT_EQ(swimsOf("JONES"), 1);
    EXPECT_EQ(count("Swimmers", "Lastname = 'NEWCOMER' AND RegStatus = 3"), 1);
    EXPECT_EQ(swimsOf("NEWCOMER"), 1);
}

// The page is 30 columns wide and 10 inches high, both given in twips.
TEST_F(ImportDialogsTest, PrintedUnmatchedListIsShortenedInsideAPageTooNarrowForIt) {
    // A page of 30 columns: the heading and the long entry are shortened, the short one is whole.
    printing::TextPrinter narrow(nullptr, 10 * printing::Printer::twipsPerInch,
                                 30 * printing::TextPrinter::columnTwips);
    import::MatchingSession session = import::MatchingSession::forSdif(
        db,
        {import::UnmatchedEntry::sdif("WOLFESCHLEGELSTEINHAUSEN, HUBERT BLAINE", "ABC"),
         import::UnmatchedEntry::sdif("LEE, AL", "ABC")},
        nullptr);
    // The session is built directly, without an import. The printer is the narrow page, and the
    // date is left empty.
    UnmatchedSwmrs unmatched(session, narrow, "Bluegrass Long Course Championships", {});
    click(unmatched, "Printnames");
    // Blank lines are dropped, so the three lines counted are the heading and one line per entry.
    std::istringstream printed(narrow.text());
    std::vector<std::string> lines;
    for (std::string line; std::getline(printed, line);)
        if (!line.empty())
            lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u) << narrow.text();
    // Each line is measured in twips by the printer itself against the page width.
    for (const std::string& line : lines)
        EXPECT_LE(narrow.textWidth(line), 30 * printing::TextPrinter::columnTwips) << line;
    EXPECT_TRUE(lines[0].starts_with("Unmatched Swimmers - Blue")) << lines[0];
    EXPECT_NE(lines[0].find("\xE2\x80\xA6"), std::string::npos) << "a shortened text ends with ...";
    EXPECT_NE(lines[1].find("LEE, AL"), std::string::npos) << "listed by last name; a line that fits is whole";
    EXPECT_TRUE(lines[2].starts_with("WOLFESCHLEGELSTEINHAUSEN, HU")) << lines[2];
    EXPECT_NE(lines[2].find("\xE2\x80\xA6"), std::string::npos);
}

// The database is closed before its bytes are read, so nothing of it is still held open. Each
// round reopens it and closes it again before comparing.
TEST_F(ImportDialogsTest, NoAtTheEndAndCancelLeaveTheDatabaseFileAsItWas) {
    writeSdif();
    db.CloseDB();
    const std::string before = fileBytes(m_path);
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "Cancel during the import" : "No at the end");
        db.openDB(m_path);
        auto d = dialog(true);
        ASSERT_TRUE(d->chooser().chooseFile(QStringLiteral("summer.cl2")));
        if (cancel) {
            // Cancel is clicked while the import waits for the alias choice.
            whenShown<ClubAlias>([&](ClubAlias& alias) {
                click(*d, "Cancel");
                click(alias, "Closit");
            });
        } else {
            aliasQqqToXyz();
            // The close box asks what Close asks; Yes adds the swimmers left.
            whenShown<UnmatchedSwmrs>([](UnmatchedSwmrs& unmatched) { unmatched.reject(); });
            // Yes to adding the two remaining swimmers, then No to the confirmation, which rolls
            // back.
            MessageBox::setNextAnswer(true);
            MessageBox::setNextAnswer(false);
        }
        click(*d, "Import");
        auto shown = MessageBox::takeShown();
        if (!cancel) {
            ASSERT_EQ(shown.size(), 2u);
            // Nobody was assigned, so both DOE and ROE remain. The first box is dropped so both
            // rounds can check the single box left.
            EXPECT_EQ(shown[0].text, QStringLiteral("Add the remaining 2 as new swimmers?"));
            shown.erase(shown.begin());
        }
        ASSERT_EQ(shown.size(), 1u);
        if (cancel) {
            EXPECT_EQ(shown[0].text, QStringLiteral("The import was cancelled: nothing was imported."));
            EXPECT_NE(d->result(), QDialog::Accepted);
            // A cancelled import leaves the dialog open, with Begin Import usable again.
            EXPECT_TRUE(child<QPushButton>(*d, "Import")->isEnabled()) << "the dialog stays usable";
        } else {
            EXPECT_EQ(shown[0].title, QStringLiteral("Confirm update to database"));
            EXPECT_TRUE(shown[0].details.contains(QStringLiteral("2 unmatched")));
            // Rolled back on No: the dialog does not say the import completed.
            EXPECT_EQ(child<QLabel>(*d, "Status")->text(), QStringLiteral("Nothing was imported"));
            // After the rollback the bar is back at zero.
            EXPECT_EQ(child<QProgressBar>(*d, "importProgress")->value(), 0);
        }
        d.reset();
        db.CloseDB();
        EXPECT_EQ(fileBytes(m_path), before);
    }
}

// Each case fills the fields, clicks Import and expects exactly these messages, with no meet
// stored.
TEST_F(ImportDialogsTest, ChecksBeforeTheImportSayWhatIsWrongAndStartNothing) {
    writeSdif();
    writeMeetFile();
    const struct {
        const char* what;
        bool sdifMode;
        const char* file; // none chosen when empty
        const char* name;
        const char* location;
        const char* date;
        // Worked limits: the name "X" is refused while the location "KY" passes, and the location
        // "K" is refused. In the SDIF cases an empty date draws no message of its own.
        QStringList messages;
    } cases[] = {
        {"no file chosen",
         true,
         "",
         "Summer",
         "Lexington",
         "",
         {"Choose the file to import in the list of files first."}},
        {"texts as loaded",
         true,
         "summer.cl2",
         " ",
         " ",
         "",
         {"You must enter a meet location", "You must enter a meet name"}},
        {"two-letter location, one-letter name", true, "summer.cl2", "X", "KY", "", {"You must enter a meet name"}},
        {"one-letter location", false, "SPRING.mt4", "Spring", "K", "05-12-2001", {"You must enter a meet location"}},
        {"date that is no date",
         false,
         "SPRING.mt4",
         "Spring",
         "Pool",
         "13-45-2001",
         {"The meet date \"13-45-2001\" is not a date: type it as mm-dd-yyyy."}},
        {"no date", false, "SPRING.mt4", "Spring", "Pool", " ", {"You must enter a meet date"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = dialog(c.sdifMode);
        if (*c.file) {
            ASSERT_TRUE(d->chooser().chooseFile(QString::fromLatin1(c.file)));
        }
        child<QLineEdit>(*d, "Meetname")->setText(QString::fromLatin1(c.name));
        child<QLineEdit>(*d, "MeetLocation")->setText(QString::fromLatin1(c.location));
        child<QLineEdit>(*d, "MeetDate")->setText(QString::fromLatin1(c.date));
        click(*d, "Import");
        QStringList said;
        for (const auto& m : MessageBox::takeShown())
            said << m.text;
        EXPECT_EQ(said, c.messages);
        // After each case the Meets table is still empty, so no refused click has started storing
        // anything.
        EXPECT_EQ(count("Meets"), 0);
        EXPECT_NE(d->result(), QDialog::Accepted);
    }
}

// The same file twice. The second import must stop at the duplicate meet question.
TEST_F(ImportDialogsTest, DuplicateMeetAnsweredNoStoresNothingMore) {
    writeSdif();
    for (const bool again : {false, true}) {
        auto d = dialog(true);
        ASSERT_TRUE(d->chooser().chooseFile(QStringLiteral("summer.cl2")));
        // AddUnmatched lets the first import run without the unmatched swimmers dialog. The alias
        // dialog still comes up and is closed.
        child<QCheckBox>(*d, "AddUnmatched")->setChecked(true);
        child<QCheckBox>(*d, "IgnoreClub")->setChecked(true);
        // In the second round the duplicate question comes first, as checked below, so no alias
        // handler is set.
        if (!again)
            whenShown<ClubAlias>([](ClubAlias& alias) { click(alias, "Closit"); });
        // Yes to the confirmation in the first round, No to the duplicate question in the second.
        MessageBox::setNextAnswer(!again); // the confirmation the first time, the duplicate question then
        const long swims = count("Events");
        click(*d, "Import");
        if (again)
            EXPECT_EQ(count("Events"), swims);
        else
            EXPECT_EQ(count("Events"), 5) << "four swims (JONES of the unknown club too) and a split";
        const auto shown = MessageBox::takeShown();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0].title,
                  again ? QStringLiteral("Duplicate meet") : QStringLiteral("Confirm update to database"));
        if (again) {
            // Two boxes after No: the duplicate question and the notice that nothing was imported
            // again.
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_TRUE(shown[1].text.startsWith(QStringLiteral("The meet was not imported again")));
        }
        // The dialog ends Accepted in both rounds, even when nothing was stored.
        EXPECT_EQ(d->result(), QDialog::Accepted);
        // A stop at the duplicate meet is no completed import: no full bar, no "Import completed".
        EXPECT_EQ(child<QLabel>(*d, "Status")->text(),
                  again ? QStringLiteral("Nothing was imported") : QStringLiteral("Import completed"));
        // 1000 is the full bar, reached only by the completed first import.
        EXPECT_EQ(child<QProgressBar>(*d, "importProgress")->value(), again ? 0 : 1000);
    }
    EXPECT_EQ(count("Meets"), 1);
}

TEST_F(ImportDialogsTest, BadFilesAndALockedDatabaseGetOneMessageAndStoreNothing) {
    wavelog::test::writeFile(files() / "notes.txt", "Just some notes\r\nabout the meet\r\n");
    wavelog::test::writeFile(files() / "broken.mt4", "Just some notes\r\nabout the meet\r\n");
    writeSdif("vanishing.cl2");
    writeSdif("summer.cl2");
    // A second connection to the same database file, used to hold a lock and then released.
    db::dBase locker;
    const struct {
        const char* what;
        bool sdifMode;
        const char* file;
        // Runs after the file was chosen and the fields were filled, just before the click. That
        // is why a removed file is read successfully at choose time but is gone for the import.
        std::function<void()> before;
        const char* says;
        // Another program holds the database: the one failure path asks whether to try again.
        bool busy = false;
    } cases[] = {
        {"not an SDIF file", true, "notes.txt", [] {}, "Not a USS SDI File"},
        {"damaged meet file", false, "broken.mt4", [] {}, "broken.mt4"},
        {"file gone after the click", true, "vanishing.cl2",
         [this] { std::filesystem::remove(files() / "vanishing.cl2"); }, "vanishing.cl2"},
        {"database locked by another program", true, "summer.cl2",
         [&] {
             // With a short wait, the locked database fails within about 50 ms instead of stalling
             // the test.
             db.setBusyTimeout(std::chrono::milliseconds(50));
             locker.openDB(m_path);
             // An open transaction that has written a row keeps the database locked against the
             // dialog's connection.
             locker.BeginTrans();
             locker.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES ('LCK', 'LOCK')");
         },
         "district.mdb", true},
        {"database opened read-only", true, "summer.cl2",
         [&] {
             // This case depends on the one before it: it releases that lock, then reopens the
             // dialog's connection read-only.
             locker.RollBack();
             locker.CloseDB();
             db.CloseDB();
             db.openReadOnly(m_path);
         },
         "district.mdb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = dialog(c.sdifMode);
        // Not asserted, since a bad file may already be refused when it is chosen. Whatever that
        // said is thrown away on the next line.
        d->chooser().chooseFile(QString::fromLatin1(c.file));
        MessageBox::takeShown(); // what the click said of the file
        child<QLineEdit>(*d, "Meetname")->setText(QStringLiteral("Some Meet"));
        child<QLineEdit>(*d, "MeetLocation")->setText(QStringLiteral("Some Pool"));
        child<QLineEdit>(*d, "MeetDate")->setText(QStringLiteral("05-12-2001"));
        c.before();
        // No to "Try again?", so the locked case ends after one question.
        if (c.busy)
            MessageBox::setNextAnswer(false);
        click(*d, "Import");
        // Expects exactly one box of the given kind and returns its text.
        const QString said = onlyMessage(c.busy ? MessageBox::Kind::Question : MessageBox::Kind::Warning);
        EXPECT_TRUE(said.contains(QString::fromLatin1(c.says))) << said.toStdString();
        EXPECT_TRUE(said.contains(c.busy ? QStringLiteral("nothing was changed.\nTry again?")
                                         : QStringLiteral("nothing was imported")))
            << said.toStdString();
        EXPECT_NE(d->result(), QDialog::Accepted);
        EXPECT_TRUE(child<QPushButton>(*d, "Import")->isEnabled());
    }
    // Nothing is stored across all five cases.
    EXPECT_EQ(count("Meets"), 0);
    EXPECT_EQ(count("Events"), 0);
}

// Drives the progress reporter directly, with its own label and bar and no dialog.
TEST_F(ImportDialogsTest, ProgressShowsTheSwimmerAndCancelStopsAtTheNextReport) {
    QLabel status;
    QProgressBar bar;
    bar.setRange(0, 1000);
    DesktopImportInteraction interaction(nullptr, &status, &bar, printer);
    // The wait lets the update interval pass, so the next report reaches the screen.
    QTest::qWait(60); // the screen is brought up to date every few hundredths of a second
    // 0.25 of the 0 to 1000 range sets the bar to 250.
    interaction.progress("SMITH, ANN", 0.25);
    EXPECT_EQ(status.text(), QStringLiteral("SMITH, ANN"));
    EXPECT_EQ(bar.value(), 250);
    interaction.requestCancel();
    // After a cancel request, the next report throws Cancelled to stop the import at that point.
    EXPECT_THROW(interaction.progress("DOE, JANE", 0.26), DesktopImportInteraction::Cancelled);
}

// Each case runs a fresh ClubAliasSession through the dialog and compares the aliases it records.
TEST_F(ImportDialogsTest, ClubAliasSelectIgnoreAndUnattached) {
    const struct {
        const char* what;
        std::function<void(ClubAlias&)> act;
        std::map<std::string, std::string> expected;
    } cases[] = {
        {"Select two codes with different clubs; the dialog ends by itself",
         [](ClubAlias& a) {
             auto* bad = a.findChild<QListWidget*>(QStringLiteral("bad_clublist"));
             auto* known = a.findChild<QListWidget*>(QStringLiteral("clublist"));
             // The first code is current at once, so the known clubs can be chosen.
             EXPECT_TRUE(known->isEnabled());
             // Each Select removes the code, so row 0 is always the next code. P1 gets XYZ and P2
             // gets ABC. P3 gets ABC too, because the third Select chooses no new club. With no
             // code left, the dialog ends.
             clickRow(bad, 0);
             clickRow(known, rowOf(known, QStringLiteral("XYZ")));
             click(a, "Selectclub");
             clickRow(bad, 0);
             clickRow(known, rowOf(known, QStringLiteral("ABC")));
             click(a, "Selectclub");
             clickRow(bad, 0);
             click(a, "Selectclub");
         },
         {{"P1", "XYZ"}, {"P2", "ABC"}, {"P3", "ABC"}}},
        {"Ignore the marked codes; Begin leaves the rest out",
         [](ClubAlias& a) {
             auto* bad = a.findChild<QListWidget*>(QStringLiteral("bad_clublist"));
             // P1 is made current and P3 is also selected. Ignore drops both and records them as
             // "none", and Begin then leaves P2 out of the map altogether.
             clickRow(bad, 0);
             bad->item(2)->setSelected(true);
             click(a, "Ignore");
             EXPECT_EQ(entries(bad), QStringList{QStringLiteral("P2")});
             click(a, "Closit");
         },
         {{"P1", "none"}, {"P3", "none"}}},
        {"Unattached with the box; the close box is Begin",
         [](ClubAlias& a) {
             // With the box checked, closing the window maps every code to UN.
             a.findChild<QCheckBox*>(QStringLiteral("TreatUnatt"))->setChecked(true);
             a.close();
         },
         {{"P1", "UN"}, {"P2", "UN"}, {"P3", "UN"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        import::ClubAliasSession session({"P1", "P2", "P3"}, {"XYZ", "ABC", "UN"});
        ClubAlias alias(session);
        whenShown<ClubAlias>(c.act);
        // exec() blocks until the handler's actions end the dialog, after which the session must
        // report finished.
        alias.exec();
        EXPECT_TRUE(session.finished());
        EXPECT_EQ(session.aliases().entries(), c.expected);
    }
}

// Opens the import dialog from the main window's menu and reads its instruction label.
TEST_F(ImportDialogsTest, MenuItemsOpenTheDialogInTheirMode) {
    db.CloseDB();
    pointSettingsAt("district");
    auto window = openWindow();
    const struct {
        const char* item;
        const char* instruction;
    } items[] = {{"ImportTarn", "Select Meet (MT4) file from desired directory"},
                 {"importSDI", "Select SDI (cl2) file from desired directory"}};
    for (const auto& i : items) {
        QString shown;
        whenShown<ImportMeet>([&](ImportMeet& d) {
            shown = d.findChild<QLabel*>(QStringLiteral("Label1"))->text();
            // Cancel ends the dialog, so trigger returns and the next item can run.
            click(d, "Cancel");
        });
        trigger(*window, i.item);
        EXPECT_EQ(shown, QString::fromLatin1(i.instruction));
    }
}

// One real results file of another district, imported with every unknown club unattached and the
// swimmers nobody has added at Close.
TEST_F(ImportDialogsTest, RealSdifFileThroughTheDialog) {
    // The file is optional, and the test is skipped when it is absent.
    const std::filesystem::path real = std::filesystem::path(WAVELOG_SHARED_DATA) / "sdif" / "dual-meet-one-team.cl2";
    if (!std::filesystem::exists(real))
        GTEST_SKIP() << real << " is not here";
    m_setup.setLSC("MA"); // the district of the file's club
    auto d = dialog(true);
    // Points at the shared data folder instead of the fixture's files() folder.
    d->chooser().setFolder(QString::fromStdString(real.parent_path().string()));
    ASSERT_TRUE(d->chooser().chooseFile(QStringLiteral("dual-meet-one-team.cl2")));
    // Every unknown club in the file is taken as unattached.
    whenShown<ClubAlias>([](ClubAlias& a) {
        a.findChild<QCheckBox*>(QStringLiteral("TreatUnatt"))->setChecked(true);
        click(a, "Closit");
    });
    // Yes at Close adds every remaining swimmer, so no entry needs assigning by hand.
    whenShown<UnmatchedSwmrs>([](UnmatchedSwmrs& u) {
        MessageBox::setNextAnswer(true);
        click(u, "Closit");
    });
    MessageBox::setNextAnswer(true);
    click(*d, "Import");
    const auto shown = MessageBox::takeShown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, QStringLiteral("Confirm update to database")) << shown.back().text.toStdString();
    // Prints the confirmation's details for a person reading the test log.
    std::cout << "real file summary:\n" << shown.back().details.toStdString() << "\n";
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // Lower bounds only, since the exact counts depend on the file.
    EXPECT_GT(count("Events"), 200);
    EXPECT_GT(count("Swimmers", "RegStatus = 3"), 50);
}

} // namespace
} // namespace wavelog::gui::test
