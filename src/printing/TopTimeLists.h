// The printed top-time lists: the ranking shown on screen, the top 25 of every event of a meet (one
// event per page), and the top 3 of every event (many per page). The meet-wide lists append the
// key of every printed individual swimmer to a key file (topkeys.txt).
#pragma once

#include "db/RecordSet.h"

#include <filesystem>
#include <functional>
#include <string>

namespace wavelog::import {
class Meet;
}
namespace wavelog::reports {
class FastestTimes;
class ReportFile;
} // namespace wavelog::reports

namespace wavelog::printing {

class Printer;

class TopTimeLists {
public:
    static constexpr const char* keyFileName = "topkeys.txt";

    explicit TopTimeLists(Printer& printer) : m_printer(printer) {}

    // Called with each event's name as its list is printed.
    void setProgress(std::function<void(const std::string&)> progress) { m_progress = std::move(progress); }

    // "Print": the rows of an individual ranking (MinOfSwimTime) headed by the age text and sex of
    // the search; prints nothing for no rows. Relay rows print their relay time (SwimTime).
    void printRanking(db::RecordSet rows, const std::string& sex, const std::string& ageText);

    // One event's list of at most rowLimit rows; individual rows append their key to keys.
    void print_event_list(db::RecordSet& rows, const std::string& sex, int minAge, int maxAge, int rowLimit,
                          reports::ReportFile& keys);

    // "Print events" (top 25, one event per page) and "Print top 3" (top 3, a new page when fewer
    // than 8 lines of room remain). Both append to keyFile, creating it when absent.
    void printEvents(reports::FastestTimes& ranking, const import::Meet& meet, const std::filesystem::path& keyFile);
    void printTop3(reports::FastestTimes& ranking, const import::Meet& meet, const std::filesystem::path& keyFile);

private:
    // The lists of every event of the meet, depth places each; afterEvent runs after each list.
    void printEventLists(reports::FastestTimes& ranking, const import::Meet& meet, const std::filesystem::path& keyFile,
                         int depth, const std::function<void()>& afterEvent);

    static std::string sexText(const std::string& sex);
    // From column 33: club code, time, meet name and meet date; ends the line.
    void printRow(const db::RecordSet& row, double time);

    Printer& m_printer;
    std::function<void(const std::string&)> m_progress;
};

} // namespace wavelog::printing
