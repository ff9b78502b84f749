// The printed zone report: per individual event of the zone meet a bold heading, then one line per
// chosen swimmer with age, meets swum this season, club and best time.
#pragma once

#include "reports/ZoneEntryReport.h"

namespace wavelog::printing {

class Printer;

class ZoneReport : public reports::ZoneEntryReport {
public:
    // Prints on the printer, which must outlive the report.
    explicit ZoneReport(Printer& printer) : m_printer(printer) {}

    void event(const meetfile::clsEvents& event) override;
    void swimmer(const db::RecordSet& row, int meetsSince) override;
    // Ends the printed document.
    void finished() override;

private:
    Printer& m_printer;
};

} // namespace wavelog::printing
