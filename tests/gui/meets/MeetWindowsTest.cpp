// The meets list, the add-meet dialog, the add-or-remove-swims dialog and time corrections in the
// swims window, on a small district.
#include "db/ImportRecord.h"
#include "db/Transaction.h"
#include "gui/GuiFixture.h"
#include "gui/common/DatabaseChanged.h"
#include "gui/meets/Addevent.h"
#include "gui/meets/MeetsModel.h"
#include "gui/meets/addMeet.h"
#include "gui/meets/swmrEvents.h"
#include "gui/meets/viewMeetTypes.h"
#include "gui/meets/vwMeets.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace wavelog::gui::test {
namespace {

// Every test starts on a window open on Results, with club ABSC and swimmers SMITH ANN (key 1) and
// JONES BEA (key 2). It adds two meets: Summer (key 1, course 1) and Spring (key 2, course 2).
// Sorted by date, Spring comes first.
class MeetWindowsTest : public GuiTest {
protected:
    MeetWindowsTest() {
        makeDatabase("Results", {"ABSC"}, {{"ABSC", "SMITH", "ANN"}, {"ABSC", "JONES", "BEA"}});
        pointSettingsAt("Results");
        m_window = openWindow();
        db().execute("INSERT INTO Meets (MeetName, MeetDate, Location, CourseKey, MeetTypeKey) VALUES "
                     "('Summer', '2024-07-01', 'Pool', 1, 1), ('Spring', '2024-03-01', 'Lake', 2, 1)");
    }

    // The database is the window's own session, so m_window must outlive every dialog built on
    // db().
    db::dBase& db() { return m_window->session(); }
    long count(const std::string& sql) { return static_cast<long>(db::asInt(db().scalar(sql))); }
    // Inserts one 100-distance swim for club 1 with SplitEventKey 0 and returns its EventKey.
    // Tests change SplitEventKey afterwards to turn a swim into a lead-off or a split.
    db::Key swim(db::Key meet, db::Key swimmer, db::Key stroke, double time, db::Key course = 1) {
        db().execute("INSERT INTO Events (MeetKey, SwimmerKey, ClubKey, StrokeKey, Distance, CourseKey, SwimTime, "
                     "SplitEventKey) VALUES (?1, ?2, 1, ?3, 100, ?4, ?5, 0)",
                     meet, swimmer, stroke, course, time);
        return db().lastInsertKey();
    }

    std::unique_ptr<Menu> m_window;
};

// Meet 1 gets a relay (stroke 6), a lead-off pointing at it, a split pointing at the lead-off and
// one more swim; meet 2 gets one swim. So there are 5 Events rows and 2 relay legs, and the Swims
// column shows 2 for Summer and 1 for Spring.
TEST_F(MeetWindowsTest, DeletingAMeetAsksWithTheSwimCountTheListShowsAndTakesItsSwimsAndRelayLegs) {
    const db::Key relay = swim(1, 1, 6, 250.0);
    const db::Key single = swim(1, 2, 1, 61.0);
    swim(2, 2, 1, 60.0);
    db().execute("UPDATE Events SET SplitEventKey = ?1 WHERE EventKey = ?2", relay, single); // the lead-off
    swim(1, 1, 1, 31.0);
    db().execute("UPDATE Events SET SplitEventKey = ?1 WHERE EventKey = ?2", single, db().lastInsertKey()); // split
    swim(1, 2, 2, 70.0);
    db().execute("INSERT INTO Relay (EventKey, KidKey, LegNumber) VALUES (?1, 1, 1), (?1, 2, 2)", relay);

    vwMeets window(db());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("View Currently Imported Meets"));
    auto* grid = child<QTableView>(window, "tdb");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QStringLiteral("Spring")); // by date
    // The swims of each meet: a relay swim and a swim count, a lead-off and a split do not.
    EXPECT_EQ(grid->model()->headerData(MeetsModel::Swims, Qt::Horizontal).toString(), QStringLiteral("Swims"));
    EXPECT_EQ(grid->model()->index(0, MeetsModel::Swims).data().toInt(), 1);
    EXPECT_EQ(grid->model()->index(1, MeetsModel::Swims).data().toInt(), 2);
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(1, MeetsModel::Swims)) & Qt::ItemIsEditable);
    // Row 1 is Summer, meet 1, because the rows are sorted by date.
    grid->setCurrentIndex(grid->model()->index(1, 0));

    // The first delete is refused; the row count checked after it shows nothing went.
    MessageBox::setNextAnswer(false);
    child<QPushButton>(window, "Delete")->click();
    const auto asked = MessageBox::takeShown();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, QStringLiteral("Delete meet?"));
    EXPECT_TRUE(asked[0].text.startsWith(
        QStringLiteral("Do you really want to totally obliterate all traces of entries for \nSummer")));
    // In the command line's words: the 2 swims the list shows, besides what goes with them.
    EXPECT_TRUE(asked[0].text.endsWith(
        QStringLiteral("Going with it: 2 swims, 2 splits and lead-offs, 2 relay legs, 0 swimmers the import added")))
        << asked[0].text.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Events"), 5);

    MessageBox::setNextAnswer(true);
    child<QPushButton>(window, "Delete")->click();
    // This clears the confirmation from the fake message box before counting rows.
    MessageBox::takeShown();
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->index(0, MeetsModel::Swims).data().toInt(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Meets"), 1);
    // Only meet 2's swim is left; the relay, lead-off, split, other swim and relay legs all went
    // with meet 1.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Events"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Relay"), 0);
}

