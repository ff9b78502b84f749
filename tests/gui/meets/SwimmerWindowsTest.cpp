// The swims and meets of a swimmer, opened from the main window's swimmer list.
#include "gui/GuiFixture.h"
#include "gui/meets/ShowSwamMeets.h"
#include "gui/meets/SwimmerSwimsModel.h"
#include "gui/meets/swmrEvents.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace wavelog::gui::test {
namespace {

// Each test starts from clubs ABSC and ZZSC, two swimmers named SMITH, ANN (one per club) and
// JONES, BEA, all born 2010-06-01, three meets and six swims.
class SwimmerWindowsTest : public GuiTest {
protected:
    SwimmerWindowsTest() {
        makeDatabase("Results", {"ABSC", "ZZSC"},
                     {{"ABSC", "SMITH", "ANN"}, {"ZZSC", "SMITH", "ANN"}, {"ABSC", "JONES", "BEA"}});
        pointSettingsAt("Results");
        m_window = openWindow();
        auto& db = m_window->session();
        db.execute("UPDATE Swimmers SET Birthday = '2010-06-01'");
        // Meet 1 is a yards meet, meet 2 a long-course one at the same place and date.
        db.execute("INSERT INTO Meets (MeetName, MeetDate, Location, CourseKey) VALUES "
                   "('Spring Open', '2024-03-02', 'Lexington', 1), ('Alpha Cup', '2024-03-02', 'Lexington', 2), "
                   "('Summer Open', '2024-07-10', 'Louisville', 1)");
        // Per these comments, swimmer key 1 is the ABSC SMITH, ANN and key 2 the ZZSC one; JONES,
        // BEA gets no swim.
        addSwim(1, 1, 1, 1, 1, 31.25);  // SMITH ANN of ABSC, 50 free
        addSwim(2, 1, 1, 2, 4, 105.32); // SMITH ANN of ZZSC, 100 fly
        // A 50 Free at the July meet, where swimmer 1 is a year older than in March.
        addSwim(1, 3, 1, 1, 1, 30.5);
        addSwim(1, 1, 2, 1, 1, 29.0); // long course at a yards meet: not shown
        addSwim(1, 1, 1, 1, 2, 0);    // no time: not shown
        addSwim(1, 2, 2, 1, 1, 33.0); // long course meet, long course swim
    }

    // Stroke 4 is entered as a 100 and any other stroke as a 50; SplitEventKey is 0 on each, so
    // none of these swims is a split.
    void addSwim(db::Key swimmer, db::Key meet, int course, db::Key club, int stroke, double time) {
        m_window->session().execute("INSERT INTO Events (SwimmerKey, MeetKey, CourseKey, ClubKey, StrokeKey, "
                                    "Distance, SwimTime, SplitEventKey) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 0)",
                                    swimmer, meet, course, club, stroke, stroke == 4 ? 100 : 50, time);
    }

    // Gathers the display text of one column, row by row, so a whole column can be compared with
    // one QStringList.
    static QStringList column(QAbstractItemModel* model, int column) {
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, column).data().toString();
        return texts;
    }

    std::unique_ptr<Menu> m_window;
};

