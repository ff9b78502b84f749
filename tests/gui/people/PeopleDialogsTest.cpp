// The swimmer, team and search dialogs, opened from the main window's View menu: what they show,
// what they store, and what they refuse.
#include "gui/GuiFixture.h"
#include "gui/people/SwimmerData.h"
#include "gui/people/SwimmerDetailsModel.h"
#include "gui/people/editTeams.h"
#include "gui/people/swmrSearch.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace wavelog::gui::test {
namespace {

// Clubs ABC and XYZ with six swimmers: SMITH, JOHN is in both clubs, and ABC holds four swimmers.
// SMITH-JONES, ANN gives the searches a name with a hyphen.
class PeopleDialogsTest : public GuiTest {
protected:
    PeopleDialogsTest() {
        makeDatabase("Results", {"ABC", "XYZ"},
                     {{"ABC", "SMITH", "MARY"},
                      {"ABC", "ADAMS", "ANN"},
                      {"ABC", "SMITH", "JOHN"},
                      {"XYZ", "SMITH", "JOHN"},
                      {"XYZ", "JONES", "BEA"},
                      {"ABC", "SMITH-JONES", "ANN"}});
        pointSettingsAt("Results");
        m_window = openWindow();
    }

    // The main window's own connection, so dialogs built in a test and the checks on the database
    // share one session.
    db::dBase& db() { return m_window->session(); }

    // stored binds key as ?1 and returns one text value; count runs a query with no parameters and
    // returns one integer.
    std::string stored(const char* sql, db::Key key) { return db::asText(db().scalar(sql, key)); }
    std::int64_t count(const char* sql) { return db::asInt(db().scalar(sql)); }

    // Sets the text at once, with no key events, unlike the QTest::keyClicks calls in the search
    // test.
    static void type(QWidget& dialog, const char* box, const QString& text) {
        auto* edit = child<QLineEdit>(dialog, box);
        ASSERT_NE(edit, nullptr);
        edit->setText(text);
    }
    static QString text(QWidget& dialog, const char* box) { return child<QLineEdit>(dialog, box)->text(); }
    static void click(QWidget& dialog, const char* button) { child<QAbstractButton>(dialog, button)->click(); }

    // Runs a modal dialog's menu command; `work` runs once the dialog is up and must close it.
    template <typename Dialog> void runModal(const char* action, std::function<void(Dialog&)> work) {
        // trigger() blocks while the modal dialog runs its own event loop. So the zero-delay timer
        // is queued first and runs inside that loop, and ran records that it found the dialog.
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ran = true;
            work(*dialog);
            // Rejecting a dialog that work left open lets exec(), and so trigger(), return;
            // otherwise the test would wait on the open dialog.
            if (dialog->isVisible())
                dialog->reject();
        });
        trigger(*m_window, action);
        // Fails, naming the action, when the timer found no modal dialog of type Dialog, since ran
        // is set only after that check passes.
        EXPECT_TRUE(ran) << action;
    }

    std::unique_ptr<Menu> m_window;
};

