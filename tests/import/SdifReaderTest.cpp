// Reading SDIF files into records: line ends, blank and indented lines, odd bytes, look-ahead, and
// split times spread over several G0 records.
#include "import/SdifReader.h"

#include "import/ImportError.h"
#include "import/SdifRecordBuilder.h"
#include "import/SplitList.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace wavelog::import {
namespace {

using namespace test;

// Writes each test's bytes to one file in a fresh temporary folder and reads them back through
// SdifReader.
class SdifReaderTest : public ::testing::Test {
protected:
    std::string write(const std::string& bytes) {
        const auto file = m_dir / "f.cl2";
        wavelog::test::writeFile(file, bytes);
        return file.string();
    }
    // The two-column code of each record, in order, until readRecord reports the end.
    std::vector<std::string> codes(const std::string& bytes) {
        SdifReader reader(write(bytes));
        std::vector<std::string> out;
        while (reader.readRecord())
            out.emplace_back(reader.current().code());
        return out;
    }
    wavelog::test::TempDir m_dir;
};

TEST_F(SdifReaderTest, LineEndsBlankLinesAndIndents) {
    const std::vector<std::string> expected = {"A0", "B1", "Z0"};
    // CR LF, LF alone and CR alone all end a line, and a last line with no ending is still read.
    EXPECT_EQ(codes("A0x\r\nB1y\r\nZ0\r\n"), expected);
    EXPECT_EQ(codes("A0x\nB1y\nZ0"), expected);
    EXPECT_EQ(codes("A0x\rB1y\rZ0\r"), expected);
    // Blank lines are skipped and leading blanks are dropped. The line of two blanks and a tab
    // keeps its tab, which is then padded with a blank, so its code is a tab and a space.
    EXPECT_EQ(codes("\r\n   \r\nA0x\r\n\n\nB1y\r\n  \t\r\n   Z0\r\n\r\n"),
              (std::vector<std::string>{"A0", "B1", "\t ", "Z0"}))
        << "a tab is no blank: the line is a record of an unknown type";
    EXPECT_EQ(codes("A0\r\n"), std::vector<std::string>{"A0"});
    // The literal is split because A is a hex digit and would be read into the escape. The
    // byte-order mark is skipped.
    EXPECT_EQ(codes("\xEF\xBB\xBF"
                    "A0x\r\nZ0\r\n"),
              (std::vector<std::string>{"A0", "Z0"}));
    EXPECT_EQ(codes("\xEF\xBB\xBF   \r\nB1y\r\n"), std::vector<std::string>{"B1"})
        << "blanks after a byte-order mark make a blank line";
    // An empty file, or one of only blank lines, gives no records.
    EXPECT_TRUE(codes("").empty());
    EXPECT_TRUE(codes("\r\n \r\n").empty());
}

// Column positions are 1-based as {first, length}. A 304-character line is cut at column 160, so
// columns 159 and 160 are x and TAIL is lost.
TEST_F(SdifReaderTest, RecordsAreExactly160Columns) {
    const std::string longLine = "D0" + std::string(300, 'x') + "TAIL";
    using namespace std::string_literals;
    SdifReader reader(write("   A0abc\r\n" + longLine + "\r\nD0\0\0SMITH\r\n\0\0\r\n"s));
    ASSERT_TRUE(reader.readRecord());
    // Leading blanks go before columns are counted; short lines are padded with blanks.
    EXPECT_EQ(reader.current().raw({1, 5}), "A0abc");
    EXPECT_EQ(reader.current().raw({6, 155}), std::string(155, ' '));
    // Line numbers count the physical lines of the file, starting at 1.
    EXPECT_EQ(reader.current().lineNumber(), 1);
    ASSERT_TRUE(reader.readRecord());
    EXPECT_EQ(reader.current().raw({159, 2}), "xx");
    ASSERT_TRUE(reader.readRecord());
    // NUL bytes read as blanks; a line of NULs is blank and skipped.
    EXPECT_EQ(reader.current().raw({1, 9}), "D0  SMITH");
    EXPECT_EQ(reader.current().lineNumber(), 3);
    EXPECT_FALSE(reader.readRecord());
    // Once every record has been read, fraction() reports 1.0.
    EXPECT_DOUBLE_EQ(reader.fraction(), 1.0);
}

// The file is read in chunks: a line, a CR LF or leading blanks that straddle two chunks read as
// they do anywhere else.
TEST_F(SdifReaderTest, LinesAcrossChunkBoundaries) {
    constexpr std::size_t chunk = SdifReader::kChunkSize;
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string a0Line = "A0" + std::string(200, 'x');
    // A line of chunk - 1 - 202 blanks followed by the 202-character A0 line fills the chunk up to
    // its last byte, which is the CR. The LF is then the first byte of the next chunk.
    const std::vector<Case> cases = {
        {"CR last byte of a chunk, LF first of the next",
         std::string(chunk - 1 - a0Line.size(), ' ') + a0Line + "\r\nZ0\r\n"},
        {"record begins in one chunk and ends in the next", std::string(chunk - 100, ' ') + a0Line + "\r\nZ0\r\n"},
        {"leading blanks run over the boundary", std::string(chunk + 10, ' ') + a0Line + "\nZ0"},
        {"CR alone at the end of a chunk", std::string(chunk - 1 - a0Line.size(), ' ') + a0Line + "\rZ0\r"},
    };
    for (const auto& c : cases) {
        SdifReader reader(write(c.bytes));
        ASSERT_TRUE(reader.readRecord()) << c.what;
        // The 202-character A0 line is cut to its first 160 columns.
        EXPECT_EQ(reader.current().raw({1, 160}), a0Line.substr(0, 160)) << c.what;
        EXPECT_EQ(reader.current().lineNumber(), 1) << c.what;
        ASSERT_TRUE(reader.readRecord()) << c.what;
        EXPECT_TRUE(reader.current().is("Z0")) << c.what;
        EXPECT_EQ(reader.current().lineNumber(), 2) << c.what; // no empty line between the CR and the LF
        EXPECT_FALSE(reader.readRecord()) << c.what;
        EXPECT_DOUBLE_EQ(reader.fraction(), 1.0) << c.what;
    }
}

// Reading only the records of one code finds them as reading every record does: the same records,
// whole, with their line numbers, whatever the line ends, indents, NULs and chunk boundaries.
TEST_F(SdifReaderTest, RecordsOfOneCodeReadAsAmongAllRecords) {
    using namespace std::string_literals;
    constexpr std::size_t chunk = SdifReader::kChunkSize;
    // A C1 line of 155 characters, which stays within one record.
    const std::string c1Line = "C1" + std::string(150, 'c') + "END";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"CR LF", "A0\r\nC1abc\r\nD0x\r\n  C1def\r\nZ0\r\n"},
        {"LF and CR alone", "A0\nC1abc\rD0x\r\n\nC1\n"},
        {"the first line", "C1first\r\nC2no\r\nC1second"},
        {"after a byte-order mark", "\xEF\xBB\xBF"
                                    "C1bom\r\nC1next\r\n"},
        {"NULs before and in the code", "\0\0C1nul\r\nC\0x\r\n\0C\0\r\nC1\0tail\r\n"s},
        {"codes that only begin alike", "A0\r\nC\r\nC11\r\nc1\r\n C 1\r\nC1\r\n"},
        {"a long line of another code", "A0" + std::string(400, 'x') + "\r\n" + c1Line + "\r\n"},
        {"code split over two chunks",
         std::string(chunk - 1, ' ') + "C1split\r\n" + "D0" + std::string(chunk, 'y') + "\r\n" + c1Line},
        {"line of another code over two chunks",
         "A0\r\n" + std::string(chunk - 10, 'z') + "\r\nD0" + std::string(300, 'd') + "\r\n" + c1Line + "\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = write(c.bytes);
        std::vector<std::pair<std::string, long>> all, ofCode;
        SdifReader every(path);
        while (every.readRecord())
            if (every.current().is("C1"))
                all.emplace_back(every.current().raw({1, 160}), every.current().lineNumber());
        SdifReader some(path);
        while (some.readRecordOf("C1"))
            ofCode.emplace_back(some.current().raw({1, 160}), some.current().lineNumber());
        // Every case contains at least one C1, so an empty-against-empty comparison cannot pass.
        EXPECT_FALSE(all.empty());
        EXPECT_EQ(ofCode, all);
    }
}

