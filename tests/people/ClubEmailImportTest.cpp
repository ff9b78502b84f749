/*
 * Tests the import of club addresses from a text file with one club to a line: the code, a blank,
 * then the address. It checks the counts the import returns, what is stored for each club, and
 * that one bad line stops the whole import.
 */
#include "people/ClubEmailImport.h"

#include "people/PeopleFixture.h"

#include <gtest/gtest.h>

namespace wavelog::people::test {
namespace {

using wavelog::test::writeFile;

class ClubEmailImportTest : public PeopleTest {
protected:
    std::string email(const std::string& code) {
        return db::asText(m_db.scalar("SELECT ClubEmail FROM Clubs WHERE ClubCode = ?1", code));
    }
    std::string file() const { return (m_dir / "mail.txt").string(); }
    ClubEmailImport m_import{m_db};
};

// Outer blanks are trimmed and codes match in any case. Only the first blank splits the line, and
// the last line needs no line end. A line with no blank counts as no address, and an unknown code
// is counted apart.
TEST_F(ClubEmailImportTest, StoresTheAddressAfterTheFirstBlank) {
    addClub("ABC");
    addClub("DEF");
    addClub("GHI");
    writeFile(file(), "  abc coach@abc.org  \r\n"
                      "DEF  two@def.org\r\n"
                      "NOBLANK\r\n"
                      "XYZ x@y.org\r\n"
                      "GHI Bj\xf6rn <bjorn@ghi.org>"); // Windows-1252, no line end at the last line
    const auto counts = m_import.importFile(file());
    EXPECT_EQ(counts.stored, 3);
    EXPECT_EQ(counts.unknownClub, 1);
    EXPECT_EQ(counts.noAddress, 1);
    EXPECT_EQ(email("ABC"), "coach@abc.org");
    EXPECT_EQ(email("DEF"), " two@def.org"); // two blanks: one stays with the address
    EXPECT_EQ(email("GHI"), "Björn <bjorn@ghi.org>");
}

TEST_F(ClubEmailImportTest, AnAddressTooLongChangesNothing) {
    addClub("ABC");
    addClub("DEF");
    writeFile(file(), "ABC ok@abc.org\nDEF " + std::string(81, 'x') + "\n");
    try {
        m_import.importFile(file());
        FAIL() << "an 81-character address was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("mail.txt:2:"), std::string::npos) << e.what();
    }
    EXPECT_EQ(email("ABC"), "");
    EXPECT_THROW(m_import.importFile((m_dir / "missing.txt").string()), std::runtime_error);
}

} // namespace
} // namespace wavelog::people::test
