/*
 * Lays printed text out as rows of one-character columns, page by page, until endDoc turns the
 * open document into plain text. Each page is a map from row number to its characters, so rows
 * skipped by setCurrentY print as empty lines. Pages are created only when something is printed,
 * and a line that would pass the page's bottom opens the next page.
 */
#include "printing/TextPrinter.h"

#include "text/TextCase.h"

#include <algorithm>
#include <cmath>

namespace wavelog::printing {
namespace {

// Splits UTF-8 text into its characters, so that each takes one column.
std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        // A cut-off sequence at the end of the text keeps only the bytes that are there; a stray
        // continuation byte is a character of its own.
        length = std::min(length, text.size() - i);
        result.emplace_back(text.substr(i, length));
        i += length;
    }
    return result;
}

} // namespace

TextPrinter::TextPrinter(std::ostream* out, double pageHeight, double pageWidth)
    : m_out(out), m_pageHeight(pageHeight), m_pageWidth(pageWidth) {
    m_printer = {"Text", "text", "FILE:", {"Arial", "Courier New", "Times New Roman"}};
}

void TextPrinter::setCurrentPrinter(const std::string& deviceName) {
    if (deviceName != m_printer.deviceName)
        throw PrinterError("no printer named " + deviceName);
}

TextPrinter::Row& TextPrinter::currentRow() {
    if (m_pages.empty() || m_pagePending) {
        m_pages.emplace_back();
        m_pagePending = false;
    }
    return m_pages.back()[m_row];
}

// Like a paper printer, a line that would run past the bottom of the page goes to the next page.
void TextPrinter::breakPageIfFull() {
    // Only at the start of a line and not on the first line, so a line taller than the whole page
    // still prints instead of breaking forever.
    if (m_column == 0 && m_y > 0 && m_y + lineHeight() > m_pageHeight + 1e-9) {
        m_pagePending = true;
        m_y = 0;
        m_row = 0;
    }
}

void TextPrinter::setCurrentY(double twips) {
    m_y = std::max(0.0, twips);
    // 1440 twips falls on row 6; the small addition keeps exact multiples from rounding down a
    // row.
    m_row = static_cast<int>(std::floor(m_y / rowTwips + 1e-9));
}

void TextPrinter::printText(std::string_view text) {
    breakPageIfFull();
    Row& row = currentRow();
    for (auto& c : characters(text)) {
        if (static_cast<std::size_t>(m_column) >= row.size())
            row.resize(static_cast<std::size_t>(m_column) + 1, " ");
        row[static_cast<std::size_t>(m_column)] = std::move(c);
        ++m_column;
    }
}

void TextPrinter::endLine() {
    breakPageIfFull();
    currentRow(); // an empty line still takes its row
    m_y += lineHeight();
    ++m_row;
    m_column = 0;
}

void TextPrinter::moveToColumn(int column) {
    breakPageIfFull();
    Row& row = currentRow();
    if (row.size() < static_cast<std::size_t>(column))
        row.resize(static_cast<std::size_t>(column), " ");
    m_column = column;
}

void TextPrinter::tab(int column) {
    // Columns count from 1; a column of 0 or below is taken as 1.
    const int target = std::max(column, 1) - 1;
    if (m_column > target)
        endLine();
    moveToColumn(target);
}

void TextPrinter::setCurrentX(double twips) {
    // Rounds to the nearest column: 6120 twips is column 51.
    moveToColumn(std::max(0, static_cast<int>(std::lround(twips / columnTwips))));
}

double TextPrinter::textHeight(std::string_view text) const {
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    return lineHeight() * static_cast<double>(lines);
}

double TextPrinter::textWidth(std::string_view text) const {
    return columnTwips * static_cast<double>(text::charCount(text));
}

void TextPrinter::newPage() {
    // The page materializes only when something is printed on it, so a document that ends right
    // after a new page prints no blank sheet.
    if (!m_pages.empty())
        m_pagePending = true;
    m_y = 0;
    m_row = 0;
    m_column = 0;
}

void TextPrinter::flushDocument() {
    std::string document;
    for (const auto& page : m_pages) {
        // Every page but the very first of all documents gets a form feed before it, so documents
        // printed one after another stay apart.
        if (m_anyDocument)
            document += '\f';
        // Rows up to the last one used are written, each ending in a newline.
        int last = page.empty() ? -1 : page.rbegin()->first;
        for (int r = 0; r <= last; ++r) {
            const auto found = page.find(r);
            if (found != page.end())
                for (const auto& c : found->second)
                    document += c;
            document += '\n';
        }
        m_anyDocument = true;
    }
    m_text += document;
    if (m_out)
        *m_out << document << std::flush;
}

void TextPrinter::endDoc() {
    flushDocument();
    m_pages.clear();
    m_pagePending = false;
    m_y = 0;
    m_row = 0;
    m_column = 0;
}

} // namespace wavelog::printing