// Two swimmers are added during a recorded import of meet 1. One of them is later given
// registration details; deleting the meet removes the other and keeps this one, naming it both in
// the question and in a follow-up information box.
TEST_F(MeetWindowsTest, DeletingAMeetKeepsTheSwimmersItsImportAddedThatWereRegisteredSinceAndSaysWhich) {
    {
        // What an import of meet 1 did: two swimmers added, each with a swim of the meet.
        db::Transaction transaction(db());
        db::ImportRecord record(db());
        db().execute("INSERT INTO Swimmers (Lastname, Firstname, ClubKey) VALUES ('NEWBY', 'NORA', 1), "
                     "('OTHER', 'OLLIE', 1)");
        // keep(1) followed by commit files the two inserts as added by the import of meet 1.
        record.keep(1);
        transaction.commit();
    }
    const db::Key newby = static_cast<db::Key>(db::asInt(db().scalar("SELECT SwimmerKey FROM Swimmers WHERE "
                                                                     "Lastname = 'NEWBY'")));
    swim(1, newby, 1, 61.0);
    // OTHER is taken to have the key right after NEWBY, since the two were inserted in one
    // statement.
    swim(1, newby + 1, 1, 62.0);
    // A registration update lists NEWBY since.
    db().execute("UPDATE Swimmers SET Address = '1 Pool Rd', RegYear = '2025' WHERE SwimmerKey = ?1", newby);

    vwMeets window(db());
    auto* grid = child<QTableView>(window, "tdb");
    // This selects Summer, meet 1, the second row by date.
    grid->setCurrentIndex(grid->model()->index(1, 0)); // Summer, meet 1
    MessageBox::setNextAnswer(true);
    child<QPushButton>(window, "Delete")->click();
    const auto shown = MessageBox::takeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(
        shown[0].text.contains(QStringLiteral(", 1 swimmers the import added\n1 swimmers the import added stay")))
        << shown[0].text.toStdString();
    // The kept swimmer is named first name first, "NORA NEWBY".
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("NORA NEWBY"))) << shown[0].text.toStdString();
    EXPECT_EQ(shown[1].kind, MessageBox::Kind::Information);
    EXPECT_TRUE(shown[1].text.contains(QStringLiteral("NORA NEWBY"))) << shown[1].text.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Swimmers WHERE Lastname = 'NEWBY'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Swimmers WHERE Lastname = 'OTHER'"), 0);
}

// Both windows are built first, then the database is changed underneath them.
// DatabaseChanged::announce must make both reload.
TEST_F(MeetWindowsTest, TheMeetsAndMeetTypesWindowsFollowTheDatabase) {
    vwMeets meets(db());
    viewMeetTypes types(db());
    auto* meetRows = child<QTableView>(meets, "tdb")->model();
    auto* typeRows = child<QTableWidget>(types, "TDBGrid1");
    ASSERT_EQ(meetRows->rowCount(), 2);
    const int typesBefore = typeRows->rowCount();
    ASSERT_GT(typesBefore, 0);

    // Another command adds a meet type, a meet and a swim of it, and says so.
    db().execute("INSERT INTO MeetType (MeetTypeName) VALUES ('Time trial')");
    db().execute("INSERT INTO Meets (MeetName, MeetDate, Location, CourseKey, MeetTypeKey) VALUES ('Autumn', "
                 "'2024-10-01', 'Pool', 1, 1)");
    swim(3, 1, 1, 61.0);
    DatabaseChanged::announce(db());
    // Autumn has the latest date, so it lands in the last row, with its one swim counted.
    ASSERT_EQ(meetRows->rowCount(), 3);
    EXPECT_EQ(meetRows->index(2, MeetsModel::MeetName).data().toString(), QStringLiteral("Autumn"));
    EXPECT_EQ(meetRows->index(2, MeetsModel::Swims).data().toInt(), 1);
    ASSERT_EQ(typeRows->rowCount(), typesBefore + 1);
    EXPECT_EQ(typeRows->item(typesBefore, 1)->text(), QStringLiteral("Time trial"));
}

