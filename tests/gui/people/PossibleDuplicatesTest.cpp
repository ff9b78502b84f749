// The "Possible duplicates" window on a small district: the pairs, both swimmers side by side, a merge
// after its question, Not a duplicate, and the merge taken back; driven by keys where a user would.
#include "gui/people/PossibleDuplicates.h"

#include "gui/GuiFixture.h"
#include "gui/common/DatabaseChanged.h"
#include "gui/people/MergeWith.h"
#include "gui/people/SwimmerData.h"
#include "people/SwimmerMerge.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace wavelog::gui::test {
namespace {

// Clubs BLU and UN, two meets and four swimmers. Keys 1 and 2 are the registered DUNBY, CALETTE of
// BLU and her copy in UN. Keys 3 and 4 are ROSS, ELIZABETH and ROSS, BETH of BLU, with one
// birthday. The copy, BETH and ELIZABETH each have one swim, and the two Rosses swam at different
// meets.
class PossibleDuplicatesTest : public GuiTest {
protected:
    PossibleDuplicatesTest() {
        makeDatabase("Results", {"BLU", "UN"});
        pointSettingsAt("Results");
        m_window = openWindow();
        db().executeScript(
            "INSERT INTO Meets (MeetName, MeetDate, CourseKey) VALUES ('Spring', '2022-04-01', 1), ('Summer', "
            "'2022-07-01', 1);\n"
            "INSERT INTO Swimmers (Lastname, Firstname, Name, ClubKey, Sex, Birthday, USSID) VALUES "
            "('DUNBY', 'CALETTE', 'DUNBY, CALETTE', 1, 'F', '2010-03-04', '030410CALDUNB'),"
            "('Dunby', 'Calette', 'Dunby, Calette', 2, 'F', '2010-03-04', NULL),"
            "('ROSS', 'ELIZABETH', 'ROSS, ELIZABETH', 1, 'F', '2011-01-02', NULL),"
            "('ROSS', 'BETH', 'ROSS, BETH', 1, 'F', '2011-01-02', NULL);\n"
            "INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, ClubKey, SwimTime, "
            "SplitEventKey) VALUES (1, 50, 1, 2, 1, 2, 30.25, 0), (1, 100, 1, 4, 1, 1, 70.0, 0), "
            "(1, 100, 1, 3, 2, 1, 71.0, 0);");
        // The command opens the window non-modally as a child of the main window, so it is found
        // here; if it is missing, each test's first check fails.
        trigger(*m_window, "mnuDuplicates");
        m_dialog = m_window->findChild<PossibleDuplicates*>();
    }

    db::dBase& db() { return m_window->session(); }
    long count(const std::string& sql) { return static_cast<long>(db::asInt(db().scalar(sql))); }
    QTableView* grid(const char* name) { return child<QTableView>(*m_dialog, name); }
    QPushButton* button(const char* name) { return child<QPushButton>(*m_dialog, name); }
    QString label(const char* name) { return child<QLabel>(*m_dialog, name)->text(); }

