// The fastest-times window on the reports' small district: Find for an individual and a relay
// event, refused values, CSV, an opened meet file, its printed lists, web pages and zone entry.
#include "gui/rankings/AgeGrpSwim.h"

#include "gui/common/BusyJob.h"
#include "gui/common/FileDialog.h"
#include "gui/common/MessageBox.h"
#include "gui/rankings/ReptDepth.h"
#include "qtprint/QtPrinter.h"
#include "reports/MeetReportsFixture.h"
#include "reports/RankingList.h"
#include "reports/RankingRequest.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>

namespace wavelog::reports::test {
namespace {

using gui::FileDialog;
using gui::MessageBox;

class AgeGrpSwimTest : public MeetReportsTest {
protected:
    AgeGrpSwimTest() : m_window(m_db, m_printer) {
        MessageBox::setTestMode(true);
        FileDialog::setTestMode(true);
        m_printer.setOutput(qtprint::QtPrinter::Output::Pdf);
        m_printer.setPdfFile(QString::fromStdString((m_out / "printed.pdf").string()));
    }
    template <typename T> T* child(const char* name) { return m_window.findChild<T*>(QString::fromLatin1(name)); }
    void choose(const char* list, const char* entry) {
        auto* widget = child<QListWidget>(list);
        widget->setCurrentItem(widget->findItems(QString::fromLatin1(entry), Qt::MatchExactly).front());
    }
    QStringList column(int c) {
        QStringList texts;
        auto* model = child<QTableView>("Swimtimes")->model();
        for (int r = 0; r < model->rowCount(); ++r)
            texts << model->index(r, c).data().toString();
        return texts;
    }

