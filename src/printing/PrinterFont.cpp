/*
 * Turns printer fonts to and from their stored text forms and maps a size to a dialog entry. Both
 * readers cut the stored value into fields with get_token, so a field missing from the end repeats
 * the last one left; blank names and sizes not above 0 fall back to Courier and 10 points.
 */
#include "printing/PrinterFont.h"

#include "reports/RankingQuery.h"
#include "text/TextCase.h"

#include <cmath>
#include <cstdio>
#include <iterator>

namespace wavelog::printing {
namespace {

constexpr const char* fallbackName = "Courier";
constexpr double fallbackSize = 10;

std::string nameOrFallback(const std::string& token) {
    const std::string name = text::trimBlanks(token);
    return name.empty() ? fallbackName : name;
}

// Signed number text: a blank before a number of 0 or more, the digits, a fraction only when there
// is one.
std::string signedNumber(double value) {
    char buffer[32];
    // %g keeps up to six significant digits and drops a zero fraction: 12 gives "12", 10.5 gives
    // "10.5".
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return (value >= 0 ? " " : "") + std::string(buffer);
}

} // namespace

// A size of 10.5 gives entry 3 (11 points); 30 gives the last entry, 8 (24 points).
int fontSizeEntry(double size) {
    constexpr int count = static_cast<int>(std::size(fontSizeChoices));
    for (int i = 0; i < count; ++i) {
        if (fontSizeChoices[i] >= size)
            return i;
    }
    return count - 1;
}

std::string get_token(std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos)
        return text;
    std::string token = text.substr(0, comma);
    text.erase(0, comma + 1);
    return token;
}

PrinterFont readPageFont(std::string_view value) {
    std::string rest(value);
    PrinterFont font;
    // For "Arial, 12,True,False" the tokens are "Arial", " 12", "True", and the rest "False".
    font.name = nameOrFallback(get_token(rest));
    const double size = reports::leadingValue(get_token(rest));
    font.size = size > 0 ? size : fallbackSize;
    font.bold = get_token(rest) == "True";
    font.italic = rest == "True";
    return font;
}

std::string pageFontValue(const PrinterFont& font) {
    return text::trimBlanks(font.name) + "," + signedNumber(font.size) + "," + (font.bold ? "True" : "False") + "," +
           (font.italic ? "True" : "False");
}

PrinterFont readLabelFont(std::string_view value) {
    std::string rest(value);
    PrinterFont font;
    font.name = nameOrFallback(get_token(rest));
    // Rounding gives whole points: 10.5 is stored and read back as 11.
    const double size = std::round(reports::leadingValue(get_token(rest)));
    font.size = size > 0 ? size : fallbackSize;
    font.bold = reports::leadingValue(get_token(rest)) != 0;
    font.italic = reports::leadingValue(rest) != 0;
    return font;
}

std::string labelFontValue(const PrinterFont& font) {
    return text::trimBlanks(font.name) + "," + std::to_string(static_cast<long>(std::lround(font.size))) + "," +
           (font.bold ? "1" : "0") + "," + (font.italic ? "1" : "0");
}

} // namespace wavelog::printing
