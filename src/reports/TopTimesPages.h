// The top-times web site of a meet: one page per event with its all-time top 25 (relays: every
// relay), an index page by sex and age group, a frame page, and beside them the tab-separated list
// swtext.txt and the key files girlkeys.txt, boykeys.txt and neuter.txt.
#pragma once

#include "db/Date.h"
#include "db/RecordSet.h"
#include "reports/RankingQuery.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace wavelog::meetfile {
class Meet;
class clsEvents;
} // namespace wavelog::meetfile

namespace wavelog::reports {

class FastestTimes;
class ReportFile;

class TopTimesPages {
public:
    // Ranks with the given rankings (whose course key applies) over the events of the meet.
    TopTimesPages(FastestTimes& ranking, const meetfile::Meet& meet) : m_ranking(ranking), m_meet(meet) {}

    // Called with each event's name as its page is made.
    void setProgress(std::function<void(const std::string&)> progress) { m_progress = std::move(progress); }

    // Asked before each event's page; true stops the run there.
    void setStopRequested(std::function<bool()> stopRequested) { m_stopRequested = std::move(stopRequested); }

    // Writes every page into pageFolder and swtext.txt and the key files into listFolder (the
    // working folder), replacing old files; creates either folder when it is missing. today heads
    // the lists. Each file appears whole under its name or not at all. Returns false when a stop
    // was requested: the event pages written until then stay, while swtext.txt, the key files and
    // the index and frame pages keep their old contents (a half list would pass for a whole one).
    // Throws std::runtime_error naming a folder or file that cannot be written.
    bool makePages(const std::filesystem::path& pageFolder, const std::filesystem::path& listFolder,
                   const db::Date& today);

    // One group per distinct maximum age of the meet's events, ascending by maximum age; a group
    // keeps the minimum age of the first event with its maximum.
    std::vector<AgeBounds> get_age_groups() const;

    // The 1-based positions of the events of a sex and age group (maximum age compared only), by
    // stroke 1 to 7, then distance (25 to 1650), then position. Diving and distances outside the
    // list get no page.
    std::vector<int> make_eventlist(const std::string& sex, const AgeBounds& group) const;

    // frindex.htm and frset.htm.
    void make_Final_Index_Page(const std::filesystem::path& folder) const;

    // Sex codes walked and their key files.
    static const std::vector<std::string>& sexCodes();
    static std::string keyFileName(const std::string& sex);

private:
    void writeEventPage(int position, const meetfile::clsEvents& event, const std::filesystem::path& folder,
                        ReportFile& list, ReportFile& keys, const db::Date& today);
    void writeIndividualRows(db::RecordSet& rows, ReportFile& page, ReportFile& list, ReportFile& keys);
    void write_relay_rows(db::RecordSet& rows, ReportFile& page);

    FastestTimes& m_ranking;
    const meetfile::Meet& m_meet;
    std::function<void(const std::string&)> m_progress;
    std::function<bool()> m_stopRequested;
};

} // namespace wavelog::reports
