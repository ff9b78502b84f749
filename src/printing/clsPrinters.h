// The page printer profile: which installed printer the printed lists go to and their three fonts
// (header, subhead, main page), kept in the settings file's "Printer" and "Fonts" sections.
#pragma once

#include "printing/Printer.h"
#include "printing/PrinterFont.h"
#include "settings/Setup.h"

namespace wavelog::printing {

class clsPrinters {
public:
    // Reads the stored printer and fonts and makes the stored printer current when it is installed
    // (device and driver names equal; the port is not compared); otherwise the current printer
    // stays. A missing font value gives the current printer's font at 10 points. Both must outlive
    // this object.
    clsPrinters(Printer& printer, const settings::Setup& setup);

    const PrinterInfo& pagePrinter() const { return m_pagePrinter; }
    // Remembers the printer, makes it current and stores its device, driver and port.
    void setPagePrinter(const PrinterInfo& printer);

    const PrinterFont& HeaderFont() const { return m_header; }
    const PrinterFont& subHeadFont() const { return m_subHead; }
    const PrinterFont& PageFont() const { return m_page; }
    // Each remembers the font and stores it under "Fonts".
    void setHeaderFontValue(const PrinterFont& font);
    void setSubHeadFontValue(const PrinterFont& font);
    void setPageFontValue(const PrinterFont& font);

    // Give the current printer's font the face name of the stored header, subhead or page font.
    void setHeaderFont();
    void setSubHeadFont();
    void setPageFont();

    // Moves the print position to n times the width of "n" in the current font.
    void Tabbit(int n);

    // The device, driver and port as read from the settings at creation.
    const PrinterInfo& storedPrinter() const { return m_stored; }

private:
    PrinterFont readFont(const char* key) const;

    Printer& m_printer;
    settings::Setup m_setup;
    PrinterInfo m_stored;
    PrinterInfo m_pagePrinter;
    PrinterFont m_header;
    PrinterFont m_subHead;
    PrinterFont m_page;
};

} // namespace wavelog::printing
