// The printed lists' columns: the usual character columns where the page is wide enough, closer
// columns and shortened names where it is not, and nothing past the printable width.
#include "printing/ColumnLayout.h"

#include "printing/TextPrinter.h"
#include "printing/TopTimeLists.h"
#include "reports/FastestTimes.h"
#include "reports/MeetReportsFixture.h"
#include "reports/RankingList.h"
#include "support/TestSupport.h"
#include "text/TextCase.h"

#include <gtest/gtest.h>
#include <sstream>

namespace wavelog::reports::test {
namespace {

using printing::ColumnLayout;
using printing::TextPrinter;

// The printable width of a Letter page with 1-inch margins at the text printer's 12 columns an
// inch: 6.5 inches.
constexpr int letterColumns = 78;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(ColumnLayout, FittedShortensWithAnEllipsisAndNeverSplitsACharacter) {
    const TextPrinter printer;
    struct Case {
        std::string text;
        int columns;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Ann Archer", 10, "Ann Archer"},                   // fits exactly
        {"Ann Archer", 9, "Ann Arch\u2026"},                // one column short
        {"Ann Archer", 5, "Ann\u2026"},                     // the blank before the cut goes too
        {"\u00c9lodie \u00c7a\u00e7", 4, "\u00c9lo\u2026"}, // accented letters are one character each
        {"Ann", 1, "\u2026"},
        {"Ann", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColumnLayout::fitted(printer, c.text, c.columns * TextPrinter::columnTwips), c.expected)
            << c.text << " in " << c.columns;
}

TEST(ColumnLayout, KeepsTheUsualColumnsWhereTheLineFitsAndMovesThemCloserWhereItDoesNot) {
    const std::vector<ColumnLayout::Column> columns = {{1, true}, {33, false}, {43, false}, {55, true}, {95, false}};
    const auto layoutOn = [&](const TextPrinter& printer) {
        ColumnLayout layout(printer, columns);
        layout.measure(1, "AAAA");
        layout.measure(2, "1:05.32");
        layout.measure(4, "06-08-2013");
        layout.arrange();
        return layout;
    };
    const TextPrinter wide;
    const auto usual = layoutOn(wide);
    for (std::size_t i = 0; i < columns.size(); ++i)
        EXPECT_EQ(usual.start(i), (columns[i].column - 1) * TextPrinter::columnTwips) << i;

    const TextPrinter letter(nullptr, 10 * TextPrinter::twipsPerInch, letterColumns * TextPrinter::columnTwips);
    const auto close = layoutOn(letter);
    // The date ends inside the page, whole; every column still holds its widest text.
    EXPECT_LE(close.start(4) + letter.textWidth("06-08-2013"), letter.pageWidth());
    EXPECT_GE(close.room(1), letter.textWidth("AAAA"));
    EXPECT_GE(close.room(2), letter.textWidth("1:05.32"));
    for (std::size_t i = 1; i < columns.size(); ++i)
        EXPECT_GT(close.start(i), close.start(i - 1)) << i;
}

class NarrowPageListsTest : public MeetReportsTest {
protected:
    NarrowPageListsTest() {
        // The widest names the database holds: a name of 30 characters (20 of
        // them the last name), club and meet names of 30, club code of 6.
        const db::Key club = this->club("MWWMWW", "WOLLENSWORTH MAWMOW AQUATIC WW");
        const db::Key longMeet = meet("WWMM MID-WINTER MEMORIAL MEETS", day(2013, 5, 4));
        const db::Key wide = swimmer("MAXIMWOW", "WOLLENSWORTHS-MAWMOW", "F", day(2001, 6, 1), club);
        swim(wide, longMeet, db::StrokeKey::Free, 50, 29.99);
    }
};

TEST_F(NarrowPageListsTest, ALetterWidePageShortensLongNamesAndKeepsEveryLineInside) {
    FastestTimes ranking(m_db);
    TextPrinter letter(nullptr, 10 * TextPrinter::twipsPerInch, letterColumns * TextPrinter::columnTwips);
    printing::TopTimeLists lists(letter);
    const RankingQuery girls{db::StrokeKey::Free, 50, "F", 11, 12, 1};
    lists.printRanking(RankingList::rank(m_db, girls), girls, "11-12");
    const auto meet = zoneMeet();
    const wavelog::test::TempDir out;
    lists.printTop3(ranking, meet, out / "keys.txt");

    bool shortenedName = false;
    bool shortenedMeet = false;
    for (const auto& line : linesOf(letter.text())) {
        EXPECT_LE(text::charCount(line), static_cast<std::size_t>(letterColumns)) << line;
        if (line.find("MAXIMWOW WOLL") != std::string::npos) {
            shortenedName = shortenedName || line.find("\u2026") != std::string::npos;
            EXPECT_EQ(line.find("MAWMOW"), std::string::npos) << line;
            // The club, the time and the whole date stay.
            EXPECT_NE(line.find("MWWMWW"), std::string::npos) << line;
            EXPECT_NE(line.find("29.99"), std::string::npos) << line;
            EXPECT_EQ(line.substr(line.size() - 10), "05-04-2013") << line;
        }
        if (line.find("WWMM MID") != std::string::npos)
            shortenedMeet = shortenedMeet || line.find("MEETS") == std::string::npos;
    }
    EXPECT_TRUE(shortenedName) << letter.text();
    EXPECT_TRUE(shortenedMeet) << letter.text();
}

} // namespace
} // namespace wavelog::reports::test
