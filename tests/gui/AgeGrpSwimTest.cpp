// The fastest-times window on the reports' small district: Find for an individual and a relay
// event, refused values, CSV, an opened meet file and its printed lists.
#include "gui/rankings/AgeGrpSwim.h"

#include "gui/common/FileDialog.h"
#include "gui/common/MessageBox.h"
#include "qtprint/QtPrinter.h"
#include "reports/MeetReportsFixture.h"
#include "reports/RankingList.h"
#include "reports/RankingRequest.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace wavelog::reports::test {
namespace {

using gui::FileDialog;
using gui::MessageBox;

// Builds the fastest-times window on the fixture's m_db, with printing sent to a PDF file in the
// test's own folder. Message boxes and file dialogs are answered by the tests.
class AgeGrpSwimTest : public MeetReportsTest {
protected:
    // Members are built in the order they are declared: m_out, then m_printer, then m_window. So
    // the printer exists before the window that is given it. The printer's output is set only
    // after the window is built.
    AgeGrpSwimTest() : m_window(m_db, m_printer) {
        MessageBox::setTestMode(true);
        FileDialog::setTestMode(true);
        m_printer.setOutput(qtprint::QtPrinter::Output::Pdf);
        m_printer.setPdfFile(QString::fromStdString((m_out / "printed.pdf").string()));
    }
    // Finds a child of the window by object name. The result is null when no child of that type
    // has that name.
    template <typename T> T* child(const char* name) { return m_window.findChild<T*>(QString::fromLatin1(name)); }
    // Selects the list entry whose text matches exactly; the entry must exist in the list.
    void choose(const char* list, const char* entry) {
        auto* widget = child<QListWidget>(list);
        widget->setCurrentItem(widget->findItems(QString::fromLatin1(entry), Qt::MatchExactly).front());
    }
    // Gathers the shown text of column c, row by row, from the grid named "Swimtimes".
    QStringList column(int c) {
        QStringList texts;
        auto* model = child<QTableView>("Swimtimes")->model();
        for (int r = 0; r < model->rowCount(); ++r)
            texts << model->index(r, c).data().toString();
        return texts;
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
    // The window's grid must match the core's ranking for the same choices. The query also names
    // "F" and "YDS", which the test never sets on the window.
    const auto expected = RankingList::rank(m_db, rankingQuery({"Free", "50", "F", "11-12", "YDS"}));
    ASSERT_EQ(column(0).size(), static_cast<qsizetype>(expected.size()));
    ASSERT_FALSE(expected.empty());
    // Column 1 holds the name and column 4 the time, compared on the first row only.
    EXPECT_EQ(column(1).front(), QString::fromStdString(expected.front().name));
    EXPECT_EQ(column(4).front(), QString::fromStdString(expected.front().time));

    // The ages "11-12" stay in the field from before; only the distance and the stroke change.
    choose("Distances", "200");
    choose("Strokes", "Free Relay");
    child<QPushButton>("Find")->click();
    const auto relay = RankingList::rank(m_db, rankingQuery({"Free Relay", "200", "F", "11-12", "YDS"}));
    EXPECT_EQ(column(0).size(), static_cast<qsizetype>(relay.size()));
    EXPECT_GE(relay.size(), 4u); // every leg of the relay is a row
    // Neither Find shows a message.
    EXPECT_TRUE(MessageBox::takeShown().empty());
}

// A first Find with good ages fills the grid. Its row count is the baseline that the refused Find
// must leave unchanged.
TEST_F(AgeGrpSwimTest, AnAgeTextTheCoreRefusesIsOneMessageAndTheGridStays) {
    child<QLineEdit>("Ages")->setText(QStringLiteral("11-12"));
    child<QPushButton>("Find")->click();
    const auto rows = column(0).size();
    child<QLineEdit>("Ages")->setText(QStringLiteral("eleven"));
    child<QPushButton>("Find")->click();
    const auto shown = MessageBox::takeShown();
    ASSERT_EQ(shown.size(), 1u);
    // A refusal is shown as one Warning message, and the grid keeps the rows of the earlier Find.
    EXPECT_EQ(shown[0].kind, MessageBox::Kind::Warning);
    EXPECT_EQ(column(0).size(), rows);
}

TEST_F(AgeGrpSwimTest, TheRankingIsSavedAsCsv) {
    child<QLineEdit>("Ages")->setText(QStringLiteral("11-12"));
    child<QPushButton>("Find")->click();
    const auto csv = m_out / "ranking.csv";
    // The file dialog in test mode answers the save with this name.
    FileDialog::setNextFileName(QString::fromStdString(csv.string()));
    child<QPushButton>("saveCsv")->click();
    const std::string text = wavelog::test::readFile(csv);
    // The file starts with the header "Place,Name,". Rows end in "\r\n", and the first row begins
    // with place 1.
    EXPECT_EQ(text.rfind("Place,Name,", 0), 0u) << text;
    EXPECT_NE(text.find("\r\n1,"), std::string::npos) << text;
    // No "ranking.csv.partial" file is left once the save is done.
    EXPECT_FALSE(std::filesystem::exists(m_out / "ranking.csv.partial"));
}

TEST_F(AgeGrpSwimTest, OpeningAMeetFileSetsTheCourseAndPrintsItsEvents) {
    // GetMeet stays off until a meet file is opened.
    EXPECT_FALSE(child<QPushButton>("GetMeet")->isEnabled());
    const auto meetFile = m_out / "zone.mt4";
    std::filesystem::copy_file(wavelog::test::testDataDir() / "meet-reports" / "zone.mt4", meetFile);
    FileDialog::setNextFileName(QString::fromStdString(meetFile.string()));
    // The menu action asks the file dialog for a name and opens the copied zone.mt4. This turns on
    // GetMeet and top3, and fills the status and meet-name labels.
    child<QAction>("mnumeetfile")->trigger();
    EXPECT_TRUE(child<QPushButton>("GetMeet")->isEnabled());
    EXPECT_TRUE(child<QAction>("top3")->isEnabled());
    EXPECT_TRUE(child<QLabel>("Status")->text().endsWith(QStringLiteral(" Events")));
    EXPECT_FALSE(child<QLabel>("lbmeetname")->text().isEmpty());

    child<QPushButton>("GetMeet")->click();
    EXPECT_TRUE(MessageBox::takeShown().empty());
    // Clicking GetMeet prints more than one page, writes the PDF named in the constructor and
    // shows no message.
    EXPECT_GT(m_printer.lastDocument().pages.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(m_out / "printed.pdf"));
    // The key file goes beside the meet file, not into whatever folder the program started in.
    EXPECT_TRUE(std::filesystem::exists(m_out / "topkeys.txt"));
}

} // namespace
} // namespace wavelog::reports::test
