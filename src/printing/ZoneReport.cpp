#include "printing/ZoneReport.h"

#include "db/times.h"
#include "import/clsEvents.h"
#include "printing/Printer.h"
#include "reports/ZoneEntry.h"

#include <cstdio>
#include <string>

namespace wavelog::printing {

namespace {

std::string sexText(const std::string& sex) {
    return sex == "F" ? " Girls -- " : " Boys  -- ";
}

} // namespace

void ZoneReport::event(const import::clsEvents& event) {
    const std::string what = event.AgeString() + import::signedText(event.Distance()) + " " + event.strokeName();
    m_printer.setFontBold(true);
    m_printer.printLine(import::signedText(event.Eventnumber()) + " - " + sexText(event.sex()) + what);
    m_printer.setFontSize(11);
    m_printer.setFontBold(false);
}

void ZoneReport::swimmer(const db::RecordSet& row, int meetsSince) {
    char age[16];
    std::snprintf(age, sizeof age, "%02lld", static_cast<long long>(row.integer("Expr1")));
    m_printer.printText(row.text("Firstname") + " " + row.text("Lastname") + " " + age + " (" +
                        std::to_string(meetsSince) + ")");
    m_printer.tab(33);
    m_printer.printText(row.text("ClubCode"));
    m_printer.tab(43);
    db::times time;
    time.setTime(row.real("MinOfSwimTime"));
    m_printer.printLine(time.formatTime());
}

void ZoneReport::finished() {
    m_printer.endDoc();
}

} // namespace wavelog::printing

namespace wavelog::reports {

// The zone entry itself sits below printing/, so the overload that prints lives here.
int ZoneEntry::make_zone_file(int depth, const std::filesystem::path& file, printing::Printer* printer) {
    if (!printer)
        return writeFile(depth, file, nullptr);
    printing::ZoneReport report(*printer);
    return writeFile(depth, file, &report);
}

} // namespace wavelog::reports
