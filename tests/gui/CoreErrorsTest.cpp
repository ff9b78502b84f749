// One message for a failure of the core; a database held by another program can be tried again.
#include "gui/common/CoreErrors.h"

#include "db/DbBusy.h"
#include "gui/GuiFixture.h"

#include <stdexcept>

namespace wavelog::gui::test {
namespace {

class CoreErrorsTest : public GuiTest {};

// runGuarded catches the action's exception and returns false. It shows one message titled with
// the command, whose text is the exception's own message.
TEST_F(CoreErrorsTest, AFailureIsOneMessageNamedByTheCommand) {
    EXPECT_FALSE(runGuarded(nullptr, QStringLiteral("Update Clubs"),
                            [] { throw std::runtime_error("/uss/Club3.dbf: row 4: no club code"); }));
    const auto shown = MessageBox::takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Update Clubs"));
    EXPECT_EQ(shown[0].text, QStringLiteral("/uss/Club3.dbf: row 4: no club code"));
}

// DbBusy leads to a question starting with the file name. On yes the action runs again and
// runGuarded returns true. On no it is not run again, and false is returned.
TEST_F(CoreErrorsTest, ABusyDatabaseIsTriedAgainOnlyOnYes) {
    int runs = 0;
    // The action throws DbBusy only on its first run, so a second run succeeds.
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
