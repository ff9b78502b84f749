/*
 * Prints the zone report through the ZoneEntryReport callbacks. event prints a bold heading fitted
 * to the page width and then switches to regular 11 points, swimmer prints one line for each
 * chosen swimmer, and finished ends the document. The printing overload of
 * ZoneEntry::make_zone_file wraps the printer in a ZoneReport for writeFile, or passes no report
 * when there is no printer.
 */
#include "printing/ZoneReport.h"

#include "db/times.h"
#include "meetfile/clsEvents.h"
#include "printing/ColumnLayout.h"
#include "printing/Printer.h"
#include "reports/ZoneEntry.h"
#include "text/SignedText.h"

#include <cstdio>
#include <string>

namespace wavelog::printing {

namespace {

std::string sexText(const std::string& sex) {
    return sex == "F" ? " Girls -- " : " Boys  -- ";
}

} // namespace

void ZoneReport::event(const meetfile::clsEvents& event) {
    const std::string what = event.AgeString() + text::signedText(event.Distance()) + " " + event.strokeName();
    m_printer.setFontBold(true);
    m_printer.printLine(ColumnLayout::fitted(
        m_printer, text::signedText(event.Eventnumber()) + " - " + sexText(event.sex()) + what, m_printer.pageWidth()));
    m_printer.setFontSize(11);
    m_printer.setFontBold(false);
}

void ZoneReport::swimmer(const db::RecordSet& row, int meetsSince) {
    char age[16];
    // The age from Expr1 is zero-padded to two digits, so 9 prints as " 09".
    std::snprintf(age, sizeof age, " %02lld", static_cast<long long>(row.integer("Expr1")));
    // With age 9 and 4 meets the suffix reads " 09 (4)".
    const std::string after = age + std::string(" (") + std::to_string(meetsSince) + ")";
    db::times time;
    time.setTime(row.real("MinOfSwimTime"));
    const std::string club = row.text("ClubCode");
    // Name at column 1, club code at 33, time at 43; a long name gives way to the age and count.
    ColumnLayout layout(m_printer, {{1, true}, {33, false}, {43, false}});
    layout.measure(1, club);
    layout.measure(2, time.formatTime());
    layout.arrange();
    // The name's room is the first column minus the suffix, so only the name is shortened.
    const double nameRoom = layout.room(0) - m_printer.textWidth(after);
    m_printer.printText(ColumnLayout::fitted(m_printer, row.text("Firstname") + " " + row.text("Lastname"), nameRoom) +
                        after);
    layout.moveTo(m_printer, 1);
    m_printer.printText(layout.fit(1, club));
    layout.moveTo(m_printer, 2);
    m_printer.printLine(layout.fit(2, time.formatTime()));
}

void ZoneReport::finished() {
    m_printer.endDoc();
}

} // namespace wavelog::printing

namespace wavelog::reports {

// The zone entry itself sits below printing/, so the overload that prints lives here.
int ZoneEntry::make_zone_file(int depth, const std::filesystem::path& file, printing::Printer* printer) {
    // With no printer, only the file is written.
    if (!printer)
        return writeFile(depth, file, nullptr);
    printing::ZoneReport report(*printer);
    return writeFile(depth, file, &report);
}

} // namespace wavelog::reports