// Row 0 is Spring (key 2). A date that cannot exist and a 31-character name are both refused with
// a warning, and the stored row stays unchanged.
TEST_F(MeetWindowsTest, MeetHeadingsAreEditedInPlaceAndABadDateIsRefused) {
    vwMeets window(db());
    auto* model = child<QTableView>(window, "tdb")->model();
    EXPECT_FALSE(model->setData(model->index(0, 1), QStringLiteral("13/45/2024")));
    EXPECT_TRUE(onlyMessage(MessageBox::Kind::Warning).startsWith(QStringLiteral("Meet date")));
    EXPECT_FALSE(model->setData(model->index(0, 0), QString(31, QLatin1Char('x'))));
    EXPECT_TRUE(onlyMessage(MessageBox::Kind::Warning).startsWith(QStringLiteral("Meet name")));
    EXPECT_EQ(db::asText(db().scalar("SELECT MeetName FROM Meets WHERE MeetKey = 2")), "Spring");

    // Dates are read month first: 03-02-2024 is stored as 2024-03-02 and shown again as it was
    // typed.
    EXPECT_TRUE(model->setData(model->index(0, 1), QStringLiteral("03-02-2024")));
    // The course is chosen by its code; SCM maps to CourseKey 3.
    EXPECT_TRUE(model->setData(model->index(0, 4), QStringLiteral("SCM")));
    EXPECT_EQ(db::asText(db().scalar("SELECT MeetDate FROM Meets WHERE MeetKey = 2")), "2024-03-02");
    EXPECT_EQ(count("SELECT CourseKey FROM Meets WHERE MeetKey = 2"), 3);
    EXPECT_EQ(model->index(0, 1).data().toString(), QStringLiteral("03-02-2024"));
}

