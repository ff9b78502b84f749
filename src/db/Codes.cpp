/*
 * Turns stroke codes and typed names into fixed keys, and looks course and meet-type names up in
 * the database. getStrokeKey reads file codes by their first three letters and falls back to
 * freestyle. keyOfName compares whole folded forms through folded() and throws InputError on
 * anything unknown.
 */
#include "db/Codes.h"

#include "db/InputError.h"
#include "db/dBase.h"
#include "text/TextCase.h"

#include <cctype>

namespace wavelog::db {

namespace {

// The typed text in lower case with everything but letters and digits left out, so that "Free
// Relay", "free-relay" and "FreeRelay" compare equal.
std::string folded(std::string_view typed) {
    // Each byte is cast to unsigned char because isalnum and tolower are undefined for negative
    // char values; for example, "MED-R" folds to "medr".
    std::string out;
    for (char c : typed)
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

Key course::findKey(std::string_view name) const {
    // The match is exact, so "yds" misses a row named "YDS"; rows come in key order, so the lowest
    // key wins among duplicate names.
    auto rows = m_db.openRecord("SELECT Coursekey, courseName FROM Course ORDER BY Coursekey");
    for (; !rows.eof(); rows.moveNext())
        if (rows.text("courseName") == name)
            return static_cast<Key>(rows.integer("Coursekey"));
    // 0 is the "no such course" result.
    return 0;
}

Key stroke::getStrokeKey(std::string_view codeOrName) {
    // Upper-casing lets "free" and "Free" match alike; head holds at most three characters.
    const std::string upper = text::toUpper(codeOrName);
    const std::string_view head = std::string_view(upper).substr(0, 3);
    // Only the exact text "FREE RELAY" gives FreeRelay here; "FREE-RELAY" gives Free.
    if (head == "FRE")
        return upper == "FREE RELAY" ? StrokeKey::FreeRelay : StrokeKey::Free;
    if (head == "BAC")
        return StrokeKey::Back;
    if (head == "BRE")
        return StrokeKey::Breast;
    if (head == "FLY")
        return StrokeKey::Fly;
    if (head == "REL")
        return StrokeKey::FreeRelay;
    if (head == "MED")
        return StrokeKey::MedleyRelay;
    if (head == "DIV")
        return StrokeKey::Diving;
    // head equals "IM" only when the whole code is those two letters: for "IM 200" the head is "IM
    // " and the result is Free.
    if (head == "IM")
        return StrokeKey::IM;
    return StrokeKey::Free;
}

const std::vector<std::string>& stroke::names() {
    // The vector's order follows the StrokeKey values, so index i holds key i + 1.
    static const std::vector<std::string> all = {"Free", "Back",       "Breast",       "Fly",
                                                 "IM",   "Free Relay", "Medley Relay", "Diving"};
    return all;
}

Key stroke::keyOfName(std::string_view typed) {
    static const struct {
        const char* form;
        Key key;
    } forms[] = {
        {"free", StrokeKey::Free},
        {"freestyle", StrokeKey::Free},
        {"fr", StrokeKey::Free},
        {"back", StrokeKey::Back},
        {"backstroke", StrokeKey::Back},
        {"bk", StrokeKey::Back},
        {"breast", StrokeKey::Breast},
        {"breaststroke", StrokeKey::Breast},
        {"br", StrokeKey::Breast},
        {"brst", StrokeKey::Breast},
        {"fly", StrokeKey::Fly},
        {"butterfly", StrokeKey::Fly},
        {"fl", StrokeKey::Fly},
        {"im", StrokeKey::IM},
        {"individualmedley", StrokeKey::IM},
        {"freerelay", StrokeKey::FreeRelay},
        {"frr", StrokeKey::FreeRelay},
        {"medleyrelay", StrokeKey::MedleyRelay},
        {"mr", StrokeKey::MedleyRelay},
        {"medr", StrokeKey::MedleyRelay},
    };
    // Folding makes "Individual Medley" into "individualmedley" and "FR-R" into "frr" before the
    // table lookup.
    const std::string key = folded(typed);
    for (const auto& f : forms)
        if (key == f.form)
            return f.key;
    // Diving has no typed form, so the message lists seven names.
    throw InputError("stroke", std::string(typed) + ": use Free, Back, Breast, Fly, IM, Free Relay or Medley Relay");
}

std::vector<std::string> MeetType::names() const {
    std::vector<std::string> result;
    // The ORDER BY returns the names in key order.
    auto rows = m_db.openRecord("SELECT MeetTypeName FROM MeetType ORDER BY MeetTypeKey");
    for (; !rows.eof(); rows.moveNext())
        result.push_back(rows.text("MeetTypeName"));
    return result;
}

} // namespace wavelog::db