    // Opens a copy of the zone meet file through the File menu; returns the copy's name.
    std::filesystem::path openMeet() {
        std::filesystem::create_directories(m_out / "meet");
        const auto meetFile = m_out / "meet" / "zone.mt4";
        std::filesystem::copy_file(wavelog::test::testDataDir() / "meet-reports" / "zone.mt4", meetFile,
                                   std::filesystem::copy_options::overwrite_existing);
        FileDialog::setNextFileName(QString::fromStdString(meetFile.string()));
        child<QAction>("mnumeetfile")->trigger();
        return meetFile;
    }
    // Runs the command line on the same database in the folder (made when missing).
    void runCli(std::vector<std::string> args, const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        args.insert(args.begin(), {"--db", m_db.getPath()});
        const auto result = wavelog::test::runCli(args, folder);
        EXPECT_EQ(result.status, 0) << result.err;
    }
    // Every file of a folder, by name.
    static std::map<std::string, std::string> filesOf(const std::filesystem::path& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files[entry.path().filename().string()] = wavelog::test::readFile(entry.path());
        return files;
    }
    // Runs the zone entry command; `answer` fills the depth dialog once it is up and closes it.
    void makeZone(const std::function<void(gui::ReptDepth&)>& answer) {
        bool asked = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<gui::ReptDepth*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            asked = true;
            answer(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        child<QAction>("makeZone")->trigger();
        EXPECT_TRUE(asked);
    }
    static void fill(gui::ReptDepth& dialog, const char* box, const QString& text) {
        dialog.findChild<QLineEdit*>(QString::fromLatin1(box))->setText(text);
    }

    wavelog::test::TempDir m_out;
    qtprint::QtPrinter m_printer;
    gui::AgeGrpSwim m_window;
};

TEST_F(AgeGrpSwimTest, FindShowsTheCoresRankingForIndividualAndRelayEvents) {
    choose("Distances", "50");
    choose("Strokes", "Free");
    child<QLineEdit>("Ages")->setText(QStringLiteral("11-12"));
    child<QPushButton>("Find")->click();
    const auto expected = RankingList::rank(m_db, rankingQuery({"Free", "50", "F", "11-12", "YDS"}));
    ASSERT_EQ(column(0).size(), static_cast<qsizetype>(expected.size()));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(column(1).front(), QString::fromStdString(expected.front().name));
    EXPECT_EQ(column(4).front(), QString::fromStdString(expected.front().time));

    choose("Distances", "200");
    choose("Strokes", "Free Relay");
    child<QPushButton>("Find")->click();
    const auto relay = RankingList::rank(m_db, rankingQuery({"Free Relay", "200", "F", "11-12", "YDS"}));
    EXPECT_EQ(column(0).size(), static_cast<qsizetype>(relay.size()));
    EXPECT_GE(relay.size(), 4u); // every leg of the relay is a row
    EXPECT_TRUE(MessageBox::takeShown().empty());
}

TEST_F(AgeGrpSwimTest, AnAgeTextTheCoreRefusesIsOneMessageAndTheGridStays) {
    child<QLineEdit>("Ages")->setText(QStringLiteral("11-12"));
    child<QPushButton>("Find")->click();
    const auto rows = column(0).size();
    child<QLineEdit>("Ages")->setText(QStringLiteral("eleven"));
    child<QPushButton>("Find")->click();
    const auto shown = MessageBox::takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageBox::Kind::Warning);
    EXPECT_EQ(column(0).size(), rows);
}

// Print prints the grid's rows in the grid's order, not a ranking made again by the core.
TEST_F(AgeGrpSwimTest, PrintPrintsTheRowsTheGridShowsInItsOrder) {
    choose("Distances", "50");
    choose("Strokes", "Free");
    child<QLineEdit>("Ages")->setText(QStringLiteral("11-12"));
    child<QPushButton>("Find")->click();
    child<QTableView>("Swimtimes")->sortByColumn(1, Qt::DescendingOrder);
    const QStringList shown = column(1);
    QStringList ranked;
    for (const auto& row : RankingList::rank(m_db, rankingQuery({"Free", "50", "F", "11-12", "YDS"})))
        ranked << QString::fromStdString(row.name);
    ASSERT_GE(shown.size(), 2);
    ASSERT_NE(shown, ranked) << "the fixture must rank in another order than by name";

    child<QPushButton>("Printit")->click();
    QStringList printed;
    for (const auto& page : m_printer.lastDocument().pages)
        for (const auto& item : page)
            if (shown.contains(item.text))
                printed << item.text;
    EXPECT_EQ(printed, shown);
    EXPECT_TRUE(MessageBox::takeShown().empty());
}

TEST_F(AgeGrpSwimTest, TheRankingIsSavedAsCsv) {
    child<QLineEdit>("Ages")->setText(QStringLiteral("11-12"));
    child<QPushButton>("Find")->click();
    const auto csv = m_out / "ranking.csv";
    FileDialog::setNextFileName(QString::fromStdString(csv.string()));
    child<QPushButton>("saveCsv")->click();
    const std::string text = wavelog::test::readFile(csv);
    EXPECT_EQ(text.rfind("Place,Name,", 0), 0u) << text;
    EXPECT_NE(text.find("\r\n1,"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(m_out / "ranking.csv.partial"));
}

TEST_F(AgeGrpSwimTest, OpeningAMeetFileSetsTheCourseAndPrintsItsEvents) {
    for (const char* button : {"GetMeet", "Webpages"})
        EXPECT_FALSE(child<QPushButton>(button)->isEnabled()) << button;
    child<QRadioButton>("course(1)")->setChecked(true);
    openMeet();
    EXPECT_TRUE(child<QRadioButton>("course(0)")->isChecked()); // the meet is in yards
    for (const char* button : {"GetMeet", "Webpages"})
        EXPECT_TRUE(child<QPushButton>(button)->isEnabled()) << button;
    for (const char* item : {"top3", "makeZone"})
        EXPECT_TRUE(child<QAction>(item)->isEnabled()) << item;
    EXPECT_TRUE(child<QLabel>("Status")->text().endsWith(QStringLiteral(" Events")));
    EXPECT_FALSE(child<QLabel>("lbmeetname")->text().isEmpty());

    child<QPushButton>("GetMeet")->click();
    EXPECT_TRUE(MessageBox::takeShown().empty());
    EXPECT_GT(m_printer.lastDocument().pages.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(m_out / "printed.pdf"));
    // The key file goes beside the meet file, not into whatever folder the program started in.
    EXPECT_TRUE(std::filesystem::exists(m_out / "meet" / "topkeys.txt"));
}

// The window refuses the meet files the report commands refuse, with the same message, and keeps
// the meet it had open.
TEST_F(AgeGrpSwimTest, AMeetFileWithoutEventsIsRefusedAsTheCommandLineRefusesIt) {
    openMeet();
    const QString opened = child<QLabel>("lbmeetname")->text();
    wavelog::test::writeFile(m_out / "empty.mt6", "[Meet]\nName=Nothing yet\n");
    wavelog::test::writeFile(m_out / "notes.mt4", "Just some notes\r\nabout the meet\r\n");
    for (const char* name : {"empty.mt6", "notes.mt4"}) {
        const auto file = m_out / name;
        FileDialog::setNextFileName(QString::fromStdString(file.string()));
        child<QAction>("mnumeetfile")->trigger();
        const auto shown = MessageBox::takeShown();
        ASSERT_EQ(shown.size(), 1u) << name;
        const auto cli = wavelog::test::runCli({"--db", m_db.getPath(), "print-events", file.string()}, m_out.path());
        EXPECT_NE(cli.status, 0) << name;
        EXPECT_EQ("error: " + shown.front().text.toStdString() + "\n", cli.err) << name;
        EXPECT_EQ(child<QLabel>("lbmeetname")->text(), opened) << name;
        EXPECT_TRUE(child<QPushButton>("GetMeet")->isEnabled()) << name;
    }
}

// The window writes, into the folders the user chose, exactly the files the command line writes
// into its working folder from the same database and meet file.
TEST_F(AgeGrpSwimTest, WebPagesAndZoneFileAreThoseOfTheCommandLine) {
    const auto meetFile = openMeet();
    FileDialog::setNextFileName(QString::fromStdString((m_out / "window" / "site" / "frset.htm").string()));
    child<QPushButton>("Webpages")->click(); // the folder is made
    EXPECT_TRUE(MessageBox::takeShown().empty());
    EXPECT_TRUE(child<QLabel>("Status")->text().startsWith(QStringLiteral("Web pages of ")))
        << child<QLabel>("Status")->text().toStdString();
    runCli({"web-pages", meetFile.string(), "--out", "."}, m_out / "cli-site");
    const auto written = filesOf(m_out / "window" / "site");
    EXPECT_EQ(written.size(), 14u); // 8 pages, index, frames, swtext.txt and three key files
    EXPECT_EQ(written, filesOf(m_out / "cli-site"));

    makeZone([](gui::ReptDepth& dialog) {
        fill(dialog, "txtopnum", QStringLiteral("3"));
        fill(dialog, "txFilename", QStringLiteral("zone-window.txt"));
        dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    EXPECT_TRUE(MessageBox::takeShown().empty());
    runCli({"zone", meetFile.string(), "--top", "3"}, m_out / "cli-zone");
    const std::string zone = wavelog::test::readFile(m_out / "meet" / "zone-window.txt"); // beside the meet file
    EXPECT_FALSE(zone.empty());
    EXPECT_EQ(zone, wavelog::test::readFile(m_out / "cli-zone" / "zoneswim.txt"));

    // The dialog opens with the values it last held; a depth that is no number is refused.
    makeZone([](gui::ReptDepth& dialog) {
        EXPECT_EQ(dialog.getTop(), 3);
        EXPECT_EQ(dialog.getFile(), QStringLiteral("zone-window.txt"));
        fill(dialog, "txtopnum", QStringLiteral("none"));
        dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    const auto shown = MessageBox::takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("Use top"))) << shown[0].text.toStdString();
    EXPECT_EQ(wavelog::test::readFile(m_out / "meet" / "zone-window.txt"), zone);
}

TEST_F(AgeGrpSwimTest, TheZoneReportIsPrintedWhenAsked) {
    openMeet();
    makeZone([](gui::ReptDepth& dialog) {
        // The dialog keeps what an earlier run left in it: values of its own make the test stand alone.
        fill(dialog, "txtopnum", QStringLiteral("5"));
        fill(dialog, "txFilename", QStringLiteral("zoneswim.txt"));
        dialog.findChild<QCheckBox*>(QStringLiteral("PrintReport"))->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    EXPECT_TRUE(MessageBox::takeShown().empty());
    EXPECT_TRUE(std::filesystem::exists(m_out / "printed.pdf"));
    EXPECT_FALSE(m_printer.lastDocument().pages.empty());
    EXPECT_TRUE(std::filesystem::exists(m_out / "meet" / "zoneswim.txt"));
}

// Cancel stops between two pages: the pages written stay whole, nothing else of the run appears,
// and no temporary file is left.
TEST_F(AgeGrpSwimTest, ACancelledWebPageRunLeavesNoPartialFile) {
    openMeet();
    gui::BusyJob::cancelAfterForTests(2);
    FileDialog::setNextFileName(QString::fromStdString((m_out / "stopped" / "frset.htm").string()));
    child<QPushButton>("Webpages")->click();
    EXPECT_TRUE(MessageBox::takeShown().empty());
    EXPECT_TRUE(child<QLabel>("Status")->text().startsWith(QStringLiteral("Stopped")));
    const auto stopped = filesOf(m_out / "stopped");
    std::vector<std::string> names;
    for (const auto& [name, bytes] : stopped)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"reslt3.htm", "reslt7.htm"}));

    FileDialog::setNextFileName(QString::fromStdString((m_out / "whole" / "frset.htm").string()));
    child<QPushButton>("Webpages")->click();
    const auto whole = filesOf(m_out / "whole");
    for (const auto& [name, bytes] : stopped)
        EXPECT_EQ(bytes, whole.at(name)) << name;
}

// Cancel stops "Print events" between two events: nothing is printed and no key is written; the
// next run prints the whole document and writes the keys.
TEST_F(AgeGrpSwimTest, ACancelledPrintEventsPrintsNothingAndWritesNoKey) {
    openMeet();
    gui::BusyJob::cancelAfterForTests(2);
    child<QPushButton>("GetMeet")->click();
    EXPECT_TRUE(MessageBox::takeShown().empty());
    EXPECT_TRUE(child<QLabel>("Status")->text().startsWith(QStringLiteral("Print events stopped")))
        << child<QLabel>("Status")->text().toStdString();
    EXPECT_FALSE(std::filesystem::exists(m_out / "printed.pdf"));
    EXPECT_FALSE(std::filesystem::exists(m_out / "meet" / "topkeys.txt"));

    child<QPushButton>("GetMeet")->click();
    EXPECT_TRUE(std::filesystem::exists(m_out / "printed.pdf"));
    EXPECT_FALSE(wavelog::test::readFile(m_out / "meet" / "topkeys.txt").empty());
}

// A folder that cannot be made is one message; nothing is written.
TEST_F(AgeGrpSwimTest, AnUnwritableFolderIsOneClearMessage) {
    openMeet();
    wavelog::test::writeFile(m_out / "blocker", "a file where the folder should be");
    FileDialog::setNextFileName(QString::fromStdString((m_out / "blocker" / "site" / "frset.htm").string()));
    child<QPushButton>("Webpages")->click();
    const auto shown = MessageBox::takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageBox::Kind::Warning);
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("blocker"))) << shown[0].text.toStdString();
}

} // namespace
} // namespace wavelog::reports::test
