/*
 * Tests IniFile's read and write against a settings file in a fresh temporary folder, and Profile,
 * which reads and writes whichever file was last named. The tests either put raw bytes in place
 * with writeFile and check what read returns, or call write and compare the file's exact bytes, so
 * line ends, spacing and the order of sections are all part of what is checked. Reads come back
 * cut at 79 bytes or at a NUL, names match without regard to letter case, and the first section
 * and key of a name win. Writes refuse names and values that cannot be stored, leave the file as
 * it was when they fail, and replace the file whole, through links and keeping its permissions.
 */
#include "settings/IniFile.h"

#include "settings/Profile.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wavelog::settings {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;
using namespace std::string_literals;

// Collects the names of the entries directly inside a folder in the directory iterator's order;
// the tests compare the result only with an empty or one-name vector, so that order does not
// matter, and use it to show that no temporary or extra file was left.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// Each test gets its own temporary folder, and m_path names a settings file inside it that does
// not exist yet. The declaration order matters: m_dir is built first so m_path can be derived from
// it, and m_path is ready before m_ini is constructed with it.
class IniFileTest : public ::testing::Test {
protected:
    TempDir m_dir;
    std::filesystem::path m_path = m_dir / "wavelog.ini";
    IniFile m_ini{m_path};
};

// The cases straddle the cut: 78 and 79 bytes come back whole, 80 and 100 come back as their first
// 79 bytes, and the empty value reads back as empty rather than as the default.
TEST_F(IniFileTest, ValuesReadBackCutTo79Bytes) {
    struct Case {
        std::size_t length;
        std::size_t expected;
    };
    for (const auto& c : {Case{0, 0}, Case{78, 78}, Case{79, 79}, Case{80, 79}, Case{100, 79}}) {
        std::string value;
        // The value cycles a to z, so a cut at the wrong byte shows: for length 80 the 79th byte
        // is i = 78, and 78 % 26 = 0 gives 'a'.
        for (std::size_t i = 0; i < c.length; ++i)
            value += static_cast<char>('a' + i % 26);
        // Each write replaces the same key, so every case reads back only its own value.
        ASSERT_TRUE(m_ini.write("Database", "Path", value));
        EXPECT_EQ(m_ini.read("Database", "Path", "default"), value.substr(0, c.expected)) << "length " << c.length;
    }
}

TEST_F(IniFileTest, ValuesAndDefaultsCutAtFirstNul) {
    // The s suffix makes std::string literals so the embedded NUL bytes reach the file; Path stops
    // at its NUL, and LSC reads as empty even though bytes follow the NUL.
    writeFile(m_path, "[Database]\r\nPath=ab\0cd\r\nLSC=\0KV\r\n"s);
    EXPECT_EQ(m_ini.read("Database", "Path", ""), "ab");
    EXPECT_EQ(m_ini.read("Database", "LSC", "x"), "");
    EXPECT_EQ(m_ini.read("Database", "Missing", "de\0fault"s), "de");
    // A default is cut the same way as a stored value: at its first NUL, or to 79 of its 90 bytes.
    EXPECT_EQ(m_ini.read("Database", "Missing", std::string(90, 'd')), std::string(79, 'd'));

    // A value handed over with a NUL is stored as the C string it would be.
    ASSERT_TRUE(m_ini.write("Database", "Filename", "Results\0junk"s));
    EXPECT_EQ(m_ini.read("Database", "Filename", ""), "Results");
    // Checks the bytes after the NUL are absent from the file itself, not only hidden by read.
    EXPECT_EQ(readFile(m_path).find("junk"), std::string::npos);
}

TEST_F(IniFileTest, SectionAndKeyNamesIgnoreLetterCase) {
    // The stored spelling, DataBase and PATH, differs from both lookups, and the trailing
    // backslash of the value survives.
    writeFile(m_path, "[DataBase]\r\nPATH=C:\\swim\\\r\n");
    EXPECT_EQ(m_ini.read("database", "path", ""), "C:\\swim\\");
    EXPECT_EQ(m_ini.read("DATABASE", "Path", ""), "C:\\swim\\");

    // Writing under another spelling changes the existing key instead of adding one.
    ASSERT_TRUE(m_ini.write("database", "path", "D:\\"));
    // The whole file is compared: the section and key keep their stored spelling and only the text
    // after '=' changes.
    EXPECT_EQ(readFile(m_path), "[DataBase]\r\nPATH=D:\\\r\n");
}

