/*
 * Checks how file splits a full name into folder, name, root and extension. It also checks that
 * file reports and deletes only regular files. The split rules run as one parameterised test over
 * a table of SplitCase rows.
 */
#include "settings/file.h"

#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace wavelog::settings {
namespace {

struct SplitCase {
    const char* full;
    const char* folder;
    const char* name;
    const char* root;
    const char* extension;
};

class FileSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(FileSplit, SplitsAtLastSeparatorAndFirstDot) {
    const auto& c = GetParam();
    file f;
    f.setFile("C:\\stale\\previous.name.ext"); // a second setFile must replace every part
    f.setFile(c.full);
    EXPECT_EQ(f.getFile(), c.full);
    EXPECT_EQ(f.pathName(), c.folder);
    EXPECT_EQ(f.getName(), c.name);
    EXPECT_EQ(f.rootName(), c.root);
    EXPECT_EQ(f.Extension(), c.extension);
}

// The folder ends at the last slash or backslash, whichever comes later, and the root ends at the
// first dot of the name. For example, my.meet.mt6 gives root my and extension meet.mt6. The dot
// inside keeper.d is not taken as one, and a trailing dot leaves the extension empty.
INSTANTIATE_TEST_SUITE_P(
    Names, FileSplit,
    ::testing::Values(SplitCase{"C:\\data\\my.meet.mt6", "C:\\data\\", "my.meet.mt6", "my", "meet.mt6"},
                      SplitCase{"C:\\x\\results", "C:\\x\\", "results", "results", ""},
                      SplitCase{"results.mdb", "", "results.mdb", "results", "mdb"},
                      SplitCase{"/home/keeper/meet.mt4", "/home/keeper/", "meet.mt4", "meet", "mt4"},
                      SplitCase{"/home/keeper.d/results", "/home/keeper.d/", "results", "results", ""},
                      SplitCase{"C:\\a/b\\c.txt", "C:\\a/b\\", "c.txt", "c", "txt"},
                      SplitCase{"C:\\data\\", "C:\\data\\", "", "", ""},
                      SplitCase{"results.", "", "results.", "results", ""}, SplitCase{"", "", "", "", ""}));

// A default-constructed file has every part empty and does not exist.
TEST(File, EmptyUntilSet) {
    const file f;
    EXPECT_EQ(f.getFile(), "");
    EXPECT_EQ(f.pathName(), "");
    EXPECT_EQ(f.rootName(), "");
    EXPECT_EQ(f.Extension(), "");
    EXPECT_FALSE(f.exists());
}

TEST(File, ExistsAndDelete) {
    test::TempDir dir;
    const auto path = dir / "zoneswim.txt";
    test::writeFile(path, "1\r\n");
    const file f((path.string()));
    EXPECT_TRUE(f.exists());
    // Delete reports success, and the path is then gone from the disk as well.
    EXPECT_TRUE(f.Delete());
    EXPECT_FALSE(f.exists());
    EXPECT_FALSE(std::filesystem::exists(path));
    // Deleting what is not there does nothing.
    EXPECT_TRUE(f.Delete());

    // A folder of the name is not a file: it is neither reported nor removed.
    std::filesystem::create_directory(dir / "results.mdb");
    const file folder((dir / "results.mdb").string());
    EXPECT_FALSE(folder.exists());
    folder.Delete();
    EXPECT_TRUE(std::filesystem::is_directory(dir / "results.mdb"));
}

} // namespace
} // namespace wavelog::settings
