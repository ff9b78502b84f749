/*
 * Tests LscList, which loads one entry per line of a list file, and LscSetup, a dialog model built
 * from a Setup and a loaded list. The dialog preselects the line whose code matches the stored LSC
 * exactly, chooses the registration format from the stored year, and stores code and year only
 * when accept is called with a line selected. Every LscSetupTest case works in its own temporary
 * folder, with listBytes written as the list file before it starts.
 */
#include "settings/LscSetup.h"

#include "settings/LscList.h"
#include "settings/Setup.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace wavelog::settings {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

// Mixed line ends, a short line, an empty line, a Windows-1252 letter and no end after the last line.
const std::string listBytes = "KV Kentucky\r\n"
                              "NE New England\r\n"
                              "ne lower case\n"
                              "N\r\n"
                              "\r\n"
                              "\xC9X \xC9"
                              "cole\r\n"
                              "NE second New England";

// Lines may end in CR LF or LF alone, and the unterminated last line still counts, giving seven
// entries. The code is at most the first two characters, so "N" stays "N" and the empty line gives
// an empty entry. The Windows-1252 byte comes back as its two-byte UTF-8 form, so that code is two
// characters but three bytes.
TEST(LscList, EachLineIsOneEntryWithItsFirstTwoCharacters) {
    TempDir dir;
    writeFile(dir / "lsclist.dat", listBytes);
    const auto list = LscList::load(dir / "lsclist.dat");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"KV", "KV Kentucky"},
        {"NE", "NE New England"},
        {"ne", "ne lower case"},
        {"N", "N"},
        {"", ""},
        {"\xC3\x89X", "\xC3\x89X \xC3\x89"
                      "cole"},
        {"NE", "NE second New England"},
    };
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The message gives i + 1, the line of the file.
        EXPECT_EQ(list.entries()[i].code, expected[i].first) << "line " << i + 1;
        EXPECT_EQ(list.entries()[i].text, expected[i].second) << "line " << i + 1;
    }
}

TEST(LscList, MissingFileGivesEmptyList) {
    TempDir dir;
    EXPECT_TRUE(LscList::load(dir / "lsclist.dat").empty());
    // Only the file name of defaultFile is checked, not its folder.
    EXPECT_EQ(LscList::defaultFile().filename(), "lsclist.dat");
}

// find gives the index of the first entry whose code matches byte for byte: "NE" is 1, not the
// later 3; a different letter case is no match; "NEX" is not cut to two characters; the empty code
// finds nothing because no entry here has one.
TEST(LscList, FindMatchesCodeExactlyAndTakesTheFirst) {
    const LscList list(
        {{"KV", "KV Kentucky"}, {"NE", "NE New England"}, {"ne", "ne lower"}, {"NE", "NE again"}, {"N", "N"}});
    struct Case {
        const char* code;
        std::optional<std::size_t> expected;
    };
    for (const auto& c : {Case{"NE", 1}, Case{"ne", 2}, Case{"Ne", std::nullopt}, Case{"kv", std::nullopt},
                          Case{"N", 4}, Case{"NEX", std::nullopt}, Case{"", std::nullopt}}) {
        EXPECT_EQ(list.find(c.code), c.expected) << c.code;
    }
}

class LscSetupTest : public ::testing::Test {
protected:
    void SetUp() override { writeFile(m_listFile, listBytes); }

    // Each call builds a new dialog from the current settings and a list loaded again from disk,
    // so it sees what earlier accepts stored.
    LscSetup dialog() const { return LscSetup(m_setup, LscList::load(m_listFile)); }

    TempDir m_dir;
    std::filesystem::path m_listFile = m_dir / "lsclist.dat";
    settings::Setup m_setup{m_dir / "wavelog.ini"};
};

TEST_F(LscSetupTest, LoadPreselectsStoredCodeWithItsCase) {
    struct Case {
        const char* stored; // nullptr: no settings file
        std::optional<std::size_t> expected;
    };
    for (const auto& c :
         {Case{nullptr, 0}, Case{"NE", 1}, Case{"ne", 2}, Case{"Kv", std::nullopt}, Case{"MA", std::nullopt}}) {
        // The settings file is removed first, so every case starts from no file.
        std::filesystem::remove(m_setup.iniFile());
        if (c.stored) {
            ASSERT_TRUE(m_setup.setLSC(c.stored));
        }
        const auto setup = dialog();
        EXPECT_EQ(setup.selected(), c.expected) << (c.stored ? c.stored : "(no file)");
        EXPECT_EQ(setup.okEnabled(), c.expected.has_value()) << (c.stored ? c.stored : "(no file)");
    }
}

TEST_F(LscSetupTest, LoadChoosesFormatFromStoredYear) {
    // With no stored year the format is Season2000; 1999 gives Season1999, and both 2000 and 2001
    // give Season2000.
    EXPECT_EQ(dialog().format(), RegistrationFormat::Season2000);
    struct Case {
        const char* year;
        RegistrationFormat expected;
    };
    for (const auto& c : {Case{"1999", RegistrationFormat::Season1999}, Case{"2000", RegistrationFormat::Season2000},
                          Case{"2001", RegistrationFormat::Season2000}}) {
        ASSERT_TRUE(m_setup.setFmtyear(c.year));
        EXPECT_EQ(dialog().format(), c.expected) << c.year;
    }
}

TEST_F(LscSetupTest, OkStoresCodeAndYear) {
    struct Case {
        std::size_t line;
        RegistrationFormat format;
        const char* code;
        const char* year;
    };
    for (const auto& c :
         {Case{1, RegistrationFormat::Season1999, "NE", "1999"}, Case{3, RegistrationFormat::Season2000, "N", "2000"},
          Case{2, RegistrationFormat::Season1999, "ne", "1999"}}) {
        auto setup = dialog();
        setup.select(c.line);
        setup.setFormat(c.format);
        ASSERT_TRUE(setup.accept()) << c.code;
        EXPECT_EQ(m_setup.getLSC(), c.code);
        EXPECT_EQ(m_setup.getFormatYear(), c.year);
        EXPECT_EQ(dialog().selected(), c.line) << "the stored code preselects its line again";
    }
}

TEST_F(LscSetupTest, CodeOutsideAsciiIsStoredAsWindowsBytesAndFoundAgain) {
    auto setup = dialog();
    setup.select(5);
    ASSERT_TRUE(setup.accept());
    EXPECT_EQ(m_setup.getLSC(), "\xC9X");
    EXPECT_EQ(dialog().selected(), 5u);
}

TEST_F(LscSetupTest, NothingIsStoredWithoutSelectionOrBeforeOk) {
    std::filesystem::remove(m_listFile);
    auto empty = dialog();
    EXPECT_TRUE(empty.list().empty());
    EXPECT_FALSE(empty.okEnabled());
    empty.select(0);
    EXPECT_FALSE(empty.okEnabled());
    EXPECT_FALSE(empty.accept());
    EXPECT_FALSE(std::filesystem::exists(m_setup.iniFile()));

    // Choosing without OK (the dialog cancelled) leaves the settings alone.
    writeFile(m_listFile, listBytes);
    auto cancelled = dialog();
    cancelled.select(1);
    cancelled.setFormat(RegistrationFormat::Season1999);
    // select and setFormat alone write nothing; with no file, getLSC gives KV.
    EXPECT_FALSE(std::filesystem::exists(m_setup.iniFile()));
    EXPECT_EQ(m_setup.getLSC(), "KV");
}

} // namespace
} // namespace wavelog::settings