TEST_F(IniFileTest, BlanksAroundNamesAndValuesAreNotPartOfThem) {
    // Spaces and tabs are dropped around the brackets, the names, the '=' and the value, while the
    // space inside the value is kept.
    writeFile(m_path, "  [ Database ]  \r\n  Path  =  C:\\my swim\\  \r\nLSC\t=\tNE\t\r\n");
    EXPECT_EQ(m_ini.read("Database", "Path", ""), "C:\\my swim\\");
    EXPECT_EQ(m_ini.read("Database", "LSC", ""), "NE");
}

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesDefault) {
    EXPECT_EQ(m_ini.read("Database", "LSC", "KV"), "KV");
    // Path sits before any section header, Format only under [Year], one line is a ';' comment, a
    // bare LSC has no '=', and Empty has nothing after its '='.
    writeFile(m_path,
              "Path=outside any section\r\n[Year]\r\nFormat=1999\r\n[Database]\r\n; LSC=comment\r\nLSC\r\nEmpty=\r\n");
    // Path before the first header belongs to no section, so [Database] has no Path.
    EXPECT_EQ(m_ini.read("Database", "Path", "none"), "none");
    EXPECT_EQ(m_ini.read("Printer", "Format", "none"), "none");
    EXPECT_EQ(m_ini.read("Database", "Format", "none"), "none");
    EXPECT_EQ(m_ini.read("Database", "; LSC", "none"), "none");
    // A line without '=' does not make a key, so the default comes back.
    EXPECT_EQ(m_ini.read("Database", "LSC", "KV"), "KV");
    // Present but empty is a value, not a missing key.
    EXPECT_EQ(m_ini.read("Database", "Empty", "none"), "");
    // Checks the other file is absent first, so the default cannot come from a file left by
    // something else.
    EXPECT_FALSE(std::filesystem::exists(m_dir / "other.ini"));
    EXPECT_EQ(IniFile(m_dir / "other.ini").read("Database", "LSC", "KV"), "KV");
}

TEST_F(IniFileTest, OnlyTheFirstSectionAndKeyOfANameCount) {
    // The repeated LSC in the first [Database] gives NE; the later [database], the same name in
    // another case, is not searched, so its Path is not found and its MA is not seen.
    writeFile(m_path, "[Database]\r\nLSC=NE\r\nLSC=KV\r\n[Year]\r\n[database]\r\nLSC=MA\r\nPath=x\r\n");
    EXPECT_EQ(m_ini.read("Database", "LSC", ""), "NE");
    EXPECT_EQ(m_ini.read("Database", "Path", "none"), "none");
}

TEST_F(IniFileTest, FirstWriteCreatesFileWithCrLf) {
    // With no file, write creates it with the header and then the key, each line ending in CR LF.
    ASSERT_TRUE(m_ini.write("Database", "Path", "C:\\swim\\"));
    EXPECT_EQ(readFile(m_path), "[Database]\r\nPath=C:\\swim\\\r\n");
    ASSERT_TRUE(m_ini.write("Year", "Format", "1999"));
    ASSERT_TRUE(m_ini.write("Database", "LSC", "NE"));
    // LSC is placed inside [Database], ahead of the [Year] header, not at the end of the file.
    EXPECT_EQ(readFile(m_path), "[Database]\r\nPath=C:\\swim\\\r\nLSC=NE\r\n[Year]\r\nFormat=1999\r\n");
}