TEST_F(SwimmerWindowsTest, SwimsOfEverySwimmerOfTheNameInTheirMeetsCourse) {
    m_window->session().execute("UPDATE Swimmers SET Birthday = '2011-02-03' WHERE SwimmerKey = 2");
    swmrEvents window(m_window->session(), QStringLiteral("ANN"), QStringLiteral("SMITH"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Swimmer Events: SMITH, ANN"));
    auto* model = child<QTableView>(window, "TDBGrid1")->model();
    // Two of swimmer 1's swims drop out: the long-course swim at the yards meet and the one with
    // no time. That leaves three of hers plus swimmer 2's one.
    ASSERT_EQ(model->rowCount(), 4);
    EXPECT_EQ(column(model, 1), (QStringList{"Free", "Free", "Free", "Fly"}));
    // Free swims come first, by rising time, then the Fly; 105.32 is expected as 1:05.32, with its
    // hundreds shown as minutes.
    EXPECT_EQ(column(model, 2), (QStringList{"30.50", "31.25", "33.00", "1:05.32"}));
    // Age at each meet: born 2010-06-01 is 14 on 2024-07-10 and 13 on 2024-03-02; born 2011-02-03
    // is 13 on 2024-03-02.
    EXPECT_EQ(column(model, 3), (QStringList{"14", "13", "13", "13"}));
    EXPECT_EQ(column(model, 4), (QStringList{"ABSC", "ABSC", "ABSC", "ZZSC"}));
    // The two swimmers of one name are told apart by their birthdays, never by a key.
    const QString first = QStringLiteral("SMITH, ANN (born 06-01-2010)");
    EXPECT_EQ(column(model, SwimmerSwimsModel::Swimmer),
              (QStringList{first, first, first, QStringLiteral("SMITH, ANN (born 02-03-2011)")}));
    EXPECT_EQ(window.swimmerKey(), 1);

    swmrEvents nobody(m_window->session(), QStringLiteral("BEA"), QStringLiteral("JONES"));
    EXPECT_EQ(child<QTableView>(nobody, "TDBGrid1")->model()->rowCount(), 0);
    // JONES, BEA is a swimmer but has no swims, and swimmerKey() reads 0 for her.
    EXPECT_EQ(nobody.swimmerKey(), 0);
}

TEST_F(SwimmerWindowsTest, ShowTimesOpensTheChosenSwimmersSwims) {
    auto* swimmers = child<QListWidget>(*m_window, "Swmrlist");
    auto* showTimes = child<QPushButton>(*m_window, "showTimes");
    EXPECT_FALSE(showTimes->isEnabled());
    swimmers->setCurrentRow(1); // SMITH, ANN of ABSC
    ASSERT_TRUE(showTimes->isEnabled());
    showTimes->click();
    // The events window is a non-modal child of the main window, so it can be found once click()
    // returns; its four rows match the test above.
    auto* window = m_window->findChild<swmrEvents*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(child<QTableView>(*window, "TDBGrid1")->model()->rowCount(), 4);
    window->close();
}

TEST_F(SwimmerWindowsTest, ShowMeetsListsEachPlaceAndDateOnce) {
    child<QListWidget>(*m_window, "Swmrlist")->setCurrentRow(1);
    QStringList shown;
    // The dialog is modal, so the click below blocks in its event loop. This zero-delay timer is
    // queued first and runs inside that loop, where it reads name and date and closes the dialog
    // so the click returns.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ShowSwamMeets*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* model = child<QTableView>(*dialog, "TDBGrid1")->model();
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->index(row, 0).data().toString() + " | " + model->index(row, 2).data().toString();
        child<QPushButton>(*dialog, "closit")->click();
    });
    child<QPushButton>(*m_window, "Showmeets")->click();
    // Two meets at one place and date are one row, named by the alphabetically first.
    EXPECT_EQ(shown, (QStringList{"Alpha Cup | 03-02-2024", "Summer Open | 07-10-2024"}));
}

// The 100 split names its 200 Free by distance and stroke. A split whose key 77 names no swim the
// model can find gets a general text instead.
TEST_F(SwimmerWindowsTest, ASplitNamesTheSwimItBelongsToNotItsKey) {
    people::SwimmerSwim whole;
    whole.eventKey = 5292;
    whole.distance = 200;
    whole.stroke = "Free";
    whole.swimTime = 210.5;
    people::SwimmerSwim split = whole;
    split.eventKey = 5293;
    split.distance = 100;
    split.splitEventKey = 5292;
    people::SwimmerSwim orphan = split;
    orphan.splitEventKey = 77;
    SwimmerSwimsModel model(m_window->session(), {whole, split, orphan});
    EXPECT_EQ(column(&model, SwimmerSwimsModel::SplitOf), (QStringList{"", "200 Free", "a longer swim"}));
    // 210.5 is expected as 2:10.50, the same hundreds-as-minutes form as 105.32 above.
    EXPECT_EQ(column(&model, SwimmerSwimsModel::Time).at(0), QStringLiteral("2:10.50"));
}

} // namespace
} // namespace wavelog::gui::test
