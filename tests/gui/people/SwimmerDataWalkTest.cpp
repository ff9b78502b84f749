// The swimmer dialog walked back and forth with edits in between: after every move the boxes show
// what the database holds, and what the dialog writes is what it showed.
#include "gui/GuiFixture.h"
#include "gui/people/SwimmerData.h"
#include "gui/people/SwimmerDetailsModel.h"

#include <QLineEdit>
#include <QToolButton>

namespace wavelog::gui::test {
namespace {

// A box of the dialog, the column it edits, and how the stored value reads back as the box's text.
struct Column {
    const char* box;
    const char* sql;
};

constexpr Column kColumns[] = {
    {"Text1", "Firstname"},
    {"Text2", "Nickname"},
    {"Text3", "Lastname"},
    {"Text5", "Middle"},
    {"Text4", "Address"},
    {"Text6", "Town"},
    {"Text7", "State"},
    {"Text8", "Zip"},
    {"Text10", "Phone"},
    {"Text9", "Sex"},
    {"Text12", "USSID"},
    {"cbirth", "Cbirth"},
    // Stored as yyyy-mm-dd, shown as mm-dd-yyyy.
    {"Text11", "substr(Birthday, 6, 2) || '-' || substr(Birthday, 9, 2) || '-' || substr(Birthday, 1, 4)"},
};

class SwimmerDataWalkTest : public GuiTest {
protected:
    SwimmerDataWalkTest() {
        m_db.openDB(makeDatabase("Results", {"ABC"}, {{"ABC", "ADAMS", "ANN"}, {"ABC", "BAKER", "BEN"}}));
        m_db.execute("UPDATE Swimmers SET Birthday = '2010-01-02', Cbirth = 10210");
    }

    QString box(QWidget& dialog, const char* name) { return child<QLineEdit>(dialog, name)->text(); }
    void type(QWidget& dialog, const char* name, const QString& text) { child<QLineEdit>(dialog, name)->setText(text); }
    void move(QWidget& dialog, const char* button) { child<QToolButton>(dialog, button)->click(); }

    QString stored(const char* column, db::Key key) {
        return QString::fromStdString(
            db::asText(m_db.scalar(std::string("SELECT ") + column + " FROM Swimmers WHERE SwimmerKey = ?1", key)));
    }

    // Every box of the dialog against the swimmer's stored row.
    void expectShownIsStored(QWidget& dialog, db::Key key, const char* when) {
        for (const auto& c : kColumns)
            EXPECT_EQ(box(dialog, c.box), stored(c.sql, key)) << c.box << " " << when;
    }

    db::dBase m_db;
};

TEST_F(SwimmerDataWalkTest, EveryMoveShowsTheStoredRowAndWritesBackOnlyWhatWasShown) {
    SwimmerData dialog(m_db, "ABC", "ADAMS, ANN");
    dialog.show();
    const db::Key adams = dialog.model().row(0).swimmerKey;
    expectShownIsStored(dialog, adams, "at start");

    // A new birthday: the birth code follows it, and the dialog shows the code stored.
    type(dialog, "Text11", "3/4/2011");
    move(dialog, "Data1Next");
    EXPECT_EQ(stored("Birthday", adams), "2011-03-04");
    EXPECT_EQ(stored("Cbirth", adams), "30411");
    move(dialog, "Data1Previous");
    EXPECT_EQ(box(dialog, "Text11"), "03-04-2011");
    EXPECT_EQ(box(dialog, "cbirth"), "30411");
    expectShownIsStored(dialog, adams, "after the birthday");

    // Another field changed after coming back: the code shown (the new one) is what is written.
    type(dialog, "Text8", "02421");
    move(dialog, "Data1Next");
    EXPECT_EQ(stored("Zip", adams), "02421");
    EXPECT_EQ(stored("Birthday", adams), "2011-03-04");
    EXPECT_EQ(stored("Cbirth", adams), "30411") << "no stale birth code written back";

    // Every column typed, then walked away from and back to twice.
    move(dialog, "Data1Previous");
    const struct {
        const char* box;
        const char* typed;
    } edits[] = {{"Text1", "Annie"},      {"Text2", "Nan"},       {"Text3", "Adams-Lee"}, {"Text5", "Q"},
                 {"Text4", "1 Pool Rd"},  {"Text6", "Lexington"}, {"Text7", "MA"},        {"Text8", "02420"},
                 {"Text10", "555-0100"},  {"Text9", "F"},         {"Text12", "AB12CD"},   {"cbirth", "120511"},
                 {"Text11", "12-05-2011"}};
    for (const auto& e : edits)
        type(dialog, e.box, e.typed);
    move(dialog, "Data1Next");
    for (int pass = 0; pass < 2; ++pass) {
        move(dialog, "Data1Previous");
        for (const auto& e : edits)
            EXPECT_EQ(box(dialog, e.box), e.typed) << e.box << " pass " << pass;
        expectShownIsStored(dialog, adams, "after every column typed");
        move(dialog, "Data1Next");
    }
    EXPECT_TRUE(dialog.close());
    for (const auto& e : edits) {
        for (const auto& c : kColumns) {
            if (std::string(c.box) == e.box) {
                EXPECT_EQ(stored(c.sql, adams), e.typed) << c.box;
            }
        }
    }
}

} // namespace
} // namespace wavelog::gui::test