TEST_F(IniFileTest, WriteKeepsEveryOtherLineByteForByte) {
    // The sample has a comment before any section, spaces around '=', a ';' after a value, runs of
    // blank lines and a last line without a line end, so every case can show exactly which bytes
    // change.
    const std::string before = "; settings of the results program\r\n"
                               "\r\n"
                               "[Printer]\r\n"
                               "Device = Label writer ; kept as typed\r\n"
                               "\r\n"
                               "[Database]\r\n"
                               "; where the results are\r\n"
                               "  Path =  C:\\old\\   \r\n"
                               "Filename=Swimdata\r\n"
                               "\r\n"
                               "\r\n"
                               "[Labels]\r\n"
                               "Top=3";
    struct Case {
        const char* what;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    };
    // The existing key keeps its leading blanks and the blanks around '=', while the old value's
    // trailing blanks go with it. LSC=NE lands right after Filename, ahead of the two blank lines
    // before [Labels]. In the last two cases CR LF first ends Top=3, then the new key or the new
    // section follows.
    const std::vector<Case> cases = {
        {"existing key keeps its spelling and spacing", "DATABASE", "path", "D:\\new\\",
         "; settings of the results program\r\n\r\n[Printer]\r\nDevice = Label writer ; kept as typed\r\n\r\n"
         "[Database]\r\n; where the results are\r\n  Path =  D:\\new\\\r\nFilename=Swimdata\r\n\r\n\r\n"
         "[Labels]\r\nTop=3"},
        {"new key goes after the section's last filled line", "Database", "LSC", "NE",
         "; settings of the results program\r\n\r\n[Printer]\r\nDevice = Label writer ; kept as typed\r\n\r\n"
         "[Database]\r\n; where the results are\r\n  Path =  C:\\old\\   \r\nFilename=Swimdata\r\nLSC=NE\r\n\r\n\r\n"
         "[Labels]\r\nTop=3"},
        {"new key in the last section ends the unterminated last line", "Labels", "Left", "2",
         "; settings of the results program\r\n\r\n[Printer]\r\nDevice = Label writer ; kept as typed\r\n\r\n"
         "[Database]\r\n; where the results are\r\n  Path =  C:\\old\\   \r\nFilename=Swimdata\r\n\r\n\r\n"
         "[Labels]\r\nTop=3\r\nLeft=2\r\n"},
        {"new section goes at the end", "Year", "Format", "2000", before + "\r\n[Year]\r\nFormat=2000\r\n"},
    };
    for (const auto& c : cases) {
        // The file is put back before every case so no case sees another's write.
        writeFile(m_path, before);
        ASSERT_TRUE(m_ini.write(c.section, c.key, c.value)) << c.what;
        EXPECT_EQ(readFile(m_path), c.after) << c.what;
        EXPECT_EQ(m_ini.read(c.section, c.key, ""), c.value) << c.what;
    }
}

// A file whose lines end in LF alone gets LF on its new lines too, both for a key added to a
// section and for a new section.
TEST_F(IniFileTest, LfFileStaysLf) {
    writeFile(m_path, "[Database]\nPath=x\n");
    ASSERT_TRUE(m_ini.write("Database", "LSC", "NE"));
    ASSERT_TRUE(m_ini.write("Year", "Format", "1999"));
    EXPECT_EQ(readFile(m_path), "[Database]\nPath=x\nLSC=NE\n[Year]\nFormat=1999\n");
}

TEST_F(IniFileTest, UnstorableNamesAndValuesAreRefusedAndChangeNothing) {
    const std::string before = "[Database]\r\nPath=x\r\n";
    struct Case {
        std::string section, key, value;
    };
    // Each case holds a CR or LF in a value or a name, a ']' in a section, '=' or a leading ';' in
    // a key, an empty name, or a NUL in a key; unlike a value, a key is refused over a NUL rather
    // than cut at it.
    const std::vector<Case> cases = {
        {"Database", "Path", "two\r\nlines"},
        {"Database", "Path", "line\nfeed"},
        {"Data]base", "Path", "x"},
        {"", "Path", "x"},
        {"Database", "", "x"},
        {"Database", "Pa=th", "x"},
        {"Database", ";Path", "x"},
        {"Data\nbase", "Path", "x"},
        {"Database", "Pa\0th"s, "x"},
    };
    for (const auto& c : cases) {
        writeFile(m_path, before);
        EXPECT_FALSE(m_ini.write(c.section, c.key, c.value)) << c.section << "/" << c.key << "=" << c.value;
        // A refused write leaves the file byte for byte as it was.
        EXPECT_EQ(readFile(m_path), before);
    }
}

TEST_F(IniFileTest, WriteIntoMissingFolderFailsAndLeavesNothing) {
    // The folder does not exist, so write fails, read still gives the default, and the temporary
    // folder stays empty.
    IniFile ini(m_dir / "no such folder" / "wavelog.ini");
    EXPECT_FALSE(ini.write("Database", "LSC", "NE"));
    EXPECT_EQ(ini.read("Database", "LSC", "KV"), "KV");
    EXPECT_EQ(filesIn(m_dir.path()), std::vector<std::string>{});
}

