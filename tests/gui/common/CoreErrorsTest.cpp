// One message for a failure of the core; a database held by another program can be tried again.
#include "gui/common/CoreErrors.h"

#include "db/DbBusy.h"
#include "db/DbError.h"
#include "db/dBase.h"
#include "gui/GuiFixture.h"

#include <stdexcept>

namespace wavelog::gui::test {
namespace {

class CoreErrorsTest : public GuiTest {};

TEST_F(CoreErrorsTest, AFailureIsOneMessageNamedByTheCommand) {
    EXPECT_FALSE(runGuarded(nullptr, QStringLiteral("Update Clubs"),
                            [] { throw std::runtime_error("/uss/Club3.dbf: row 4: no club code"); }));
    const auto shown = MessageBox::takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Update Clubs"));
    EXPECT_EQ(shown[0].text, QStringLiteral("/uss/Club3.dbf: row 4: no club code"));
}

// A database error does not know its file: a job on a session names the session's file, as the
// command line's error line does; every other failure names its own file and is shown as it is.
TEST_F(CoreErrorsTest, ADatabaseErrorIsNamedByTheSessionsFile) {
    const std::string file = makeDatabase("Results", {});
    db::dBase session;
    ASSERT_TRUE(session.openDB(file));
    const QString named = QString::fromStdString(file);
    struct Case {
        std::function<void()> job;
        QString shownWithSession;
        QString shownWithout;
    };
    for (const Case& c : {Case{[] { throw db::DbError("ClubCode: the value is too long"); },
                               named + QStringLiteral(": ClubCode: the value is too long"),
                               QStringLiteral("ClubCode: the value is too long")},
                          Case{[] { throw std::runtime_error("/uss/Club3.dbf: row 4: no club code"); },
                               QStringLiteral("/uss/Club3.dbf: row 4: no club code"),
                               QStringLiteral("/uss/Club3.dbf: row 4: no club code")}}) {
        EXPECT_FALSE(runGuarded(nullptr, session, QStringLiteral("Teams"), c.job));
        EXPECT_EQ(onlyMessage(MessageBox::Kind::Warning), c.shownWithSession);
        EXPECT_FALSE(runGuarded(nullptr, QStringLiteral("Teams"), c.job));
        EXPECT_EQ(onlyMessage(MessageBox::Kind::Warning), c.shownWithout);
    }
    // A failure text of the caller's own (an import's, say) takes the place of both.
    EXPECT_FALSE(runGuarded(
        nullptr, QStringLiteral("Import"), [] { throw db::DbError("disk full"); },
        [](const std::exception& e) { return std::string("nothing was imported: ") + e.what(); }));
    EXPECT_EQ(onlyMessage(MessageBox::Kind::Warning), QStringLiteral("nothing was imported: disk full"));
}

TEST_F(CoreErrorsTest, ABusyDatabaseIsTriedAgainOnlyOnYes) {
    int runs = 0;
    const auto busyOnce = [&runs] {
        if (++runs == 1)
            throw db::DbBusy("/d/Swimdata.mdb");
    };
    MessageBox::setNextAnswer(true);
    EXPECT_TRUE(runGuarded(nullptr, QStringLiteral("Compact database"), busyOnce));
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(onlyMessage(MessageBox::Kind::Question).startsWith(QStringLiteral("/d/Swimdata.mdb: ")));

    runs = 0;
    MessageBox::setNextAnswer(false);
    EXPECT_FALSE(runGuarded(nullptr, QStringLiteral("Compact database"), busyOnce));
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace wavelog::gui::test
