// What the zone entry file's report is told while the swimmers are chosen: each event, each chosen
// swimmer, the end. printing::ZoneReport prints it; a window could list it instead.
#pragma once

#include "db/RecordSet.h"

namespace wavelog::meetfile {
class clsEvents;
}

namespace wavelog::reports {

class ZoneEntryReport {
public:
    virtual ~ZoneEntryReport() = default;

    // An individual event of the zone meet, before its chosen swimmers.
    virtual void event(const meetfile::clsEvents& event) = 0;
    // One chosen swimmer: the row as ZoneEntry::chooseSwimmers gives it, and the number of meets
    // the swimmer swam since the season start (ZoneEntry::count_meets_since).
    virtual void swimmer(const db::RecordSet& row, int meetsSince) = 0;
    // Every event has been told.
    virtual void finished() = 0;
};

} // namespace wavelog::reports
