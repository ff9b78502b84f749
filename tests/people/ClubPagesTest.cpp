/*
 * Tests the HTML club pages. makeFiles writes a list page at the given path and one page per club
 * in the same folder, and returns how many club pages it wrote. setToday fixes the day printed in
 * the footer, so pages can be compared with stored files. The privacy setting decides how much of
 * each swimmer is shown, and two static helpers make page names from club codes and table cells
 * from address texts.
 */
#include "people/ClubPages.h"

#include "people/PeopleFixture.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace wavelog::people::test {
namespace {

using wavelog::test::readFile;
using wavelog::test::testDataDir;

class ClubPagesTest : public PeopleTest {
protected:
    // Inserts a club with fixed address columns and returns its key. member inserts a swimmer
    // whose sex and birthday are NULL when absent, with an ID made from the last name.
    db::Key club(const std::string& code, const std::string& name, const std::string& email) {
        m_db.execute("INSERT INTO Clubs (ClubCode, ClubName, ClubAdd1, ClubTown, ClubZip, ClubPhone, ClubEmail) "
                     "VALUES (?1, ?2, '1 Pool Rd', 'Springfield', '12345', '555-0100', ?3)",
                     code, name, email);
        return m_db.lastInsertKey();
    }
    void member(db::Key clubKey, const std::string& last, const std::string& first, std::optional<std::string> sex,
                std::optional<std::string> birthday) {
        m_db.execute("INSERT INTO Swimmers (Lastname, Firstname, Sex, Birthday, USSID, ClubKey) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                     last, first, sex, birthday, "ID" + last, clubKey);
    }
    std::filesystem::path out(const std::string& name) { return m_dir / "site" / name; }

    ClubPages m_pages{m_db};
};

// Three clubs give three club pages plus the list, and the folder holds nothing else. A club
// without members still gets a page, and a swimmer with no sex is not listed. The code with a
// slash gets a page name ending in its key, 2.
TEST_F(ClubPagesTest, PagesMatchTheExpectedFiles) {
    const auto abc = club("ABC", "Alpha & Beta Swim Club", "Coach Bob <bob@abc.org> evenings");
    member(abc, "ZED", "Zoë", "F", "1990-07-04");
    member(abc, "ADAMS", "Al", "M", std::nullopt); // no birth date: empty cell
    member(abc, "MILLER", "Mo", "M", "2001-12-31");
    member(abc, "NOSEX", "Imported", std::nullopt, std::nullopt); // added by an import: not listed
    club("EV/1", "<b>Evil</b> \"Club\"", "a<b");
    club("ZZ", "Empty Club", "plain@zz.org");

    std::filesystem::create_directory(m_dir / "site");
    m_pages.setToday({2024, 3, 5});
    EXPECT_EQ(m_pages.makeFiles(out("clubs.htm").string(), ClubPages::Privacy::Private), 3);

    const auto expected = testDataDir() / "expected" / "clubpages";
    for (const auto* name : {"clubs.htm", "ABC.htm", "EV_1_2.htm", "ZZ.htm"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(std::filesystem::exists(out(name)));
        EXPECT_EQ(readFile(out(name)), readFile(expected / name));
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir / "site"), {}), 4);
}

// With no clubs only the list page is written and the result is 0. Lines end in CR LF, and the
// footer prints the set day month first.
TEST_F(ClubPagesTest, EmptyClubsTableGivesTheListPageOnly) {
    std::filesystem::create_directory(m_dir / "site");
    m_pages.setToday({2024, 3, 5});
    EXPECT_EQ(m_pages.makeFiles(out("list.htm").string()), 0);
    EXPECT_EQ(readFile(out("list.htm")),
              "<HTML><HEADER><TITLE>List of Clubs</title></header>\r\n<body>\r\n"
              "<h2>For a listing of that club's swimmers, click on the club name</h2>\r\n<table border=1>\r\n"
              "</table><B><I> Tarn Wavelog 1.0</i><b><br>03-05-2024\r\n</body></html>\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir / "site"), {}), 1);
}

// Pages for the web tell no child's birth date or USS number (whose older form spells it): the
// birth year only and an empty USS cell.
TEST_F(ClubPagesTest, PublicPagesGiveTheBirthYearOnlyAndNoUssNumber) {
    const auto abc = club("ABC", "Alpha", "");
    member(abc, "MILLER", "Mo", "M", "2001-12-31");
    member(abc, "ADAMS", "Al", "M", std::nullopt);
    m_pages.setToday({2024, 3, 5});
    EXPECT_EQ(m_pages.makeFiles(out("clubs.htm").string()), 1);
    const std::string page = readFile(out("ABC.htm"));
    EXPECT_NE(page.find("<tr><td>Al ADAMS</td><td>M</td><td><td></td></tr>\r\n"), std::string::npos) << page;
    EXPECT_NE(page.find("<tr><td>Mo MILLER</td><td>M</td><td>2001<td></td></tr>\r\n"), std::string::npos) << page;
    EXPECT_EQ(page.find("IDMILLER"), std::string::npos);
    EXPECT_EQ(page.find("12-31"), std::string::npos);
}

// A missing folder is created before writing; when a plain file stands where the folder must be,
// the error names it.
TEST_F(ClubPagesTest, AMissingFolderIsMadeAndOneThatCannotBeIsReported) {
    club("ABC", "Alpha", "");
    EXPECT_EQ(m_pages.makeFiles(out("clubs.htm").string()), 1); // "site" did not exist
    EXPECT_TRUE(std::filesystem::exists(out("ABC.htm")));
    wavelog::test::writeFile(m_dir / "plain", "a file where a folder should be");
    try {
        m_pages.makeFiles((m_dir / "plain" / "clubs.htm").string());
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("plain"), std::string::npos) << e.what();
    }
}

// Letters, digits and dashes are kept and every other character becomes an underscore. An
// underscore and the key are added when anything was replaced, the code is empty, it is a device
// name such as CON or lpt1 in any case, or it already holds an underscore. So a changed code
// cannot match the page name of an unchanged one.
TEST(ClubPageNames, CodesNeverLeaveTheFolder) {
    struct Case {
        const char* code;
        const char* page;
    };
    for (const auto& c : {Case{"ABC", "ABC.htm"}, Case{"ab-1", "ab-1.htm"}, Case{"../x", "___x_7.htm"},
                          Case{"C:\\x", "C__x_7.htm"}, Case{"/etc", "_etc_7.htm"}, Case{"", "_7.htm"},
                          Case{"CON", "CON_7.htm"}, Case{"lpt1", "lpt1_7.htm"}, Case{"A_B", "A_B_7.htm"}}) {
        EXPECT_EQ(ClubPages::pageName(c.code, 7), c.page) << c.code;
    }
}

// Text inside angle brackets becomes a mailto link: in the link target the address is
// percent-encoded, in the link text it is HTML-escaped, and text outside is escaped too. A bracket
// without a partner becomes a blank, and text with no brackets passes unchanged.
TEST(ClubPageMail, AddressInAngleBracketsBecomesALink) {
    struct Case {
        const char* email;
        const char* cell;
    };
    for (const auto& c : {
             Case{"Coach Bob <bob@abc.org> evenings",
                  "Coach Bob <a href=mailto:\"bob@abc.org\">bob@abc.org</a> evenings"},
             Case{"<x@y.org>", "<a href=mailto:\"x@y.org\">x@y.org</a>"},
             Case{"plain@zz.org", "plain@zz.org"},
             Case{"a<b", "a b"},
             Case{"a>b<c", "a b c"},
             Case{"", ""},
             Case{"Tom & Jerry <\"q\"@x.org>",
                  "Tom &amp; Jerry <a href=mailto:\"%22q%22@x.org\">&quot;q&quot;@x.org</a>"},
             // Markup in the address stays inside the link's one attribute value, as URL escapes.
             Case{"Coach <a onmouseover=alert(document.cookie) b>",
                  "Coach <a href=mailto:\"a%20onmouseover%3Dalert%28document.cookie%29%20b\">a "
                  "onmouseover=alert(document.cookie) b</a>"},
             Case{"<x'y&z@q.org>", "<a href=mailto:\"x%27y%26z@q.org\">x&#39;y&amp;z@q.org</a>"},
         }) {
        EXPECT_EQ(ClubPages::mailCell(c.email), c.cell) << c.email;
    }
}

} // namespace
} // namespace wavelog::people::test
