#include "printing/ColumnLayout.h"

#include "printing/Printer.h"

#include <algorithm>
#include <numeric>

namespace wavelog::printing {
namespace {

constexpr std::string_view ellipsis = "\u2026";
// A column that shortens its texts keeps at least this many character columns while others can
// give room.
constexpr double shortestColumns = 12;

// Where each UTF-8 character of the text begins, and the text's end.
std::vector<std::size_t> characterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

// Takes up to `wanted` twips from the columns' room above their floors, in proportion to that
// room; returns what was taken.
double takeRoom(std::vector<double>& width, const std::vector<double>& floor, const std::vector<bool>& from,
                double wanted) {
    double spare = 0;
    for (std::size_t i = 0; i < width.size(); ++i)
        if (from[i])
            spare += std::max(0.0, width[i] - floor[i]);
    if (spare <= 0 || wanted <= 0)
        return 0;
    const double share = std::min(1.0, wanted / spare);
    for (std::size_t i = 0; i < width.size(); ++i)
        if (from[i])
            width[i] -= std::max(0.0, width[i] - floor[i]) * share;
    return std::min(wanted, spare);
}

} // namespace

ColumnLayout::ColumnLayout(const Printer& printer, std::vector<Column> columns)
    : m_printer(printer), m_columns(std::move(columns)), m_need(m_columns.size(), 0.0), m_gap(printer.columnWidth()) {
    arrange();
}

void ColumnLayout::measure(std::size_t i, std::string_view text) {
    const bool last = i + 1 == m_columns.size();
    m_need.at(i) = std::max(m_need.at(i), m_printer.textWidth(text) + (last ? 0 : m_gap));
}

void ColumnLayout::arrange() {
    const std::size_t n = m_columns.size();
    const double unit = m_printer.columnWidth();
    std::vector<double> width(n);
    std::vector<double> floor(n);
    std::vector<bool> fixed(n);
    std::vector<bool> shortens(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double usual =
            i + 1 < n ? (m_columns[i + 1].column - m_columns[i].column) * unit : std::max(m_need[i], unit);
        fixed[i] = !m_columns[i].shortens;
        shortens[i] = m_columns[i].shortens;
        width[i] = fixed[i] ? std::max(usual, m_need[i]) : usual;
        floor[i] = fixed[i] ? m_need[i] : std::min(usual, shortestColumns * unit);
    }
    const double first = (m_columns.empty() ? 0 : m_columns[0].column - 1) * unit;
    double excess = first + std::accumulate(width.begin(), width.end(), 0.0) - m_printer.pageWidth();
    // The room beyond the widest texts goes first, then the names' room down to their floor, then
    // the names' room down to nothing; a page too narrow even then shortens every column alike.
    excess -= takeRoom(width, floor, fixed, excess);
    excess -= takeRoom(width, floor, shortens, excess);
    excess -= takeRoom(width, std::vector<double>(n, 0.0), shortens, excess);
    excess -= takeRoom(width, std::vector<double>(n, 0.0), std::vector<bool>(n, true), excess);
    m_start.assign(n, 0.0);
    m_width = width;
    double x = first;
    for (std::size_t i = 0; i < n; ++i) {
        m_start[i] = x;
        x += width[i];
    }
}

double ColumnLayout::room(std::size_t i) const {
    const bool last = i + 1 == m_columns.size();
    if (last)
        return std::max(0.0, m_printer.pageWidth() - m_start.at(i));
    return std::max(0.0, m_width.at(i) - m_gap);
}

std::string ColumnLayout::fit(std::size_t i, std::string_view text) const {
    return fitted(m_printer, text, room(i));
}

std::string ColumnLayout::fitted(const Printer& printer, std::string_view text, double width) {
    if (printer.textWidth(text) <= width)
        return std::string(text);
    // The longest beginning that fits with the ellipsis after it; widths grow with the length.
    const auto starts = characterStarts(text);
    std::size_t low = 0;
    std::size_t high = starts.size() - 1;
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        std::string candidate(text.substr(0, starts[mid]));
        candidate += ellipsis;
        if (printer.textWidth(candidate) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    std::string shortened(text.substr(0, starts[low]));
    while (!shortened.empty() && shortened.back() == ' ')
        shortened.pop_back();
    if (printer.textWidth(std::string(shortened) + std::string(ellipsis)) <= width)
        return shortened + std::string(ellipsis);
    return shortened; // not even the ellipsis fits: nothing of the text
}

void ColumnLayout::moveTo(Printer& printer, std::size_t i) const {
    const double x = start(i);
    // Half a column of slack: a printer that places text on whole character columns (the text
    // printer) may round a fitted text's end up to the next column's start.
    if (printer.currentX() > x + printer.columnWidth() / 2)
        printer.endLine();
    printer.setCurrentX(x);
}

} // namespace wavelog::printing