TEST_F(PeopleDialogsTest, SwimmerDetailsOpensTheChosenClubAtTheChosenSwimmer) {
    m_window->setClub("ABC");
    auto* swimmers = child<QListWidget>(*m_window, "Swmrlist");
    const auto found = swimmers->findItems("SMITH, JOHN", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    swimmers->setCurrentItem(found.front());
    // Opens a non-modal SwimmerData child of the main window on the chosen swimmer; Text1 holds
    // the first name and Text3 the last.
    trigger(*m_window, "mnuswimmer_details");

    auto* dialog = m_window->findChild<SwimmerData*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Swimmer Data");
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(text(*dialog, "Text1"), "JOHN");
    EXPECT_EQ(text(*dialog, "Text3"), "SMITH");
    EXPECT_EQ(dialog->model().rowCount(), 4) << "the swimmers of ABC only";
    EXPECT_EQ(dialog->model().row(dialog->currentRow()).clubCode, "ABC");
    EXPECT_EQ(child<QListWidget>(*dialog, "lsClubs")->currentItem()->text(), "ABC");
    // Save Swimmer stays disabled until Add Swimmer starts a new row, as the next test shows.
    EXPECT_FALSE(child<QPushButton>(*dialog, "saveSwim")->isEnabled());
    dialog->close();

    // With no club chosen the command does nothing.
    m_window->setClub("NONE");
    trigger(*m_window, "mnuswimmer_details");
    // The dialog closed above is still a child of the main window, so a count of 1 means no second
    // dialog opened for club NONE.
    EXPECT_EQ(m_window->findChildren<SwimmerData*>().size(), 1) << "only the one closed above";
}

TEST_F(PeopleDialogsTest, SwimmerAddedToAnotherClubIsStoredThereAndLeavesTheList) {
    // Built directly with an empty name, the dialog opens on ADAMS, the first of ABC's swimmers.
    SwimmerData dialog(db(), "ABC", "");
    EXPECT_EQ(text(dialog, "Text3"), "ADAMS") << "the first swimmer when no name is given";
    click(dialog, "AddSwim");
    EXPECT_TRUE(child<QPushButton>(dialog, "saveSwim")->isEnabled());
    EXPECT_EQ(text(dialog, "Text3"), "");
    type(dialog, "Text3", "Doe");
    type(dialog, "Text1", "Jane");
    // The birthday typed as 3/1/2012 is expected in the database as 2012-03-01, month first.
    type(dialog, "Text11", "3/1/2012");

    // No club chosen: nothing is stored, the typed text stays.
    child<QListWidget>(dialog, "lsClubs")->setCurrentRow(-1);
    click(dialog, "saveSwim");
    EXPECT_TRUE(onlyMessage(MessageBox::Kind::Warning).contains("club"));
    EXPECT_EQ(text(dialog, "Text3"), "Doe");
    // Still the six swimmers of the fixture.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Swimmers"), 6);

    // The new swimmer goes to a club other than the ABC whose swimmers the dialog lists.
    child<QListWidget>(dialog, "lsClubs")->setCurrentRow(1); // XYZ
    click(dialog, "saveSwim");
    EXPECT_TRUE(MessageBox::takeShown().empty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Swimmers s JOIN Clubs c ON c.ClubKey = s.ClubKey "
                    "WHERE c.ClubCode = 'XYZ' AND s.Lastname = 'Doe' AND s.Firstname = 'Jane' "
                    "AND s.Birthday = '2012-03-01' AND s.RegStatus = 1"),
              1);
    EXPECT_EQ(dialog.model().rowCount(), 4) << "read again: only the swimmers of ABC";

    // Save Swimmer again, with nothing added, stores nothing and reads the rows again.
    click(dialog, "saveSwim");
    // Still seven: the second save inserted no second Jane Doe.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Swimmers"), 7);
    EXPECT_EQ(dialog.model().rowCount(), 4);
}

TEST_F(PeopleDialogsTest, AChangedSwimmerIsStoredWhenTheNavigatorMovesOrTheWindowCloses) {
    SwimmerData dialog(db(), "ABC", "ADAMS, ANN");
    dialog.show();
    const db::Key adams = dialog.model().row(0).swimmerKey;
    type(dialog, "Text6", "Lexington");
    // Moving with the navigator stores the changed Town of the row being left before moving to row
    // 1.
    click(dialog, "Data1Next");
    EXPECT_EQ(stored("SELECT Town FROM Swimmers WHERE SwimmerKey = ?1", adams), "Lexington");
    EXPECT_EQ(dialog.currentRow(), 1);

    const db::Key second = dialog.model().row(1).swimmerKey;
    type(dialog, "Text2", "Molly");
    // Closing stores the pending Nickname change and asks nothing, so close() returns true.
    EXPECT_TRUE(dialog.close());
    EXPECT_EQ(stored("SELECT Nickname FROM Swimmers WHERE SwimmerKey = ?1", second), "Molly");
    EXPECT_TRUE(MessageBox::takeShown().empty());
}

