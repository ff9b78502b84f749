// A printer font and the way the settings file stores one: four comma-separated fields, name,
// size, bold and italic, in two forms (the page fonts' "Arial, 12,True,False" and the label
// font's "Arial,12,1,0").
#pragma once

#include <string>
#include <string_view>

namespace wavelog::printing {

struct PrinterFont {
    std::string name;
    double size = 10; // points, fractions allowed
    bool bold = false;
    bool italic = false;

    friend bool operator==(const PrinterFont&, const PrinterFont&) = default;
};

// The font sizes the printer dialog offers, in points.
inline constexpr int fontSizeChoices[] = {8, 9, 10, 11, 12, 14, 18, 20, 24};

// The entry of fontSizeChoices that shows a font's size: the first not below it; the last (24) for
// a size above 24.
int fontSizeEntry(double size);

// Cuts the first token off the text: with a comma, the text before the first comma (the text then
// loses it and that comma); without one, the whole text, which then stays as it is.
std::string get_token(std::string& text);

// A page font as stored: the name (blank gives "Courier"), the size's leading number (not above 0
// gives 10), bold when the third field is exactly "True", italic when the rest is exactly "True".
PrinterFont readPageFont(std::string_view value);

// The page font's stored form: the trimmed name, the size as signed number text (" 12", " 10.5"),
// then "True" or "False" for bold and for italic: "Arial, 12,True,False".
std::string pageFontValue(const PrinterFont& font);

// The label font as stored: the name (blank gives "Courier"), the size's leading number rounded to
// whole points (not above 0 gives 10), bold and italic when their fields read as a number other
// than 0.
PrinterFont readLabelFont(std::string_view value);

// The label font's stored form, which readLabelFont reads back: "Arial,12,1,0".
std::string labelFontValue(const PrinterFont& font);

} // namespace wavelog::printing
