// The zone entry file: for every individual event of the zone meet, the keys of the district's
// fastest swimmers eligible for it (sex, and age at the zone meet's date), by their best time in
// the event's stroke and distance and the meet's course over the whole database; optionally a
// printed report of the same choice.
#pragma once

#include "db/Date.h"
#include "db/RecordSet.h"
#include "db/Value.h"

#include <filesystem>
#include <functional>
#include <string>

namespace wavelog::db {
class dBase;
}
namespace wavelog::meetfile {
class Meet;
class clsEvents;
} // namespace wavelog::meetfile
namespace wavelog::printing {
class Printer;
}

namespace wavelog::reports {

struct BirthdayRange;
class ZoneEntryReport;

class ZoneEntry {
public:
    static constexpr int defaultDepth = 5;
    // The depths both front ends take: a depth below 1 would choose nobody, and the depth dialog
    // holds a 16-bit number.
    static constexpr int minDepth = 1;
    static constexpr int maxDepth = 32767;
    static constexpr bool depthAllowed(int depth) { return depth >= minDepth && depth <= maxDepth; }
    static constexpr const char* defaultFile = "zoneswim.txt";
    // Meets on or before this date do not count in the report's meet count.
    static constexpr db::Date seasonStart{1997, 9, 1};

    ZoneEntry(db::dBase& db, const meetfile::Meet& meet) : m_db(db), m_meet(meet) {}

    // Up to this many swimmers of the event's sex born within the birthdays eligible at the zone
    // meet, the choice starts from them (about 20 swims each to read); with more, from the event's
    // swims fastest first, which stop soon wherever many swimmers are eligible.
    static constexpr int defaultFewSwimmers = 1000;
    void setFewSwimmers(int fewSwimmers) { m_fewSwimmers = fewSwimmers; }

    // Called with each event's heading text (age text, distance, stroke name) while a report is made.
    void setProgress(std::function<void(const std::string&)> progress) { m_progress = std::move(progress); }

    // Writes the zone entry file (replacing it): per individual event in the meet's order, the
    // keys of the depth fastest swimmers and of every further swimmer tied with the last of them.
    // A depth below 1 chooses nobody. Tells the report every event and chosen swimmer. Returns the
    // number of key lines written. Throws std::runtime_error naming the file when it cannot be
    // written.
    int make_zone_file(int depth, const std::filesystem::path& file, ZoneEntryReport& report);
    // The same with the printed report (printing::ZoneReport) on the printer, ending the document;
    // no report when the printer is null. Defined beside that report in printing/, the folder above
    // this one.
    int make_zone_file(int depth, const std::filesystem::path& file, printing::Printer* printer);

    // The chosen swimmers of one event: SwimmerKey, Firstname, Lastname, Distance, Expr1 (age at
    // the zone meet), MinOfSwimTime, Birthday, Initials, ClubCode; fastest first.
    db::RecordSet chooseSwimmers(const meetfile::clsEvents& event, int depth);

    // The number of distinct meet dates after the season start on which the swimmer swam.
    int count_meets_since(db::Key swimmerKey);

private:
    // The slowest time a chosen swimmer's best can be: the best of the depth-th eligible swimmer
    // (ties with it included by the caller's "at most"), found by reading the swims fastest first.
    double placeBound(const meetfile::clsEvents& event, int depth, const BirthdayRange& born);
    // make_zone_file with the report, or none when it is null.
    int writeFile(int depth, const std::filesystem::path& file, ZoneEntryReport* report);

    db::dBase& m_db;
    const meetfile::Meet& m_meet;
    std::function<void(const std::string&)> m_progress;
    int m_fewSwimmers = defaultFewSwimmers;
};

} // namespace wavelog::reports