TEST_F(PeopleDialogsTest, AnEditOfASwimmerAnotherProgramDeletedIsToldWithWhatWasTyped) {
    SwimmerData dialog(db(), "ABC", "ADAMS, ANN");
    dialog.show();
    const db::Key adams = dialog.model().row(0).swimmerKey;
    type(dialog, "Text6", "Lexington");
    {
        // Another program (a meet deletion from the command line) removes the swimmer meanwhile.
        db::dBase other;
        // A second connection to the same file deletes the swimmer; its scope ends before the
        // dialog tries to store anything.
        ASSERT_TRUE(other.openDB(db().getPath()));
        other.execute("DELETE FROM Swimmers WHERE SwimmerKey = ?1", adams);
    }
    // Storing the edit now fails because the row is gone. The warning repeats the typed values,
    // and the dialog stays on row 0.
    click(dialog, "Data1Next");
    const QString told = onlyMessage(MessageBox::Kind::Warning);
    EXPECT_TRUE(told.contains("no longer in the database")) << told.toStdString();
    EXPECT_TRUE(told.contains("Town: Lexington")) << told.toStdString();
    EXPECT_EQ(dialog.currentRow(), 0) << "the typed text stays on screen";
    EXPECT_EQ(text(dialog, "Text6"), "Lexington");

    // Closing asks; No keeps the window and the text.
    MessageBox::setNextAnswer(false);
    EXPECT_FALSE(dialog.close());
    const auto asked = MessageBox::takeShown();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked.front().text.contains("Town: Lexington"));
    MessageBox::setNextAnswer(true);
    // Yes closes without storing. Five swimmers remain: the six of the fixture less the deleted
    // one.
    EXPECT_TRUE(dialog.close());
    MessageBox::takeShown();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Swimmers"), 5);
}

TEST_F(PeopleDialogsTest, RefusedSwimmerValuesNameTheFieldStoreNothingAndKeepTheText) {
    struct Case {
        const char* box;
        QString typed;
        QString field;
    };
    // The refused values are a 16-letter first name, 30 February, a two-letter sex and a birth
    // code of 7-4-90.
    const Case cases[] = {
        {"Text1", "ABCDEFGHIJKLMNOP", "Legal First name"},
        {"Text11", "02-30-2010", "Birthday"},
        {"Text9", "MF", "Sex"},
        {"cbirth", "7-4-90", "Birth code"},
    };
    // Each case uses a fresh dialog on ADAMS, ANN; the valid Town typed first shows that one
    // refused field keeps the whole row from being stored.
    for (const auto& c : cases) {
        SwimmerData dialog(db(), "ABC", "ADAMS, ANN");
        dialog.show();
        type(dialog, "Text6", "Lexington");
        type(dialog, c.box, c.typed);
        click(dialog, "Data1Next");
        // Each warning begins with the field's label followed by a space.
        EXPECT_TRUE(onlyMessage(MessageBox::Kind::Warning).startsWith(c.field + " ")) << c.box;
        EXPECT_EQ(dialog.currentRow(), 0) << c.box;
        EXPECT_EQ(text(dialog, c.box), c.typed);
        // No swimmer of the fixture has a Town, so a count of 0 means the Town typed alongside the
        // refused value was not stored.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Swimmers WHERE Town IS NOT NULL"), 0) << c.box;

        // Closing asks whether to close without storing; No keeps the window and the text.
        MessageBox::setNextAnswer(false);
        EXPECT_FALSE(dialog.close());
        EXPECT_EQ(MessageBox::takeShown().front().kind, MessageBox::Kind::Question);
        EXPECT_EQ(text(dialog, c.box), c.typed);
        MessageBox::setNextAnswer(true);
        EXPECT_TRUE(dialog.close());
        MessageBox::takeShown();
        EXPECT_EQ(count("SELECT COUNT(*) FROM Swimmers WHERE Town IS NOT NULL"), 0) << c.box;
    }
}

