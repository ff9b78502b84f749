/*
 * Keeps the page printer and its three fonts matched to the settings' "Printer" and "Fonts"
 * entries. The constructor reads the stored device, driver and port, each defaulting to the
 * current printer's, and chooses the matching installed printer. It then reads the header, subhead
 * and page fonts. Each setter updates its member and passes the new value to putProfile.
 */
#include "printing/clsPrinters.h"

namespace wavelog::printing {

clsPrinters::clsPrinters(Printer& printer, const settings::Setup& setup) : m_printer(printer), m_setup(setup) {
    const PrinterInfo current = m_printer.currentPrinter();
    m_stored.deviceName = m_setup.getProfile("Printer", "Printername", current.deviceName);
    m_stored.driverName = m_setup.getProfile("Printer", "Driver", current.driverName);
    m_stored.port = m_setup.getProfile("Printer", "Port", current.port);
    m_pagePrinter = current;
    // If several installed printers match, the last one is chosen; if none match, the current
    // printer is kept.
    for (const auto& installed : m_printer.printers()) {
        if (installed.driverName == m_stored.driverName && installed.deviceName == m_stored.deviceName)
            m_pagePrinter = installed;
    }
    // setCurrentPrinter is called only when the chosen device differs from the current one.
    if (m_pagePrinter.deviceName != current.deviceName)
        m_printer.setCurrentPrinter(m_pagePrinter.deviceName);
    m_header = readFont("Header");
    m_subHead = readFont("Subhead");
    m_page = readFont("Page");
}

PrinterFont clsPrinters::readFont(const char* key) const {
    // The default value has the printer's current face name followed by 10 and two zero fields, in
    // the form readPageFont parses.
    return readPageFont(m_setup.getProfile("Fonts", key, m_printer.fontName() + ",10,0,0"));
}

void clsPrinters::setPagePrinter(const PrinterInfo& printer) {
    m_pagePrinter = printer;
    m_printer.setCurrentPrinter(printer.deviceName);
    m_setup.putProfile("Printer", "Printername", printer.deviceName);
    m_setup.putProfile("Printer", "Driver", printer.driverName);
    m_setup.putProfile("Printer", "Port", printer.port);
}

void clsPrinters::setHeaderFontValue(const PrinterFont& font) {
    m_header = font;
    m_setup.putProfile("Fonts", "Header", pageFontValue(font));
}

void clsPrinters::setSubHeadFontValue(const PrinterFont& font) {
    m_subHead = font;
    m_setup.putProfile("Fonts", "Subhead", pageFontValue(font));
}

void clsPrinters::setPageFontValue(const PrinterFont& font) {
    m_page = font;
    m_setup.putProfile("Fonts", "Page", pageFontValue(font));
}

void clsPrinters::setHeaderFont() {
    // Only the face name is applied here; the stored font's size is not set.
    m_printer.setFontName(m_header.name);
}

void clsPrinters::setSubHeadFont() {
    m_printer.setFontName(m_subHead.name);
}

void clsPrinters::setPageFont() {
    m_printer.setFontName(m_page.name);
}

void clsPrinters::Tabbit(int n) {
    // For example, n = 5 with an "n" 100 wide moves the print position to 500.
    m_printer.setCurrentX(n * m_printer.textWidth("n"));
}

} // namespace wavelog::printing
