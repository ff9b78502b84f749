/*
 * Answers whether two given names are a known name and short form, using a fixed table of
 * upper-case pairs. On the first call the table becomes a set that holds each pair in both orders.
 * Each later lookup is one search of that set, made after both names are trimmed and upper-cased.
 */
#include "people/NicknamePairs.h"

#include "text/TextCase.h"

#include <set>
#include <string>
#include <utility>

namespace wavelog::people {
namespace {

// Each given name with its short forms. A short form that merely begins the name (CHRIS of
// CHRISTOPHER) needs no entry: the duplicate rules take a beginning as a match of its own.
constexpr std::pair<const char*, const char*> kNames[] = {
    {"ABIGAIL", "ABBY"},    {"ALEXANDER", "XANDER"}, {"ALEXANDER", "SASHA"},   {"ALEXANDRA", "SASHA"},
    {"ALEXANDRA", "LEXI"},  {"ALEXANDRA", "ALEX"},   {"ALEXANDER", "ALEX"},    {"ANDREW", "DREW"},
    {"ANTHONY", "TONY"},    {"BENJAMIN", "BEN"},     {"CATHERINE", "CATHY"},   {"CATHERINE", "KATE"},
    {"CATHERINE", "KATIE"}, {"CHARLES", "CHUCK"},    {"CHARLOTTE", "CHARLIE"}, {"CHRISTINA", "TINA"},
    {"CHRISTINE", "TINA"},  {"DANIEL", "DANNY"},     {"DAVID", "DAVE"},        {"DOROTHY", "DOT"},
    {"EDWARD", "ED"},       {"EDWARD", "EDDIE"},     {"EDWARD", "TED"},        {"ELEANOR", "ELLIE"},
    {"ELEANOR", "NELL"},    {"ELIZABETH", "BETH"},   {"ELIZABETH", "BETSY"},   {"ELIZABETH", "BETTY"},
    {"ELIZABETH", "LIZ"},   {"ELIZABETH", "LIZZIE"}, {"ELIZABETH", "LIZA"},    {"ELIZABETH", "ELLIE"},
    {"EMILY", "EMMY"},      {"GABRIELLE", "GABBY"},  {"GABRIELLA", "GABBY"},   {"HENRY", "HANK"},
    {"ISABELLA", "BELLA"},  {"ISABELLA", "IZZY"},    {"ISABEL", "IZZY"},       {"JACQUELINE", "JACKIE"},
    {"JAMES", "JIM"},       {"JAMES", "JIMMY"},      {"JAMES", "JAMIE"},       {"JENNIFER", "JEN"},
    {"JENNIFER", "JENNY"},  {"JOHN", "JACK"},        {"JOHN", "JOHNNY"},       {"JONATHAN", "JON"},
    {"JOSEPH", "JOE"},      {"JOSEPH", "JOEY"},      {"JOSHUA", "JOSH"},       {"KATHERINE", "KATE"},
    {"KATHERINE", "KATIE"}, {"KATHERINE", "KATHY"},  {"KATHERINE", "KAT"},     {"KATHRYN", "KATE"},
    {"KATHRYN", "KATIE"},   {"KATHRYN", "KATHY"},    {"MARGARET", "MAGGIE"},   {"MARGARET", "MEG"},
    {"MARGARET", "PEGGY"},  {"MATTHEW", "MATT"},     {"MICHAEL", "MIKE"},      {"MICHAEL", "MIKEY"},
    {"NATHANIEL", "NATE"},  {"NATHAN", "NATE"},      {"NICHOLAS", "NICK"},     {"NICHOLAS", "NICKY"},
    {"OLIVIA", "LIV"},      {"PATRICIA", "PATTY"},   {"PATRICIA", "TRISH"},    {"PATRICK", "PAT"},
    {"PENELOPE", "PENNY"},  {"REBECCA", "BECKY"},    {"REBECCA", "BECCA"},     {"RICHARD", "RICK"},
    {"RICHARD", "RICKY"},   {"RICHARD", "DICK"},     {"ROBERT", "BOB"},        {"ROBERT", "BOBBY"},
    {"ROBERT", "ROB"},      {"ROBERT", "ROBBIE"},    {"SAMANTHA", "SAM"},      {"SAMUEL", "SAM"},
    {"STEPHEN", "STEVE"},   {"STEVEN", "STEVE"},     {"SUSAN", "SUE"},         {"SUSAN", "SUSIE"},
    {"THEODORE", "TEDDY"},  {"THEODORE", "THEO"},    {"THOMAS", "TOM"},        {"THOMAS", "TOMMY"},
    {"VICTORIA", "TORI"},   {"VICTORIA", "VICKY"},   {"WILLIAM", "BILL"},      {"WILLIAM", "BILLY"},
    {"WILLIAM", "WILL"},    {"WILLIAM", "LIAM"},     {"ZACHARY", "ZACH"},      {"ZACHARY", "ZACK"},
};

// The function-local static is built once, on the first call, and the same set is returned
// afterwards. C++ makes that first initialisation happen once even when several threads call at
// the same time.
const std::set<std::pair<std::string, std::string>>& pairs() {
    static const auto all = [] {
        std::set<std::pair<std::string, std::string>> set;
        for (const auto& [name, shortForm] : kNames) {
            // Both orders are stored, so isNicknamePair(first, second) and isNicknamePair(second,
            // first) agree. A short form with several full names, such as SASHA or TINA, keeps one
            // entry for each. The set drops a pair that is given twice.
            set.emplace(name, shortForm);
            set.emplace(shortForm, name);
        }
        return set;
    }();
    return all;
}

} // namespace

bool isNicknamePair(std::string_view first, std::string_view second) {
    // All table entries are upper case, so upper-casing both arguments makes letter case
    // irrelevant. " beth" and "Elizabeth " become ("BETH", "ELIZABETH"), which was stored from the
    // reversed pair. No table pair joins a name to itself, so equal names give false.
    return pairs().contains({text::toUpper(text::trimBlanks(first)), text::toUpper(text::trimBlanks(second))});
}

} // namespace wavelog::people
