// The course chooser every course-asking window uses: its buttons give the core's course keys and
// names, whatever captions and button names the window asks for.
#include "gui/common/CourseChooser.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

namespace wavelog::gui::test {
namespace {

TEST(CourseChooser, ButtonsGiveTheKeysAndNamesOfTheCourseTable) {
    struct Case {
        bool wordCaptions;
        QString buttonName;
        QString lcmObjectName;
        QString lcmCaption;
    };
    // In the first look the button name's %1 becomes the button's index, so LCM, button 1, is
    // named course(1); in the word look %2 takes the word caption, so LCM is both named and
    // captioned Lcm.
    for (const auto& c : {Case{false, QStringLiteral("course(%1)"), QStringLiteral("course(1)"), QStringLiteral("LCM")},
                          Case{true, QStringLiteral("%2"), QStringLiteral("Lcm"), QStringLiteral("Lcm")}}) {
        CourseChooser::Look look;
        look.wordCaptions = c.wordCaptions;
        look.buttonName = c.buttonName;
        CourseChooser chooser(look);
        EXPECT_EQ(chooser.courseKey(), 1) << "the first course is chosen at the start";
        EXPECT_EQ(chooser.courseName(), QStringLiteral("YDS"));
        auto* lcm = chooser.findChild<QAbstractButton*>(c.lcmObjectName);
        ASSERT_NE(lcm, nullptr) << c.lcmObjectName.toStdString();
        EXPECT_EQ(lcm, chooser.button(1));
        EXPECT_EQ(lcm->text(), c.lcmCaption);
        // Button 1 gives key 2: keys run one above the button index, so the three courses YDS, LCM
        // and SCM hold keys 1 to 3.
        lcm->click();
        EXPECT_EQ(chooser.courseKey(), 2);
        EXPECT_EQ(chooser.courseName(), QStringLiteral("LCM"));
        EXPECT_EQ(chooser.courseCaption(), c.lcmCaption);
    }
}

TEST(CourseChooser, NamesAsFilesWriteThemChooseAndOthersChangeNothing) {
    CourseChooser::Look look;
    look.firstChosen = false;
    CourseChooser chooser(look);
    EXPECT_EQ(chooser.courseKey(), 0);
    EXPECT_TRUE(chooser.courseName().isEmpty());
    struct Case {
        const char* typed;
        bool known;
        db::Key key; // the key chosen afterwards
    };
    // Each case starts from the key the one before left: " scm " matches SCM despite its spaces
    // and case, while SCY, an empty name and LCMX return false and keep the earlier key.
    for (const auto& c : {Case{" scm ", true, 3}, Case{"SCY", false, 3}, Case{"", false, 3}, Case{"Lcm", true, 2},
                          Case{"LCMX", false, 2}}) {
        EXPECT_EQ(chooser.chooseName(QString::fromLatin1(c.typed)), c.known) << c.typed;
        EXPECT_EQ(chooser.courseKey(), c.key) << c.typed;
    }
    // Key 4 is past the three courses, so button(3) is null and the chosen key stays 2.
    chooser.chooseKey(4);
    EXPECT_EQ(chooser.courseKey(), 2) << "a key past the table changes nothing";
    EXPECT_EQ(chooser.button(3), nullptr);
}

} // namespace
} // namespace wavelog::gui::test
