// A text printer that stands for several installed printers, one of which is current, and that
// can refuse the tractor paper bin as a sheet-fed printer does.
#pragma once

#include "printing/TextPrinter.h"

#include <algorithm>

namespace wavelog::printing::test {

class FakePrinters : public TextPrinter {
public:
    explicit FakePrinters(std::vector<PrinterInfo> installed, bool refuseTractor = false)
        : m_installed(std::move(installed)), m_refuseTractor(refuseTractor) {}

    std::vector<PrinterInfo> printers() const override { return m_installed; }
    PrinterInfo currentPrinter() const override { return m_installed.at(m_current); }
    void setCurrentPrinter(const std::string& deviceName) override {
        const auto found = std::find_if(m_installed.begin(), m_installed.end(),
                                        [&](const PrinterInfo& p) { return p.deviceName == deviceName; });
        if (found == m_installed.end())
            throw PrinterError("no printer " + deviceName);
        m_current = static_cast<std::size_t>(found - m_installed.begin());
    }
    void setPaperBin(int bin) override {
        if (m_refuseTractor && bin == tractorBin)
            throw PrinterError("no tractor feed");
        TextPrinter::setPaperBin(bin);
    }

private:
    std::vector<PrinterInfo> m_installed;
    std::size_t m_current = 0;
    bool m_refuseTractor;
};

} // namespace wavelog::printing::test
