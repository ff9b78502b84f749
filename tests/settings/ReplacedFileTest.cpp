// An output file replaces its namesake only when whole: a job that ends before commit leaves the
// old file and no temporary file behind.
#include "settings/ReplacedFile.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace wavelog::settings::test {
namespace {

using wavelog::test::readFile;
using wavelog::test::writeFile;

// A file dropped without commit leaves the old bytes and no list.txt.partial; after a committed
// write the folder holds list.txt alone.
TEST(ReplacedFile, OnlyACommittedFileReplacesTheOldOne) {
    wavelog::test::TempDir dir;
    const auto target = dir / "list.txt";
    writeFile(target, "old\r\n");
    {
        ReplacedFile file(target);
        file.stream() << "half of the new";
        EXPECT_EQ(readFile(target), "old\r\n"); // nothing under the name while it is written
    }
    EXPECT_EQ(readFile(target), "old\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "list.txt.partial"));
    {
        ReplacedFile file(target);
        file.stream() << "new\r\n";
        file.commit();
    }
    EXPECT_EQ(readFile(target), "new\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(ReplacedFile, AFolderThatCannotBeMadeOrWrittenIsOneErrorNamingIt) {
    wavelog::test::TempDir dir;
    // makeOutputFolder creates every missing folder on the path.
    makeOutputFolder(dir / "a" / "b");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b"));
    writeFile(dir / "blocker", "x");
    // A regular file standing at the path, or in the way of it, makes the call throw an error
    // naming the folder.
    for (const auto& folder : {dir / "blocker", dir / "blocker" / "sub"}) {
        try {
            makeOutputFolder(folder);
            ADD_FAILURE() << folder;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(folder.string() + ": the folder cannot be created"), std::string::npos)
                << e.what();
        }
    }
    try {
        // Opening a file in a missing folder throws at construction, naming the file.
        ReplacedFile file(dir / "missing" / "list.txt");
        ADD_FAILURE() << "opened in a missing folder";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind((dir / "missing" / "list.txt").string() + ": cannot create the file", 0),
                  0u)
            << e.what();
    }
}

} // namespace
} // namespace wavelog::settings::test
