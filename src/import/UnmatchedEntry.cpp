#include "import/UnmatchedEntry.h"

#include "import/SdifFields.h"
#include "text/TextCase.h"

namespace wavelog::import {

namespace {

using text::trimBlanks;

std::string_view before(std::string_view s, std::string_view separator) {
    const auto at = s.find(separator);
    return at == std::string_view::npos ? s : s.substr(0, at);
}

std::string_view after(std::string_view s, std::string_view separator) {
    const auto at = s.find(separator);
    return at == std::string_view::npos ? std::string_view{} : s.substr(at + separator.size());
}

// Number text as the program writes it: a blank before a number of 0 or more.
std::string numberText(long n) {
    return (n >= 0 ? " " : "") + std::to_string(n);
}

// Splits "X - CLUB" at its last '-': the text before (trimmed) and the code after (trimmed).
void splitAtLastDash(std::string_view rest, std::string& name, std::string& club) {
    const auto dash = rest.rfind('-');
    if (dash == std::string_view::npos) {
        name = trimBlanks(rest);
        club.clear();
        return;
    }
    name = trimBlanks(rest.substr(0, dash));
    club = trimBlanks(rest.substr(dash + 1));
}

} // namespace

std::string UnmatchedEntry::sdifEntry(std::string_view trimmedName, std::string_view clubCode) {
    return std::string(trimmedName) + " - " + std::string(clubCode);
}

std::string UnmatchedEntry::meetFileEntry(long athleteNumber, std::string_view first, std::string_view last,
                                          std::string_view clubCode) {
    return numberText(athleteNumber) + " " + std::string(first) + " " + std::string(last) + " - " +
           std::string(clubCode);
}

EntryParts UnmatchedEntry::readClicked(std::string_view entry, MatchMode mode) {
    const std::string trimmed = trimBlanks(entry);
    const std::string_view e = trimmed;
    EntryParts parts;
    if (mode == MatchMode::MeetFile) {
        parts.athleteNumber = SdifFields::number(before(e, " "));
        const std::string_view rest = after(e, " ");
        parts.first = std::string(before(rest, " "));
        std::string last = trimBlanks(before(trimBlanks(after(rest, " ")), " -"));
        // A two-word last name is looked up by its second word ("VAN DYKE" by "DYKE").
        const auto blank = last.find(' ');
        if (blank != std::string::npos && blank + 1 < last.size())
            last = last.substr(blank + 1);
        parts.last = last;
    } else {
        parts.last = std::string(before(e, ","));
        parts.first = trimBlanks(before(trimBlanks(after(e, ",")), " -"));
    }
    return parts;
}

EntryParts UnmatchedEntry::readForClub(std::string_view entry, MatchMode mode) {
    const std::string trimmed = trimBlanks(entry);
    std::string_view e = trimmed;
    EntryParts parts;
    if (mode == MatchMode::MeetFile) {
        parts.athleteNumber = SdifFields::number(before(e, " "));
        e = after(e, " ");
    }
    const std::string firstWord(before(e, " "));
    const std::string other = trimBlanks(before(after(e, " "), " -"));
    parts.club = trimBlanks(after(e, " -"));
    if (mode == MatchMode::MeetFile) {
        parts.first = firstWord;
        parts.last = other;
    } else {
        parts.last = firstWord;
        parts.first = other;
    }
    return parts;
}

EntryParts UnmatchedEntry::readForClose(std::string_view entry, MatchMode mode) {
    const std::string trimmed = trimBlanks(entry);
    std::string_view e = trimmed;
    EntryParts parts;
    if (mode == MatchMode::MeetFile) {
        parts.athleteNumber = SdifFields::number(before(e, " "));
        e = after(e, " ");
        parts.first = std::string(before(e, " "));
        splitAtLastDash(trimBlanks(after(e, " ")), parts.last, parts.club);
        return parts;
    }
    parts.last = std::string(before(e, ","));
    splitAtLastDash(trimBlanks(after(e, ",")), parts.first, parts.club);
    const std::size_t n = parts.first.size();
    if (n >= 2 && parts.first[n - 2] == ' ')
        parts.first = trimBlanks(std::string_view(parts.first).substr(0, n - 1));
    return parts;
}

} // namespace wavelog::import