// With all boxes empty, each missing field is reported, in order, in one click rather than only
// the first. A date such as February 30 is refused as illegal, and nothing is added.
TEST_F(MeetWindowsTest, AddMeetRunsEveryCheckInOrderAndAddsOnlyWhenAllPass) {
    addMeet dialog(db());
    child<QPushButton>(dialog, "btAddMeet")->click();
    auto said = MessageBox::takeShown();
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[0].text, QStringLiteral("You must enter a meet name"));
    EXPECT_EQ(said[1].text, QStringLiteral("You must enter a meet date"));
    EXPECT_EQ(said[2].text, QStringLiteral("You must enter a meet location"));

    child<QLineEdit>(dialog, "txMeetname")->setText(QStringLiteral("Paper Meet"));
    child<QLineEdit>(dialog, "txMeetdate")->setText(QStringLiteral("02/30/2024"));
    child<QLineEdit>(dialog, "txLocation")->setText(QStringLiteral("Lexington"));
    child<QPushButton>(dialog, "btAddMeet")->click();
    EXPECT_EQ(onlyMessage(MessageBox::Kind::Information), QStringLiteral("Illegal meet date"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Meets"), 2);

    // 03/09/2024 is read month first and stored as 2024-03-09. Radio course(1) stores CourseKey 2,
    // one more than its index.
    child<QLineEdit>(dialog, "txMeetdate")->setText(QStringLiteral("03/09/2024"));
    child<QRadioButton>(dialog, "course(1)")->setChecked(true);
    child<QPushButton>(dialog, "btAddMeet")->click();
    EXPECT_TRUE(MessageBox::takeShown().empty());
    auto added = db().openRecord("SELECT * FROM Meets WHERE MeetName = 'Paper Meet'");
    ASSERT_FALSE(added.eof());
    EXPECT_EQ(added.text("MeetDate"), "2024-03-09");
    EXPECT_EQ(added.integer("CourseKey"), 2);
    EXPECT_EQ(added.integer("MeetTypeKey"), 0); // no meet type chosen
}

// The list shows only the chosen course's swims. The course-2 backstroke is hidden until course(1)
// is clicked, while the new breaststroke is stored with course 1.
TEST_F(MeetWindowsTest, AddeventStoresACheckedTimeAndListsTheCourseChosen) {
    swim(2, 1, 2, 75.0, 2); // a long-course backstroke
    Addevent dialog(db(), 1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Times for ANN SMITH"));
    auto* times = child<QListWidget>(dialog, "timeList");
    EXPECT_EQ(times->count(), 0);

    child<QRadioButton>(dialog, "dist(1)")->setChecked(true);
    // Stroke row 2 is StrokeKey 3, listed as "Breast".
    child<QListWidget>(dialog, "strokeList")->setCurrentRow(2);
    child<QListWidget>(dialog, "meetList")->setCurrentRow(1); // Summer, the second by date
    auto* time = child<QLineEdit>(dialog, "txTime");
    auto* add = child<QPushButton>(dialog, "Addevent");
    // Add stays disabled until a time has been typed.
    EXPECT_FALSE(add->isEnabled());
    time->setFocus();
    time->selectAll();
    QTest::keyClicks(time, QStringLiteral("105.32"));
    ASSERT_TRUE(add->isEnabled());
    add->click();

    auto stored = db().openRecord("SELECT * FROM Events WHERE SwimmerKey = 1 AND StrokeKey = 3");
    ASSERT_FALSE(stored.eof());
    EXPECT_EQ(stored.integer("Distance"), 100);
    EXPECT_EQ(stored.integer("CourseKey"), 1);
    EXPECT_EQ(stored.integer("MeetKey"), 1);
    EXPECT_DOUBLE_EQ(stored.real("SwimTime"), 105.32);
    EXPECT_EQ(stored.integer("SwimType"), 1);
    ASSERT_EQ(times->count(), 1);
    // SwimTime holds minutes times 100 plus seconds, so 105.32 is 1:05.32; a time below 100 such
    // as 75.00 is shown without minutes.
    EXPECT_TRUE(times->item(0)->text().startsWith(QStringLiteral("100\tBreast\t1:05.32\tSummer 07-01-2024")));
    // After a successful add the box is cleared and Add stays enabled, so the next click below
    // tries an empty time.
    EXPECT_TRUE(time->text().isEmpty());
    EXPECT_TRUE(add->isEnabled());

    // An empty box and a seconds part of 60 are refused; nothing is stored.
    add->click();
    EXPECT_FALSE(onlyMessage(MessageBox::Kind::Warning).isEmpty());
    // 175.00 reads as 1 minute 75 seconds, which is refused because the seconds must be under 60.
    time->setText(QStringLiteral("175.00"));
    add->click();
    EXPECT_TRUE(onlyMessage(MessageBox::Kind::Warning).contains(QStringLiteral("60")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Events"), 2);

    child<QRadioButton>(dialog, "course(1)")->click();
    ASSERT_EQ(times->count(), 1);
    EXPECT_TRUE(times->item(0)->text().startsWith(QStringLiteral("100\tBack\t75.00")));

    times->setCurrentRow(0);
    MessageBox::setNextAnswer(true);
    // The confirmation quotes the chosen line. With Yes, the backstroke goes, leaving only the new
    // breaststroke.
    child<QPushButton>(dialog, "remove")->click();
    const auto asked = MessageBox::takeShown();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].text.startsWith(QStringLiteral("Remove evennt\n100\tBack")));
    EXPECT_EQ(times->count(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Events"), 1);
}

// The swims window finds the swimmer by first and last name, and column 2 is the time, edited in
// the same minutes-times-100 form.
TEST_F(MeetWindowsTest, ATimeCorrectedInTheSwimsWindowIsCheckedAndStored) {
    const db::Key key = swim(1, 1, 1, 61.5);
    swmrEvents window(db(), QStringLiteral("ANN"), QStringLiteral("SMITH"));
    auto* model = child<QTableView>(window, "TDBGrid1")->model();
    ASSERT_EQ(model->rowCount(), 1);
    const QModelIndex time = model->index(0, 2);
    EXPECT_EQ(time.data(Qt::EditRole).toString(), QStringLiteral("61.50"));

    // A seconds part of 75 is refused with a warning and nothing is stored.
    EXPECT_FALSE(model->setData(time, QStringLiteral("1:75.00")));
    EXPECT_TRUE(onlyMessage(MessageBox::Kind::Warning).startsWith(QStringLiteral("Time")));
    // "1:01.20" is stored as 101.2, that is 1 minute times 100 plus 1.20.
    EXPECT_TRUE(model->setData(time, QStringLiteral("1:01.20")));
    EXPECT_DOUBLE_EQ(db::asReal(db().scalar("SELECT SwimTime FROM Events WHERE EventKey = ?1", key)), 101.2);
    EXPECT_EQ(time.data().toString(), QStringLiteral("1:01.20"));

    // An empty window has no swimmer to add swims to, and says so.
    swmrEvents empty(db(), QStringLiteral("BEA"), QStringLiteral("JONES"));
    child<QPushButton>(empty, "btAddevent")->click();
    EXPECT_FALSE(onlyMessage(MessageBox::Kind::Information).isEmpty());
}

} // namespace
} // namespace wavelog::gui::test
