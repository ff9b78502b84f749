/*
 * Reads numbers and age ranges out of free text without failing: leadingValue takes the longest
 * number at the start, and ageBounds applies it to each side of a dash.
 */
#include "reports/RankingQuery.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace wavelog::reports {

double leadingValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        number += text[i++];
    bool point = false;
    while (i < text.size()) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            number += c;
        else if (c == '.' && !point) {
            point = true;
            number += c;
        } else
            break;
        ++i;
    }
    // A sign or a point with no digit is no number and gives 0.
    if (number.empty() || number == "-" || number == "+" || number == "." || number == "-." || number == "+.")
        return 0;
    return std::strtod(number.c_str(), nullptr);
}

AgeBounds ageBounds(std::string_view ageText) {
    const auto dash = ageText.find('-');
    if (dash != std::string_view::npos) {
        // Ages are whole numbers; a fraction typed by mistake is rounded as the bounds are 16-bit.
        const auto whole = [](double v) { return static_cast<int>(std::nearbyint(v)); };
        // The text is split at the first dash, so "-5" gives 0 and 5 because its left side is
        // empty.
        return {whole(leadingValue(ageText.substr(0, dash))), whole(leadingValue(ageText.substr(dash + 1)))};
    }
    if (ageText == "Senior")
        return {0, 100};
    return {0, 0};
}

} // namespace wavelog::reports