TEST_F(PeopleDialogsTest, NewTeamSavedTwiceIsOneClubChangedByTheSecondSave) {
    // The first save adds club QQQ and the second updates that same club, so only one club with
    // coach Lee results.
    runModal<editTeams>("mnuViewTeams", [&](editTeams& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Enter or edit team information");
        EXPECT_EQ(entries(child<QListWidget>(dialog, "lsTeams")), (QStringList{"ABC", "XYZ"}));
        click(dialog, "NewTeam");
        type(dialog, "txInitials", "QQQ");
        type(dialog, "txCoach", "Pat");
        click(dialog, "Save");
        type(dialog, "txCoach", "Lee");
        click(dialog, "Save");
        EXPECT_EQ(entries(child<QListWidget>(dialog, "lsTeams")), (QStringList{"ABC", "XYZ"})) << "not read again";
        click(dialog, "Cancel");
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM Clubs WHERE ClubCode = 'QQQ' AND ClubCoach = 'Lee'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Clubs"), 3);
    // The main window's club list is read again after the dialog closes, and it lists QQQ between
    // ABC and XYZ.
    EXPECT_EQ(entries(child<QListWidget>(*m_window, "ClubList")), (QStringList{"ABC", "QQQ", "XYZ"}));
}

TEST_F(PeopleDialogsTest, AChosenTeamShowsItsTextsAndStoresAChangedCoach) {
    editTeams dialog(db());
    // With no club chosen in lsTeams, Save stores nothing and shows no message.
    click(dialog, "Save"); // no club chosen yet: nothing happens
    child<QListWidget>(dialog, "lsTeams")->setCurrentRow(1);
    EXPECT_EQ(text(dialog, "txInitials"), "XYZ");
    EXPECT_EQ(text(dialog, "txTeamname"), "XYZ SWIM CLUB");
    EXPECT_EQ(text(dialog, "txCoach"), "");
    type(dialog, "txCoach", "Sam Jones");
    click(dialog, "Save");
    // The coach is read back from ClubKey 2, the key the test expects for XYZ.
    EXPECT_EQ(stored("SELECT ClubCoach FROM Clubs WHERE ClubKey = ?1", 2), "Sam Jones");

    // Unsaved changes are lost when another team is chosen.
    type(dialog, "txCoach", "Nobody");
    // Choosing ABC throws away the unsaved coach without a question; the stored coach of XYZ stays
    // Sam Jones.
    child<QListWidget>(dialog, "lsTeams")->setCurrentRow(0);
    EXPECT_EQ(stored("SELECT ClubCoach FROM Clubs WHERE ClubKey = ?1", 2), "Sam Jones");
    EXPECT_TRUE(MessageBox::takeShown().empty());
}

TEST_F(PeopleDialogsTest, RefusedTeamValuesNameTheFieldStoreNothingAndKeepTheText) {
    struct Case {
        bool adding;
        const char* box;
        QString typed;
        QString field;
    };
    // The cases are an existing code typed for a new club, another club's code given to ABC, a
    // seven-letter code and a three-letter state.
    const Case cases[] = {
        {true, "txInitials", "xyz", "Initials"}, // another club's code, whatever the letter case
        {false, "txInitials", "XYZ", "Initials"},
        {true, "txInitials", "ABCDEFG", "Initials"},
        {false, "txState", "KYY", "State/Prov"},
    };
    for (const auto& c : cases) {
        editTeams dialog(db());
        if (c.adding) {
            click(dialog, "NewTeam");
            type(dialog, "txInitials", "NEW");
        } else {
            child<QListWidget>(dialog, "lsTeams")->setCurrentRow(0); // ABC
        }
        // The coach is changed in every case. So a count of 0 clubs with a coach shows that
        // nothing of the club was stored, and a count of 2 clubs shows none was added.
        type(dialog, "txCoach", "Changed");
        type(dialog, c.box, c.typed);
        click(dialog, "Save");
        EXPECT_TRUE(onlyMessage(MessageBox::Kind::Warning).startsWith(c.field + " ")) << c.box;
        EXPECT_EQ(text(dialog, c.box), c.typed);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Clubs"), 2);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Clubs WHERE ClubCoach IS NOT NULL"), 0);
    }

    // A blank code saves nothing and says nothing.
    editTeams dialog(db());
    click(dialog, "NewTeam");
    type(dialog, "txInitials", "  ");
    click(dialog, "Save");
    EXPECT_TRUE(MessageBox::takeShown().empty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Clubs"), 2);
}

TEST_F(PeopleDialogsTest, SearchesAddTheirLinesAndCloseShowsTheChosenClub) {
    // XYZ is chosen in the main window so that closing the search on an ABC swimmer visibly moves
    // it to ABC.
    m_window->setClub("XYZ");
    runModal<swmrSearch>("mnusearch", [&](swmrSearch& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Search for a swimmer");
        auto* search = child<QPushButton>(dialog, "Search");
        EXPECT_FALSE(search->isEnabled());
        // Search is enabled only once text is typed; the lower-case "sm" still finds the
        // upper-case SMITHs.
        QTest::keyClicks(child<QLineEdit>(dialog, "txLastname"), "sm");
        EXPECT_TRUE(search->isEnabled());
        search->click();
        type(dialog, "txLastname", "JO");
        // The second search adds JONES, BEA below the four lines of the first instead of replacing
        // them.
        search->click();
        auto* list = child<QListWidget>(dialog, "swmrList");
        EXPECT_EQ(entries(list), (QStringList{"SMITH, MARY - ABC", "SMITH, JOHN - ABC", "SMITH, JOHN - XYZ",
                                              "SMITH-JONES, ANN - ABC", "JONES, BEA - XYZ"}));
        // Row 3 is SMITH-JONES, ANN of ABC.
        list->setCurrentRow(3);
        click(dialog, "Closeit");
    });
    // Close, with a line chosen, makes that line's club current in the main window and selects its
    // swimmer there.
    EXPECT_EQ(child<QListWidget>(*m_window, "ClubList")->currentItem()->text(), "ABC");
    ASSERT_NE(child<QListWidget>(*m_window, "Swmrlist")->currentItem(), nullptr);
    EXPECT_EQ(child<QListWidget>(*m_window, "Swmrlist")->currentItem()->text(), "SMITH-JONES, ANN")
        << "the swimmer found is the one chosen";

    // Clear empties the list and the box.
    runModal<swmrSearch>("mnusearch", [&](swmrSearch& dialog) {
        QTest::keyClicks(child<QLineEdit>(dialog, "txLastname"), "SM");
        click(dialog, "Search");
        EXPECT_FALSE(entries(child<QListWidget>(dialog, "swmrList")).isEmpty());
        click(dialog, "Clear");
        EXPECT_TRUE(entries(child<QListWidget>(dialog, "swmrList")).isEmpty());
        EXPECT_TRUE(text(dialog, "txLastname").isEmpty());
        click(dialog, "Closeit");
    });

    // Close with no line chosen leaves the main window's club as it is.
    runModal<swmrSearch>("mnusearch", [&](swmrSearch& dialog) { click(dialog, "Closeit"); });
    // Still ABC from the first search, not the XYZ chosen before it.
    EXPECT_EQ(child<QListWidget>(*m_window, "ClubList")->currentItem()->text(), "ABC");
}

} // namespace
} // namespace wavelog::gui::test
