// The printed top-time lists: the ranking shown on screen, the top 25 of every event of a meet (one
// event per page), and the top 3 of every event (many per page). The meet-wide lists append the
// key of every printed individual swimmer to a key file (topkeys.txt) once the document is
// finished, so that a run stopped half-way leaves the key file as it was. The rows' columns fit the
// printer's printable width (ColumnLayout): a long name or meet name is shortened, never cut off.
#pragma once

#include "db/RecordSet.h"
#include "printing/ColumnLayout.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace wavelog::meetfile {
class Meet;
}
namespace wavelog::reports {
class FastestTimes;
struct RankingQuery;
struct RankingRow;
} // namespace wavelog::reports

namespace wavelog::printing {

class Printer;

class TopTimeLists {
public:
    static constexpr const char* keyFileName = "topkeys.txt";

    explicit TopTimeLists(Printer& printer) : m_printer(printer) {}

    // Called with each event's name as its list is printed.
    void setProgress(std::function<void(const std::string&)> progress) { m_progress = std::move(progress); }

    // Asked before each event's list of the meet-wide lists; true stops the run with
    // PrintingStopped: nothing is printed (the document is never ended) and no key is written.
    void setStopRequested(std::function<bool()> stopRequested) { m_stopRequested = std::move(stopRequested); }

    // "Print": the ranking's rows as given (the grid's rows in the grid's order), each with its name,
    // club, time, meet and date, headed by the age text of the search and the query's sex, distance
    // and stroke; prints nothing for no rows.
    void printRanking(const std::vector<reports::RankingRow>& rows, const reports::RankingQuery& query,
                      const std::string& ageText);

    // One event's list of at most rowLimit rows; individual rows add their key (as the key file
    // writes it) to keys.
    void print_event_list(db::RecordSet& rows, const std::string& sex, int minAge, int maxAge, int rowLimit,
                          std::vector<std::string>& keys);

    // "Print events" (top 25, one event per page) and "Print top 3" (top 3, a new page when fewer
    // than 8 lines of room remain). Both append to keyFile, creating it when absent.
    void printEvents(reports::FastestTimes& ranking, const meetfile::Meet& meet, const std::filesystem::path& keyFile);
    void printTop3(reports::FastestTimes& ranking, const meetfile::Meet& meet, const std::filesystem::path& keyFile);

private:
    // The lists of every event of the meet, depth places each; afterEvent runs after each list.
    void printEventLists(reports::FastestTimes& ranking, const meetfile::Meet& meet,
                         const std::filesystem::path& keyFile, int depth, const std::function<void()>& afterEvent);

    static std::string sexText(const std::string& sex);
    // The columns of the rows, measured over the first rowLimit rows (the time from timeField, or
    // by the row's kind when null); leaves the rows at their first.
    ColumnLayout rowLayout(db::RecordSet& rows, int rowLimit, const char* timeField) const;
    // From column 33: club code, time, meet name and meet date; ends the line.
    void printRow(const ColumnLayout& layout, const db::RecordSet& row, double time);
    void printRow(const ColumnLayout& layout, const std::string& club, const std::string& time, const std::string& meet,
                  const std::string& date);

    Printer& m_printer;
    std::function<void(const std::string&)> m_progress;
    std::function<bool()> m_stopRequested;
};

// A meet-wide list stopped at the user's request before its end.
class PrintingStopped : public std::runtime_error {
public:
    PrintingStopped() : std::runtime_error("stopped: nothing was printed") {}
};

} // namespace wavelog::printing
