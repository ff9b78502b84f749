// Mailing labels: the label printer profile ("Labels" section of the settings file) and the
// printing of one label per address, on continuous stock (one label a page) or on sheets of ten
// rows of two labels.
#pragma once

#include "printing/Printer.h"
#include "printing/PrinterFont.h"
#include "settings/Setup.h"

#include <string>
#include <vector>

namespace wavelog::printing {

// The fields of an address record that a label prints.
struct LabelAddress {
    std::string Fname1;
    std::string Fname2;
    std::string lname;
    std::string Lname2;
    std::string address;
    std::string Town;
    std::string state;
    std::string zip;
};

class Labels {
public:
    // Left edges of the two labels of a sheet row, and the distance between rows, in twips.
    static constexpr double leftLabelX = 360;
    static constexpr double rightLabelX = 6120;
    static constexpr double rowStep = 1440;
    static constexpr int rowsPerSheet = 10;

    // Reads the stored label printer and font, finds the printer among the installed ones (the
    // current printer when none matches), and tries its tractor feed: a printer that refuses paper
    // bin 8 prints on sheets. The current printer is the same afterwards. Both must outlive this.
    Labels(Printer& printer, const settings::Setup& setup);

    const PrinterInfo& labelPrinter() const { return m_labelPrinter; }
    // Remembers the printer and stores its device, driver and port; the current printer stays.
    void setLabelPrinter(const PrinterInfo& printer);
    const PrinterFont& labelFont() const { return m_font; }
    // Remembers the font and stores it under "Labels"/"Font".
    void setLabelFont(const PrinterFont& font);
    bool sheetMode() const { return m_sheets; }

    // Prints one label per record on the label printer in the label font, then ends the document; the printer that
    // was current before is current again afterwards. On sheets, a last record without a partner
    // is printed alone in the left column.
    void printLabels(const std::vector<LabelAddress>& records);

    // Fname1, then Fname2 and a blank when Fname2 is given, then lname, then a blank and Lname2
    // when Lname2 is given.
    static std::string label_name_line(const LabelAddress& record);
    // Town, ", ", state, " ", zip.
    static std::string label_town_line(const LabelAddress& record);

private:
    void printContinuous(const LabelAddress& record);
    void printSheetRow(const LabelAddress* left, const LabelAddress& right);

    Printer& m_printer;
    settings::Setup m_setup;
    PrinterInfo m_labelPrinter;
    PrinterFont m_font;
    bool m_sheets = false;
    int m_row = 0;
};

} // namespace wavelog::printing