TEST_F(SdifReaderTest, PeekAndPushBack) {
    SdifReader reader(write(joinLines({a0(), d0({.name = "A, B"}), d3("ID1"), z0()})));
    ASSERT_TRUE(reader.readRecord());
    ASSERT_TRUE(reader.readRecord());
    EXPECT_TRUE(reader.current().is("D0"));
    // Peeking makes the next record current without using it up.
    ASSERT_TRUE(reader.peekRecord());
    EXPECT_TRUE(reader.current().is("D3"));
    ASSERT_TRUE(reader.readRecord());
    // After the peek, readRecord yields the D3 again rather than skipping past it.
    EXPECT_TRUE(reader.current().is("D3")); // read again after the peek
    ASSERT_TRUE(reader.readRecord());
    EXPECT_TRUE(reader.current().is("Z0"));
    // Peeking past the last record reports false.
    EXPECT_FALSE(reader.peekRecord());
}

TEST_F(SdifReaderTest, MissingOrUnreadableFileIsAnError) {
    // The constructor itself throws, both for a missing path and for a folder.
    EXPECT_THROW(SdifReader((m_dir / "none.cl2").string()), ImportError);
    EXPECT_THROW(SdifReader(m_dir.path().string()), ImportError);
    try {
        SdifReader reader((m_dir / "none.cl2").string());
    } catch (const ImportError& e) {
        // The error text names the file.
        EXPECT_NE(std::string(e.what()).find("none.cl2"), std::string::npos);
    }
}

