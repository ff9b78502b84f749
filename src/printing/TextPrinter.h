// A printer that lays pages out as plain text: one character per column, rows of a fixed height,
// pages separated by a form feed. It stands in for paper on the command line and in tests.
#pragma once

#include "printing/Printer.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace wavelog::printing {

class TextPrinter : public Printer {
public:
    // Width of one character column and height of one text row, in twips (12 columns and 6 rows
    // to the inch). Every ended line moves to the next row, whatever its font; the vertical
    // position advances by the line's height (1.2 times the font's point size), which decides when
    // a page is full. Setting the vertical position moves to the row it falls in.
    static constexpr double columnTwips = 120;
    static constexpr double rowTwips = 240;

    // The printable width of the default page: 132 columns, the line of a wide line printer, so
    // that the lists keep their usual columns in text.
    static constexpr double defaultPageWidth = 132 * columnTwips;

    // pageHeight: the printable height in twips (default: 11 inches less 1-inch margins); pageWidth
    // the printable width, which the printed lists fit their columns into. Finished documents are
    // appended to out when one is given, and always to text().
    explicit TextPrinter(std::ostream* out = nullptr, double pageHeight = 10 * twipsPerInch,
                         double pageWidth = defaultPageWidth);

    std::vector<PrinterInfo> printers() const override { return {m_printer}; }
    PrinterInfo currentPrinter() const override { return m_printer; }
    void setCurrentPrinter(const std::string& deviceName) override;

    std::string fontName() const override { return m_fontName; }
    void setFontName(const std::string& name) override { m_fontName = name; }
    double fontSize() const override { return m_fontSize; }
    void setFontSize(double points) override { m_fontSize = points; }
    bool fontBold() const override { return m_bold; }
    void setFontBold(bool bold) override { m_bold = bold; }
    bool fontItalic() const override { return m_italic; }
    void setFontItalic(bool italic) override { m_italic = italic; }

    void printText(std::string_view text) override;
    void endLine() override;
    void tab(int column) override;

    double currentX() const override { return m_column * columnTwips; }
    void setCurrentX(double twips) override;
    double currentY() const override { return m_y; }
    void setCurrentY(double twips) override;

    double textHeight(std::string_view text) const override;
    double textWidth(std::string_view text) const override;
    double columnWidth() const override { return columnTwips; }
    double pageHeight() const override { return m_pageHeight; }
    double pageWidth() const override { return m_pageWidth; }

    void newPage() override;
    void endDoc() override;

    // A text printer has no bins; it accepts every one.
    void setPaperBin(int bin) override { m_bin = bin; }
    int paperBin() const { return m_bin; }

    // Every finished document: rows end in "\n", pages are separated by "\f". UTF-8.
    const std::string& text() const { return m_text; }

private:
    using Row = std::vector<std::string>; // one UTF-8 character per column
    double lineHeight() const { return m_fontSize * 24; }
    Row& currentRow();
    void breakPageIfFull();
    void moveToColumn(int column);
    void flushDocument();

    std::ostream* m_out;
    double m_pageHeight;
    double m_pageWidth;
    PrinterInfo m_printer;
    std::string m_fontName = "Courier New";
    double m_fontSize = 10;
    bool m_bold = false;
    bool m_italic = false;
    int m_bin = 0;

    std::vector<std::map<int, Row>> m_pages; // pages of the open document
    bool m_pagePending = false;              // a new page was asked for and nothing printed on it yet
    double m_y = 0;
    int m_row = 0;
    int m_column = 0; // 0-based column of the next character
    std::string m_text;
    bool m_anyDocument = false;
};

} // namespace wavelog::printing
