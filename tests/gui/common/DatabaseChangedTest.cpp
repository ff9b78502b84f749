// The windows follow the database: after a command changes it, the main window's lists and the open
// list windows show what it now holds, keeping the chosen club and swimmer where they still exist.
#include "gui/common/DatabaseChanged.h"

#include "db/ImportRecord.h"
#include "gui/GuiFixture.h"
#include "gui/meets/swmrEvents.h"
#include "gui/meets/vwMeets.h"

#include <QPushButton>
#include <QTableView>

namespace wavelog::gui::test {
namespace {

class DatabaseChangedTest : public GuiTest {
protected:
    DatabaseChangedTest() {
        makeDatabase(
            "Results", {"ABSC", "ZZSC"},
            {{"ABSC", "SMITH", "ANN"}, {"ABSC", "JONES", "BEA"}, {"ABSC", "NEWBY", "KIT"}, {"ZZSC", "ROW", "AL"}});
        pointSettingsAt("Results");
        m_window = openWindow();
        db().execute("INSERT INTO Meets (MeetName, MeetDate, Location, CourseKey, MeetTypeKey) VALUES "
                     "('Summer', '2024-07-01', 'Pool', 1, 1), ('Spring', '2024-03-01', 'Lake', 1, 1)");
        // JONES swam both meets; NEWBY only the summer one, whose import added her.
        swim(1, 2, 61.0);
        swim(2, 2, 60.0);
        swim(1, 3, 70.0);
        db::Schema::createTable(db(), "ImportAdded");
        db().execute("INSERT INTO ImportAdded (MeetKey, TableName, RowKey) VALUES (1, 'Swimmers', 3)");
    }

    db::dBase& db() { return m_window->session(); }
    void swim(db::Key meet, db::Key swimmer, double time) {
        db().execute("INSERT INTO Events (MeetKey, SwimmerKey, ClubKey, StrokeKey, Distance, CourseKey, SwimTime, "
                     "SplitEventKey) VALUES (?1, ?2, 1, 1, 100, 1, ?3, 0)",
                     meet, swimmer, time);
    }
    QListWidget* swimmers() { return child<QListWidget>(*m_window, "Swmrlist"); }
    void choose(const QString& name) {
        const auto found = swimmers()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        swimmers()->setCurrentItem(found.front());
    }

    std::unique_ptr<Menu> m_window;
};

TEST_F(DatabaseChangedTest, AMeetDeletionReachesTheMainListsAndTheOpenSwimsWindow) {
    m_window->setClub("ABSC");
    choose("SMITH, ANN");
    EXPECT_EQ(entries(swimmers()), (QStringList{"JONES, BEA", "NEWBY, KIT", "SMITH, ANN"}));
    swmrEvents jones(db(), QStringLiteral("BEA"), QStringLiteral("JONES"));
    ASSERT_EQ(child<QTableView>(jones, "TDBGrid1")->model()->rowCount(), 2);

    vwMeets meets(db());
    auto* grid = child<QTableView>(meets, "tdb");
    grid->setCurrentIndex(grid->model()->index(1, 0)); // Summer, by date
    MessageBox::setNextAnswer(true);
    child<QPushButton>(meets, "Delete")->click();
    EXPECT_EQ(MessageBox::takeShown().size(), 1u);

    EXPECT_EQ(entries(swimmers()), (QStringList{"JONES, BEA", "SMITH, ANN"})) << "the swimmer the import added went";
    EXPECT_EQ(child<QListWidget>(*m_window, "ClubList")->currentItem()->text(), QStringLiteral("ABSC"));
    ASSERT_NE(swimmers()->currentItem(), nullptr);
    EXPECT_EQ(swimmers()->currentItem()->text(), QStringLiteral("SMITH, ANN")) << "the chosen swimmer kept";
    EXPECT_EQ(child<QTableView>(jones, "TDBGrid1")->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->rowCount(), 1);
}

// The main window's commands announce through its workspace; a window that follows only the
// session hears them on the same signal.
TEST_F(DatabaseChangedTest, ACommandOfTheMainWindowReachesAWindowThatHoldsOnlyTheSession) {
    swim(2, 2, 60.0); // JONES's spring swim stored twice
    swmrEvents jones(db(), QStringLiteral("BEA"), QStringLiteral("JONES"));
    ASSERT_EQ(child<QTableView>(jones, "TDBGrid1")->model()->rowCount(), 3);
    MessageBox::setNextAnswer(true);
    trigger(*m_window, "mnuremovedupes");
    EXPECT_EQ(MessageBox::takeShown().size(), 1u);
    EXPECT_EQ(child<QTableView>(jones, "TDBGrid1")->model()->rowCount(), 2);
}

TEST_F(DatabaseChangedTest, OnlyTheAnnouncedSessionsWindowsReadAgain) {
    m_window->setClub("ABSC");
    db().execute("DELETE FROM Swimmers WHERE Lastname = 'SMITH'");
    db::dBase other;
    DatabaseChanged::announce(other);
    EXPECT_EQ(entries(swimmers()).size(), 3) << "another session's change is not this window's";
    DatabaseChanged::announce(db());
    EXPECT_EQ(entries(swimmers()), (QStringList{"JONES, BEA", "NEWBY, KIT"}));
}

TEST_F(DatabaseChangedTest, ShowTimesOnASwimmerDeletedMeanwhileSaysSoAndListsAgain) {
    m_window->setClub("ABSC");
    choose("NEWBY, KIT");
    // Another program removes the swimmer after the list was read.
    db().execute("DELETE FROM Events WHERE SwimmerKey = 3");
    db().execute("DELETE FROM Swimmers WHERE SwimmerKey = 3");
    child<QPushButton>(*m_window, "showTimes")->click();
    EXPECT_TRUE(onlyMessage(MessageBox::Kind::Information)
                    .startsWith(QStringLiteral("NEWBY, KIT is no longer in the database")));
    EXPECT_TRUE(m_window->findChildren<swmrEvents*>().isEmpty()) << "no empty window";
    EXPECT_EQ(entries(swimmers()), (QStringList{"JONES, BEA", "SMITH, ANN"}));
}

} // namespace
} // namespace wavelog::gui::test
