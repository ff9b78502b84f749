/*
 * Checks that SwimmerKeyCount::count returns how many distinct integer keys a text file holds.
 * Keys may be split by spaces, commas, tabs or line breaks, and empty fields are skipped. An item
 * that is not a key throws runtime_error, and the message starts with "path:line:". A missing file
 * and a folder both throw as well. A long bad item is quoted as a short excerpt with unprintable
 * bytes replaced.
 */
#include "reports/SwimmerKeyCount.h"

#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace wavelog::reports::test {
namespace {

using wavelog::test::TempDir;
using wavelog::test::writeFile;

TEST(SwimmerKeyCount, CountsDistinctKeys) {
    TempDir dir;
    struct Case {
        const char* text;
        long count;
    };
    // "1,2 3\t4\n\n,,5" mixes every separator, including empty fields, and still yields 5 keys.
    for (const auto& c :
         {Case{"5\r\n3\r\n5\r\n7\r\n", 3}, Case{"", 0}, Case{" 12 \r\n 12 \r\n", 1}, Case{"1,2 3\t4\n\n,,5", 5},
          // Keys past the 16-bit range are distinct keys, not wrapped onto others.
          Case{" 40000 \r\n 7232 \r\n -25536 \r\n 2147483647 \r\n", 4}}) {
        writeFile(dir / "keys.txt", c.text);
        EXPECT_EQ(SwimmerKeyCount::count((dir / "keys.txt").string()), c.count) << c.text;
    }
}

TEST(SwimmerKeyCount, ItemsThatAreNoKeysAreReported) {
    TempDir dir;
    for (const char* text : {"1\r\n2\r\nabc\r\n", "1\n2\n12.5\n", "1\n2\n2147483648\n"}) {
        writeFile(dir / "keys.txt", text);
        try {
            SwimmerKeyCount::count((dir / "keys.txt").string());
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("keys.txt:3:"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(SwimmerKeyCount::count((dir / "missing.txt").string()), std::runtime_error);
    std::filesystem::create_directory(dir / "folder");
    EXPECT_THROW(SwimmerKeyCount::count((dir / "folder").string()), std::runtime_error);
}

// A binary file read as one word is quoted by a short, printable excerpt only.
TEST(SwimmerKeyCount, BadItemsAreQuotedShortAndPrintable) {
    TempDir dir;
    std::string word(100000, '7');
    word[3] = '\x01';
    writeFile(dir / "keys.txt", word);
    try {
        SwimmerKeyCount::count((dir / "keys.txt").string());
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
        // The excerpt is the first 20 characters, with the 0x01 byte shown as '?', followed by
        // "...".
        const std::string expected = (dir / "keys.txt").string() + ":1: \"777?7777777777777777\"... is not";
        EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected);
        // The 100000-byte word must not end up in the message.
        EXPECT_LT(std::string(e.what()).size(), expected.size() + 40);
    }
}

} // namespace
} // namespace wavelog::reports::test
