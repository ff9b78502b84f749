// Where the columns of a printed list begin, measured in the printer's current font. A list keeps
// its usual character columns (name at 1, club at 33, ...) when its widest line fits the page's
// printable width; otherwise its columns move closer: first the room a column has beyond its
// widest text goes, then the columns whose texts may be shortened (names) give up room. Every text
// printed through fit() ends inside its column, so nothing runs past the printable area.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wavelog::printing {

class Printer;

class ColumnLayout {
public:
    struct Column {
        int column;    // the usual character column (from 1) where it begins
        bool shortens; // its texts may be shortened to fit (names); the others keep theirs whole
    };

    // The font must be the one the rows are printed in; the layout measures with it.
    ColumnLayout(const Printer& printer, std::vector<Column> columns);

    // Makes room in column i for a text that must not be shortened (a club code, a time, a date).
    void measure(std::size_t i, std::string_view text);
    // Lays the columns out in the printable width, from what was measured.
    void arrange();

    // Twips from the printable origin where column i begins, and the room it has up to the next
    // column (less a gap) or to the right edge of the printable area.
    double start(std::size_t i) const { return m_start.at(i); }
    double room(std::size_t i) const;

    // The text shortened with "…" to fit the room of column i; whole when it fits.
    std::string fit(std::size_t i, std::string_view text) const;
    // The text shortened with "…" to the width (twips) in the printer's current font.
    static std::string fitted(const Printer& printer, std::string_view text, double width);

    // Moves the print position to column i: on the next line when the line already reaches past it.
    void moveTo(Printer& printer, std::size_t i) const;

private:
    const Printer& m_printer;
    std::vector<Column> m_columns;
    std::vector<double> m_need; // measured widest text of each column, gap included
    std::vector<double> m_start;
    std::vector<double> m_width;
    double m_gap;
};

} // namespace wavelog::printing
