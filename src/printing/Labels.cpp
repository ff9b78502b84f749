/*
 * Prints mailing labels on a label printer chosen from stored settings, switching the current
 * printer only for as long as needed. The constructor reads the stored printer and font, finds the
 * printer among the installed ones and probes its tractor bin, which decides between continuous
 * stock and sheet mode. printLabels sets the label font and sends each record either to
 * printContinuous, one label a page, or in pairs to printSheetRow, which keeps the sheet row count
 * in m_row across calls. CurrentPrinterScope puts the earlier printer back when the constructor or
 * printLabels leaves, also when it leaves by an exception.
 */
#include "printing/Labels.h"

#include <array>
#include <optional>

namespace wavelog::printing {
namespace {

// Makes a printer current for a while and puts the one before back.
class CurrentPrinterScope {
public:
    CurrentPrinterScope(Printer& printer, const std::string& deviceName)
        : m_printer(printer), m_before(printer.currentPrinter().deviceName) {
        // Switching only when the name differs spares a call that could throw for a printer
        // already current.
        if (deviceName != m_before)
            m_printer.setCurrentPrinter(deviceName);
    }
    ~CurrentPrinterScope() {
        // A destructor must not throw, so a failed switch back is swallowed here.
        try {
            if (m_printer.currentPrinter().deviceName != m_before)
                m_printer.setCurrentPrinter(m_before);
        } catch (...) {
            // The printer current before has gone meanwhile; the label printer stays current.
        }
    }
    CurrentPrinterScope(const CurrentPrinterScope&) = delete;
    CurrentPrinterScope& operator=(const CurrentPrinterScope&) = delete;

private:
    Printer& m_printer;
    std::string m_before;
};

// The three label lines in printing order: name, street address, then town with state and zip.
std::array<std::string, 3> lines(const LabelAddress& record) {
    return {Labels::label_name_line(record), record.address, Labels::label_town_line(record)};
}

} // namespace

Labels::Labels(Printer& printer, const settings::Setup& setup) : m_printer(printer), m_setup(setup) {
    const PrinterInfo current = m_printer.currentPrinter();
    const std::string device = m_setup.getProfile("Labels", "Printername", current.deviceName);
    const std::string driver = m_setup.getProfile("Labels", "Driver", current.driverName);
    m_font = readLabelFont(m_setup.getProfile("Labels", "Font", m_printer.fontName() + ",0,0"));
    m_labelPrinter = current;
    // The last installed printer matching both device and driver wins; with no match the current
    // printer is kept.
    for (const auto& installed : m_printer.printers()) {
        if (installed.deviceName == device && installed.driverName == driver)
            m_labelPrinter = installed;
    }
    CurrentPrinterScope scope(m_printer, m_labelPrinter.deviceName);
    // The bin is probed with the label printer current; a refusal is the only thing that turns on
    // sheet mode.
    try {
        m_printer.setPaperBin(Printer::tractorBin);
    } catch (const PrinterError&) {
        m_sheets = true;
    }
}

void Labels::setLabelPrinter(const PrinterInfo& printer) {
    m_labelPrinter = printer;
    m_setup.putProfile("Labels", "Printername", printer.deviceName);
    m_setup.putProfile("Labels", "Driver", printer.driverName);
    m_setup.putProfile("Labels", "Port", printer.port);
}

void Labels::setLabelFont(const PrinterFont& font) {
    m_font = font;
    m_setup.putProfile("Labels", "Font", labelFontValue(font));
}

std::string Labels::label_name_line(const LabelAddress& record) {
    std::string line = record.Fname1;
    if (!record.Fname2.empty())
        line += record.Fname2 + " ";
    line += record.lname;
    if (!record.Lname2.empty())
        line += " " + record.Lname2;
    return line;
}

std::string Labels::label_town_line(const LabelAddress& record) {
    return record.Town + ", " + record.state + " " + record.zip;
}

void Labels::printLabels(const std::vector<LabelAddress>& records) {
    CurrentPrinterScope scope(m_printer, m_labelPrinter.deviceName);
    m_printer.setFontName(m_font.name);
    m_printer.setFontSize(m_font.size);
    m_printer.setFontBold(m_font.bold);
    m_printer.setFontItalic(m_font.italic);
    // Every print job starts at the top sheet row, whatever an earlier job left in m_row.
    m_row = 0;
    const LabelAddress* pendingLeft = nullptr;
    for (const auto& record : records) {
        if (!m_sheets) {
            printContinuous(record);
        } else if (!pendingLeft) {
            pendingLeft = &record;
        } else {
            printSheetRow(pendingLeft, record);
            pendingLeft = nullptr;
        }
    }
    // A label without a partner still goes on the sheet, alone in the left column.
    if (pendingLeft)
        printSheetRow(nullptr, *pendingLeft);
    // The page started after the last label stays empty and, by the Printer contract, is not
    // printed.
    m_printer.newPage();
    m_printer.endDoc();
}

void Labels::printContinuous(const LabelAddress& record) {
    for (const auto& line : lines(record))
        m_printer.printLine(line);
    // On continuous stock each label is a page of its own.
    m_printer.newPage();
}

void Labels::printSheetRow(const LabelAddress* left, const LabelAddress& right) {
    // Called with no left label for the last, unpartnered record: it takes the left column.
    const auto leftLines = lines(left ? *left : right);
    // No right label is printed for the unpartnered last record.
    const std::optional<std::array<std::string, 3>> rightLines = left ? std::optional(lines(right)) : std::nullopt;
    for (std::size_t i = 0; i < leftLines.size(); ++i) {
        m_printer.setCurrentX(leftLabelX);
        m_printer.printText(leftLines[i]);
        if (rightLines) {
            m_printer.setCurrentX(rightLabelX);
            m_printer.printText((*rightLines)[i]);
        }
        m_printer.endLine();
    }
    // After row 10 (m_row 9) the sheet is full and the next row starts a new page.
    if (m_row == rowsPerSheet - 1) {
        m_printer.newPage();
        m_row = 0;
    } else {
        ++m_row;
        // Rows sit rowStep apart: row 3 begins at 4320 twips, which a TextPrinter puts on text row
        // 18.
        m_printer.setCurrentY(m_row * rowStep);
    }
}

} // namespace wavelog::printing