TEST_F(IniFileTest, WriteIntoReadOnlyFolderFailsAndKeepsOldValue) {
    writeFile(m_path, "[Database]\r\nLSC=NE\r\n");
    namespace fs = std::filesystem;
    fs::permissions(m_dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    // A probe file shows whether the mode really stops this user; a user who can still create
    // files skips the refused writes.
    const bool folderWritable = std::ofstream(m_dir / "probe").good();
    if (!folderWritable) {
        EXPECT_FALSE(m_ini.write("Database", "LSC", "KV"));
        EXPECT_FALSE(m_ini.write("Year", "Format", "1999"));
    }
    // Write permission is restored before any skip, so the later reads and the cleanup of the
    // folder work.
    fs::permissions(m_dir.path(), fs::perms::owner_all);
    if (folderWritable)
        GTEST_SKIP() << "this user can write into read-only folders";
    // The old value is kept, the section that failed to be added is still absent, and wavelog.ini
    // is the only file in the folder.
    EXPECT_EQ(m_ini.read("Database", "LSC", ""), "NE");
    EXPECT_EQ(m_ini.read("Year", "Format", "2000"), "2000");
    EXPECT_EQ(filesIn(m_dir.path()), std::vector<std::string>{"wavelog.ini"});
}

TEST_F(IniFileTest, WriteToReadOnlyFileFailsAndKeepsIt) {
    const std::string before = "[Database]\r\nLSC=NE\r\n";
    writeFile(m_path, before);
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_read);
    // Opening for append changes no byte, and if it succeeds this user ignores the read-only mode.
    if (std::ofstream(m_path, std::ios::app).good())
        GTEST_SKIP() << "this user can write into read-only files";
    // The folder stays writable, so the refusal has to come from the file's own mode.
    EXPECT_FALSE(m_ini.write("Database", "LSC", "KV"));
    EXPECT_EQ(readFile(m_path), before);
    EXPECT_EQ(filesIn(m_dir.path()), std::vector<std::string>{"wavelog.ini"});
}

TEST_F(IniFileTest, WriteReplacesTheFileWholeAndLeavesNoTemporaryBehind) {
    writeFile(m_path, "[Database]\r\nLSC=NE\r\n");
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_read);
    // The mode includes group_read and is compared without a mask, so the new copy must carry
    // exactly the old file's permission bits, and no temporary file may remain.
    ASSERT_TRUE(m_ini.write("Database", "LSC", "KV"));
    EXPECT_EQ(filesIn(m_dir.path()), std::vector<std::string>{"wavelog.ini"});
    // The new copy keeps the old file's permissions.
    EXPECT_EQ(std::filesystem::status(m_path).permissions(), std::filesystem::perms::owner_read |
                                                                 std::filesystem::perms::owner_write |
                                                                 std::filesystem::perms::group_read);
}

TEST_F(IniFileTest, WriteThroughLinkChangesTheLinkedFile) {
    const auto target = m_dir / "real.ini";
    writeFile(target, "[Database]\r\nLSC=NE\r\n");
    std::filesystem::create_symlink(target, m_path);
    // After the write m_path is still a link, and the new value is found in the file it names.
    ASSERT_TRUE(m_ini.write("Database", "LSC", "KV"));
    EXPECT_TRUE(std::filesystem::is_symlink(m_path));
    EXPECT_EQ(readFile(target), "[Database]\r\nLSC=KV\r\n");
}

// Before setFilename, getProfile gives the default and putProfile returns false. After naming
// a.mt6, lookups ignore letter case as IniFile's do; after naming b.mt6, which does not exist,
// reads give the default and a write creates b.mt6 with CR LF and leaves a.mt6 unchanged.
TEST(ProfileTest, ReadsAndWritesTheFileLastNamed) {
    TempDir dir;
    writeFile(dir / "a.mt6", "[Meet]\r\nName=District Champs\r\n");
    Profile profile;
    EXPECT_EQ(profile.getProfile("Meet", "Name", "none"), "none");
    EXPECT_FALSE(profile.putProfile("Meet", "Name", "x"));

    profile.setFilename(dir / "a.mt6");
    EXPECT_EQ(profile.getProfile("meet", "name", ""), "District Champs");

    profile.setFilename(dir / "b.mt6");
    EXPECT_EQ(profile.getProfile("Meet", "Name", "none"), "none");
    ASSERT_TRUE(profile.putProfile("Meet", "Course", "Y"));
    EXPECT_EQ(readFile(dir / "b.mt6"), "[Meet]\r\nCourse=Y\r\n");
    EXPECT_EQ(readFile(dir / "a.mt6"), "[Meet]\r\nName=District Champs\r\n");
}

} // namespace
} // namespace wavelog::settings