// Consecutive times, first.00, first+1.00 and so on.
std::vector<std::string> timesFrom(int first, int count) {
    std::vector<std::string> t;
    for (int i = 0; i < count; ++i)
        t.push_back(std::to_string(first + i) + ".00");
    return t;
}

TEST_F(SdifReaderTest, SplitsOverSeveralG0Records) {
    struct Case {
        int announced;
        std::vector<int> perRecord; // times written on each G0
        int lastPosition;           // position of the last time kept
        // The result that load is expected to report.
        SplitList::Load load;
    };
    const Case cases[] = {
        {2, {2}, 2, SplitList::Load::Complete},
        {11, {10, 1}, 11, SplitList::Load::Complete},
        {25, {10, 10, 5}, 25, SplitList::Load::Complete},
        {75, {10, 10, 10, 10, 10, 10, 10, 5}, 70, SplitList::Load::Complete},
        {25, {10, 10}, 20, SplitList::Load::Short}, // the third G0 is missing: the D0 after it stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.announced);
        std::vector<std::string> lines = {a0()};
        // Times start at 10.00, so position p holds 9 plus p. For example, position 11 holds
        // 20.00.
        int next = 10;
        for (int n : c.perRecord) {
            lines.push_back(g0("A, B", c.announced, timesFrom(next, n)));
            next += n;
        }
        lines.push_back(d0({.name = "NEXT, ONE"}));
        SdifReader reader(write(joinLines(lines)));
        // Reads the A0 and then the first G0, so load starts at the current G0.
        reader.readRecord();
        reader.readRecord();
        SplitList splits;
        // load reads on through the following G0 records of the same set.
        EXPECT_EQ(splits.load(reader), c.load);
        EXPECT_EQ(splits.count(), c.announced);
        EXPECT_DOUBLE_EQ(splits.at(1), 10.0);
        EXPECT_DOUBLE_EQ(splits.at(c.lastPosition), 10.0 + c.lastPosition - 1);
        // A position past the last time kept reads 0.
        EXPECT_DOUBLE_EQ(splits.at(c.lastPosition + 1), 0.0);
        // The records read for the splits are used up; the next record is the D0.
        ASSERT_TRUE(reader.readRecord());
        EXPECT_TRUE(reader.current().is("D0"));
    }
}

TEST_F(SdifReaderTest, RelayLegSplitsStopAtFirstBlankAndForgetEarlierTimes) {
    SplitList splits;
    // Times after the first blank are dropped, so 1:50.00 at position 4 is not kept, while the
    // announced count stays 8.
    splits.loadLeg(SdifRecord(g0("A, B", 8, {"27.83", "54.41", "", "1:50.00"}), 1));
    EXPECT_EQ(splits.count(), 8);
    EXPECT_DOUBLE_EQ(splits.at(2), 54.41);
    EXPECT_DOUBLE_EQ(splits.at(4), 0.0);
    // A leg with no times clears the earlier leg's values instead of keeping them.
    splits.loadLeg(SdifRecord(g0("C, D", 4, {}), 2));
    EXPECT_DOUBLE_EQ(splits.at(1), 0.0);
    EXPECT_DOUBLE_EQ(splits.at(2), 0.0);
}

} // namespace
} // namespace wavelog::import