    std::unique_ptr<Menu> m_window;
    PossibleDuplicates* m_dialog = nullptr;
};

TEST_F(PossibleDuplicatesTest, ShowsThePairsSideBySideAndMergesAfterTheQuestion) {
    ASSERT_NE(m_dialog, nullptr);
    EXPECT_EQ(m_dialog->windowTitle(), "Possible duplicates");
    QTableView* pairs = grid("PairList");
    // Two pairs: the Dunbys and the Rosses.
    ASSERT_EQ(pairs->model()->rowCount(), 2);
    EXPECT_EQ(label("PairCount"), "2 pairs");
    // The registered row is suggested to keep; its unattached copy holds the swim.
    EXPECT_TRUE(label("KeepSwimmer").contains("DUNBY, CALETTE (key 1)")) << label("KeepSwimmer").toStdString();
    EXPECT_TRUE(label("OtherSwimmer").contains("Dunby, Calette (key 2)"));
    EXPECT_EQ(grid("KeepSwims")->model()->rowCount(), 0);
    EXPECT_EQ(grid("OtherSwims")->model()->rowCount(), 1);
    EXPECT_EQ(grid("OtherSwims")->model()->index(0, 2).data().toString(), "30.25");

    // Enter on the chosen pair asks; No changes nothing.
    pairs->setFocus();
    MessageBox::setNextAnswer(false);
    // Return on the focused pair list merges the chosen pair, after a question.
    QTest::keyClick(pairs, Qt::Key_Return);
    auto shown = MessageBox::takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Merge swimmers?");
    // The details count what moves to the kept swimmer: swimmer 2's single swim.
    EXPECT_TRUE(shown[0].details.contains("1 swim, 0 splits, 0 lead-offs, 0 relay legs"))
        << shown[0].details.toStdString();
    EXPECT_EQ(count("SELECT count(*) FROM Swimmers"), 4);

    MessageBox::setNextAnswer(true);
    button("Merge")->click();
    MessageBox::takeShown();
    // Swimmer 2 is gone and her swim now belongs to swimmer 1; one pair is left, and the merge is
    // listed once.
    EXPECT_EQ(count("SELECT count(*) FROM Swimmers WHERE SwimmerKey = 2"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM Events WHERE SwimmerKey = 1"), 1);
    EXPECT_EQ(pairs->model()->rowCount(), 1);
    EXPECT_EQ(grid("MergeList")->model()->rowCount(), 1);

    // The user knows the Rosses are two people.
    EXPECT_TRUE(label("KeepSwimmer").contains("ROSS, ELIZABETH"));
    button("NotDuplicate")->click();
    // Not a duplicate drops the Ross pair and records it in the NotDuplicate table; with no pair
    // left, Merge is disabled.
    EXPECT_EQ(pairs->model()->rowCount(), 0);
    EXPECT_FALSE(button("Merge")->isEnabled());
    EXPECT_EQ(count("SELECT count(*) FROM NotDuplicate"), 1);

    MessageBox::setNextAnswer(true);
    button("UndoMerge")->click();
    shown = MessageBox::takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Undo merge?");
    // Undo puts swimmer 2's swim back under key 2 and empties the merge list.
    EXPECT_EQ(count("SELECT count(*) FROM Events WHERE SwimmerKey = 2"), 1);
    EXPECT_EQ(grid("MergeList")->model()->rowCount(), 0);
    EXPECT_EQ(pairs->model()->rowCount(), 1); // the Dunbys again, the Rosses never
    EXPECT_FALSE(button("UndoMerge")->isEnabled());
}

TEST_F(PossibleDuplicatesTest, FollowsTheDatabaseKeepingThePairChosen) {
    ASSERT_NE(m_dialog, nullptr);
    QTableView* pairs = grid("PairList");
    ASSERT_EQ(pairs->model()->rowCount(), 2);
    // Row 1 is the Ross pair, and SwapKeep makes BETH the one to keep.
    pairs->setCurrentIndex(pairs->model()->index(1, 0)); // the Rosses
    button("SwapKeep")->click();                         // keeping BETH
    ASSERT_TRUE(label("KeepSwimmer").contains("ROSS, BETH")) << label("KeepSwimmer").toStdString();

    // The Dunbys merged by another window of the program (the swimmer dialog's Merge with...).
    people::SwimmerMerge(db()).merge(1, 2);
    // The merge is done outside the window, and announce makes the window read the database again.
    // It keeps the Ross pair chosen, now at row 0, with BETH still the one kept.
    DatabaseChanged::announce(db());
    ASSERT_EQ(pairs->model()->rowCount(), 1);
    EXPECT_EQ(label("PairCount"), "1 pairs");
    EXPECT_EQ(grid("MergeList")->model()->rowCount(), 1);
    EXPECT_TRUE(button("UndoMerge")->isEnabled());
    EXPECT_EQ(pairs->currentIndex().row(), 0);
    EXPECT_TRUE(label("KeepSwimmer").contains("ROSS, BETH")) << label("KeepSwimmer").toStdString();

    // Its own merge reads its lists again: no pair is left.
    MessageBox::setNextAnswer(true);
    button("Merge")->click();
    MessageBox::takeShown();
    EXPECT_EQ(pairs->model()->rowCount(), 0);
    // The window's own merge keeps BETH, so ELIZABETH's key 3 is removed and the merge list grows
    // to two.
    EXPECT_EQ(count("SELECT count(*) FROM Swimmers WHERE SwimmerKey = 3"), 0); // ELIZABETH merged into BETH
    EXPECT_EQ(grid("MergeList")->model()->rowCount(), 2);
}

TEST_F(PossibleDuplicatesTest, KeepTheOtherSwapsAndARefusalIsShown) {
    ASSERT_NE(m_dialog, nullptr);
    // SwapKeep on the first pair keeps the unregistered copy, key 2, whose swim then shows under
    // KeepSwims.
    button("SwapKeep")->click();
    EXPECT_TRUE(label("KeepSwimmer").contains("Dunby, Calette (key 2)"));
    EXPECT_EQ(grid("KeepSwims")->model()->rowCount(), 1);

    // Both Rosses swam the 100 Free of Spring.
    db().execute("UPDATE Events SET MeetKey = 1 WHERE SwimmerKey = 3");
    // mergeSwimmers refuses the clash and returns false; it warns, naming the event, and deletes
    // no swimmer.
    EXPECT_FALSE(m_dialog->mergeSwimmers(3, 4));
    const QString refusal = onlyMessage(MessageBox::Kind::Warning);
    EXPECT_TRUE(refusal.contains("both swam the 100 Free of Spring")) << refusal.toStdString();
    EXPECT_EQ(count("SELECT count(*) FROM Swimmers"), 4);
}

TEST_F(PossibleDuplicatesTest, SwimmerDialogMergesAChosenSwimmerIntoTheOneShown) {
    // The dialog is opened on ELIZABETH, key 3.
    SwimmerData dialog(db(), QStringLiteral("BLU"), QStringLiteral("ROSS, ELIZABETH"));
    QStringList offered;
    // The chooser lists the other Rosses (never the one shown), typed on by keys, chosen by Enter.
    QTimer::singleShot(0, [&] {
        // Runs inside the modal chooser's event loop, the timer having been queued before the
        // click that opens it.
        auto* chooser = qobject_cast<MergeWith*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        auto* candidates = child<QListWidget>(*chooser, "Candidates");
        offered = entries(candidates);
        auto* lastName = child<QLineEdit>(*chooser, "txLastname");
        lastName->setFocus();
        // Backspace edits the last-name box by a key press, as a user would.
        QTest::keyClick(lastName, Qt::Key_Backspace);
        EXPECT_EQ(candidates->count(), offered.size()); // ROS still begins ROSS
        QTest::keyClick(chooser, Qt::Key_Return);
    });
    MessageBox::setNextAnswer(true);
    child<QPushButton>(dialog, "btMergeWith")->click();
    // The only candidate is BETH, with her club and her birthday 2011-01-02 shown month first.
    EXPECT_EQ(offered, QStringList{"ROSS, BETH - BLU, born 01-02-2011"});
    const auto shown = MessageBox::takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.startsWith("Merge ROSS, BETH")) << shown[0].text.toStdString();
    // BETH, key 4, is merged into ELIZABETH, key 3, who now holds both swims and BETH's first name
    // as Nickname; the SQL comparison reads 1 when true.
    EXPECT_EQ(count("SELECT count(*) FROM Swimmers WHERE SwimmerKey = 4"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM Events WHERE SwimmerKey = 3"), 2);
    EXPECT_EQ(count("SELECT Nickname = 'BETH' FROM Swimmers WHERE SwimmerKey = 3"), 1);
}

} // namespace
} // namespace wavelog::gui::test
