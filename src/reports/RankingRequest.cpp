/*
 * Checks the texts a user types for a ranking and turns them into a RankingQuery, throwing
 * db::InputError with the field's name and the accepted forms. Every text is squeezed first, so
 * letter case and blanks never matter. Ages, sex and distance are each matched against fixed
 * forms. rankingQuery reads stroke, distance, sex, ages and course in that order, so the first bad
 * field is the one reported.
 */
#include "reports/RankingRequest.h"

#include "db/Codes.h"
#include "db/InputError.h"
#include "text/TextCase.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace wavelog::reports {

namespace {

// This is the upper bound of the open-ended forms: Senior, Open and the age-and-over forms.
constexpr int oldestAge = 100;
constexpr std::array<int, 10> distances{25, 50, 100, 200, 400, 500, 800, 1000, 1500, 1650};

// The text in upper case without blanks: "8 & U" and "8&u" read alike.
std::string squeezed(std::string_view typed) {
    std::string out;
    for (char c : typed)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// A whole number of one to three digits, the whole text; nothing else.
std::optional<int> age(std::string_view digits) {
    // Refusing more than three digits before stoi keeps the value well inside int.
    if (digits.empty() || digits.size() > 3 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return std::stoi(std::string(digits));
}

std::optional<AgeBounds> agesOf(const std::string& text) {
    // A single age is tried before the dash, so "13" gives 13 to 13.
    if (text == "SENIOR" || text == "OPEN")
        return AgeBounds{0, oldestAge};
    if (const auto single = age(text))
        return AgeBounds{*single, *single};
    if (const auto dash = text.find('-'); dash != std::string::npos) {
        const auto low = age(std::string_view(text).substr(0, dash));
        const auto high = age(std::string_view(text).substr(dash + 1));
        // A dash with a bad side, or with low above high such as "12-11", is refused outright and
        // never reaches the under and over forms.
        if (low && high && *low <= *high)
            return AgeBounds{*low, *high};
        return std::nullopt;
    }
    // The size test refuses a bare "&U", which would leave no age. "8&U" gives 0 to 8, and
    // "8&UNDER" is matched by its longer form.
    for (const char* under : {"&U", "&UNDER", "/U"})
        if (text.size() > std::string_view(under).size() && text.ends_with(under))
            if (const auto n = age(std::string_view(text).substr(0, text.size() - std::string_view(under).size())))
                return AgeBounds{0, *n};
    for (const char* over : {"&O", "&OVER", "/O"})
        if (text.size() > std::string_view(over).size() && text.ends_with(over))
            if (const auto n = age(std::string_view(text).substr(0, text.size() - std::string_view(over).size())))
                return AgeBounds{*n, oldestAge};
    return std::nullopt;
}

} // namespace

AgeBounds typedAgeBounds(std::string_view typed) {
    if (const auto bounds = agesOf(squeezed(typed)))
        return *bounds;
    // The message quotes the text as it was typed, not the squeezed form.
    throw db::InputError("ages", std::string(typed) +
                                     ": use an age range such as 11-12, a single age such as 13, 8&U, 15&O, "
                                     "Senior or Open");
}

std::string typedSex(std::string_view typed) {
    const std::string sex = squeezed(typed);
    if (sex == "F" || sex == "FEMALE" || sex == "GIRLS" || sex == "WOMEN")
        return "F";
    if (sex == "M" || sex == "MALE" || sex == "BOYS" || sex == "MEN")
        return "M";
    throw db::InputError("sex", std::string(typed) + ": use F or M");
}

int typedDistance(std::string_view typed) {
    const std::string text = squeezed(typed);
    int value = 0;
    // Up to four digits covers 1650. Any other text leaves 0, which is not in the list and so is
    // refused.
    if (!text.empty() && text.size() <= 4 &&
        std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        value = std::stoi(text);
    if (std::find(distances.begin(), distances.end(), value) != distances.end())
        return value;
    throw db::InputError("distance", std::string(typed) + ": use 25, 50, 100, 200, 400, 500, 800, 1000, 1500 or 1650");
}

RankingQuery rankingQuery(const RankingRequest& request) {
    RankingQuery query;
    query.strokeKey = db::stroke::keyOfName(request.stroke);
    query.distance = typedDistance(request.distance);
    query.sex = typedSex(request.sex);
    const AgeBounds ages = typedAgeBounds(request.ages);
    query.minAge = ages.minAge;
    query.maxAge = ages.maxAge;
    query.courseKey = db::course::keyOfName(request.course);
    return query;
}

} // namespace wavelog::reports
