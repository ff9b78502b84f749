// The printing service as the program's printed lists, reports and labels use it: installed
// printers, the current printer's font, text at character columns, positions in twips, measures,
// pages and the paper bin. Implementations render to real printers or to text.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wavelog::printing {

// An installed printer as the system names it.
struct PrinterInfo {
    std::string deviceName;
    std::string driverName;
    std::string port;
    std::vector<std::string> fonts;
};

// A printing failure the caller may want to step over, such as a refused paper bin.
class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Printer {
public:
    // Twips per inch, the unit of positions and measures.
    static constexpr int twipsPerInch = 1440;
    // The tractor-feed paper bin of label printers.
    static constexpr int tractorBin = 8;

    virtual ~Printer() = default;

    // Installed printers, and the current one (the system's default until another is made current).
    virtual std::vector<PrinterInfo> printers() const = 0;
    virtual PrinterInfo currentPrinter() const = 0;
    // Throws PrinterError when no installed printer has that device name.
    virtual void setCurrentPrinter(const std::string& deviceName) = 0;

    // The current font; each attribute is set and read on its own. Sizes are points, fractions allowed.
    virtual std::string fontName() const = 0;
    virtual void setFontName(const std::string& name) = 0;
    virtual double fontSize() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual bool fontBold() const = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual bool fontItalic() const = 0;
    virtual void setFontItalic(bool italic) = 0;

    // Prints UTF-8 text at the current position and leaves the position after it.
    virtual void printText(std::string_view text) = 0;
    // Ends the line: the position moves to the start of the next one.
    virtual void endLine() = 0;
    // Prints the text and ends the line.
    void printLine(std::string_view text) {
        printText(text);
        endLine();
    }
    // Moves to character column n (from 1) of the current font, whose columns are its average
    // character width; when the line already reaches past column n, to column n of the next line.
    virtual void tab(int column) = 0;

    // The print position in twips from the page's printable origin.
    virtual double currentX() const = 0;
    virtual void setCurrentX(double twips) = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentY(double twips) = 0;

    // Measures in twips, in the current font.
    virtual double textHeight(std::string_view text) const = 0;
    virtual double textWidth(std::string_view text) const = 0;
    // The width of one character column of tab(): the font's average character width.
    virtual double columnWidth() const = 0;
    // The page's printable area, from the printable origin.
    virtual double pageHeight() const = 0;
    virtual double pageWidth() const = 0;

    // Starts a new page. A page started but left empty when the document ends is not printed.
    virtual void newPage() = 0;
    // Ends the document and sends everything printed since the last end to the printer.
    virtual void endDoc() = 0;

    // Selects a paper bin; throws PrinterError when the printer refuses it.
    virtual void setPaperBin(int bin) = 0;
};

} // namespace wavelog::printing
