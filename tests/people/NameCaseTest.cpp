// The mixed-case rules for last names, first names and club texts.
#include "people/NameCase.h"

#include <gtest/gtest.h>
#include <string>

namespace wavelog::people {
namespace {

// The rule is a plain function pointer, so each conversion takes a string_view and returns a new
// string. ruleName exists only so a failing row reports which conversion and input broke.
struct CaseRule {
    std::string (*rule)(std::string_view);
    const char* ruleName;
    std::string in, out;
};

// The rows fix the rules: text is converted only when written wholly in capitals, so "McDonald",
// "MCDONALd" and "Mary ANN" come back unchanged. lastname capitalises after Mc, Mac, an apostrophe
// and the first hyphen, but "SMITH-JONES-LEE" keeps its third part in lower case. firstname
// capitalises at most two words. words capitalises each blank-separated word, yet leaves hyphen
// and apostrophe parts in lower case.
TEST(NameCaseTest, RulesTurnCapitalsIntoMixedCase) {
    const CaseRule cases[] = {
        {convert_lastname, "lastname", "MCDONALD", "McDonald"},
        {convert_lastname, "lastname", "MACDONALD", "MacDonald"},
        {convert_lastname, "lastname", "MACK", "MacK"},
        {convert_lastname, "lastname", "MC", "Mc"},
        {convert_lastname, "lastname", "MAC", "Mac"},
        {convert_lastname, "lastname", "M", "M"},
        {convert_lastname, "lastname", "O'BRIEN-SMITH", "O'Brien-Smith"},
        {convert_lastname, "lastname", "SMITH-JONES-LEE", "Smith-Jones-lee"},
        {convert_lastname, "lastname", "D'ANGELO'S", "D'Angelo's"},
        {convert_lastname, "lastname", "VAN DYKE", "Van dyke"},
        {convert_lastname, "lastname", "SMITH-", "Smith-"},
        {convert_lastname, "lastname", "ÉTIENNE-ÖZIL", "Étienne-Özil"},
        {convert_lastname, "lastname", "McDonald", "McDonald"},
        {convert_lastname, "lastname", "MCDONALd", "MCDONALd"},
        {convert_lastname, "lastname", "", ""},
        {convert_firstname, "firstname", "MARY ANN", "Mary Ann"},
        {convert_firstname, "firstname", "MARY ANN LOU", "Mary Ann lou"},
        {convert_firstname, "firstname", "12 MAIN STREET", "12 Main street"},
        {convert_firstname, "firstname", "JOSÉ", "José"},
        {convert_firstname, "firstname", "ÉMILE ÅSA", "Émile Åsa"},
        {convert_firstname, "firstname", "MARY ", "Mary "},
        {convert_firstname, "firstname", " JO", " Jo"},
        {convert_firstname, "firstname", "01234", "01234"},
        {convert_firstname, "firstname", "Mary ANN", "Mary ANN"},
        {convert_firstname, "firstname", "", ""},
        {convert_words, "words", "NORTH SHORE SWIM CLUB", "North Shore Swim Club"},
        {convert_words, "words", "ALPHA SWIM CLUB A", "Alpha Swim Club A"},
        {convert_words, "words", "ÉCOLE  ÉTÉ", "École  Été"},
        {convert_words, "words", "O'NEIL-SMITH SC", "O'neil-smith Sc"},
        {convert_words, "words", "Alpha SC", "Alpha SC"},
        {convert_words, "words", "", ""},
    };
    for (const auto& c : cases) {
        const std::string once = c.rule(c.in);
        EXPECT_EQ(once, c.out) << c.ruleName << "(" << c.in << ")";
        // Running a rule on its own output must change nothing. Every expected result is therefore
        // a fixed point, including all-capital outputs such as "M" and "01234".
        EXPECT_EQ(c.rule(once), once) << c.ruleName << " twice (" << c.in << ")";
    }
}

// The position counts from 1 and counts UTF-8 characters, not bytes. In "éèa", é takes two bytes,
// yet position 2 still capitalises è. Position 0, a position past the end, and a character without
// a capital (such as '-') all leave the text unchanged.
TEST(NameCaseTest, SetcapCountsCharactersNotBytes) {
    struct {
        std::string in;
        std::size_t position;
        std::string out;
    } cases[] = {
        {"abc", 1, "Abc"}, {"abc", 3, "abC"}, {"abc", 4, "abc"}, {"abc", 0, "abc"},
        {"éèa", 2, "éÈa"}, {"éèa", 3, "éèA"}, {"", 1, ""},       {"a-b", 2, "a-b"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        // setcap edits the string in place, so it works on a copy of the input.
        setcap(text, c.position);
        EXPECT_EQ(text, c.out) << c.in << " at " << c.position;
    }
}

} // namespace
} // namespace wavelog::people
