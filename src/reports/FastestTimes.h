// The fastest times by age group: ranks the swims of the results database inside the database,
// through the two work tables and four statements that every ranking, printed list, top-times page
// and zone entry shares. The work tables are temporary tables of the session's connection, so a
// ranking never writes to the file.
#pragma once

#include "db/RecordSet.h"
#include "db/Statement.h"
#include "db/Value.h"
#include "reports/BirthdayRange.h"
#include "reports/RankingQuery.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace wavelog::db {
class dBase;
}

namespace wavelog::reports {

class FastestTimes {
public:
    // Makes the work tables tmpStrokeTime and tmpMinTime as temporary tables of the session's
    // connection; they are emptied before each individual ranking. Work tables that an older
    // version left in the file are neither read nor changed.
    explicit FastestTimes(db::dBase& db);

    // The rows a ranking shows: for an individual stroke the top 25 without birthdays (columns
    // Swimmerkey, Firstname, Lastname, ClubCode, MinOfSwimTime, Distance, strokeName, MeetName,
    // MeetDate); for a relay stroke every leg row of rankRelays.
    db::RecordSet Find(const RankingQuery& query);

    // The individual ranking: the 25 fastest best times, plus every further row tied with the 25th,
    // so more than 25 rows may come back. One row per swim that equals a swimmer's best time, so a
    // swimmer with the same best at two meets is listed twice. Columns: Swimmerkey, Firstname,
    // Lastname, Birthday, ClubCode, MinOfSwimTime, Distance, strokeName, MeetName, MeetDate. Times
    // are packed; the no-time codes (10000 and up) pass and rank behind every real time.
    db::RecordSet rankIndividual(const RankingQuery& query);

    // The relay ranking of RelayRanking: one row per leg whose swimmer is of the sex and age asked
    // for, fastest relay first, the legs of one relay together in leg order.
    db::RecordSet rankRelays(const RankingQuery& query);

    // The course key the meet-event rankings use (1 YDS, 2 LCM, 3 SCM); opening a meet sets it.
    void setCourseKey(db::Key courseKey) { m_courseKey = courseKey; }
    db::Key courseKey() const { return m_courseKey; }

    // The ranking of one event of a meet: the stroke key from the stroke text, the course key held
    // here, and a maximum age of 25 (the meet files' open group) widened to 100. Relay strokes give
    // rankRelays' rows, the others rankIndividual's.
    db::RecordSet get_event_times(const std::string& sex, int minAge, int maxAge, int distance,
                                  std::string_view strokeText);

    // How many places a ranking lists before ties.
    static constexpr int topPlaces = 25;

    // Up to this many swimmers of the sex born within the birthdays that can be of age (and without
    // a birthday), the candidate search of an age group starts from them (about 20 swims each to
    // read); with more, it reads the event's swims fastest first, which stops soon wherever many
    // swimmers qualify, and checks each swim's meet against the dates at which the age can be reached.
    static constexpr int defaultFewSwimmers = 1000;
    void setFewSwimmers(int fewSwimmers) { m_fewSwimmers = fewSwimmers; }
    // Up to this many swimmers born within those birthdays, a search through the event's swims also
    // checks each swim's swimmer against a list of them before reading the swimmer's row, unless
    // the age can be reached at nearly every meet.
    static constexpr int listedSwimmers = 30000;
    // For an age group that only some meets' dates allow (with at most listedSwimmers born within
    // the birthdays and few swimmers without a birthday), the search first collects the event's
    // swims at those meets by swimmers of age there, up to this many, and sorts them: for a rare age
    // this spares reading the whole event. Past this many it reads the event fastest first after
    // all, as the places then fill soon. 0: never.
    static constexpr int defaultWindowSwims = 2000;
    void setWindowSwims(int windowSwims) { m_windowSwims = windowSwims; }

    // Which search the last individual ranking took.
    enum class CandidateSearch { EventInTimeOrder, FromSwimmers, MeetByMeet };
    CandidateSearch lastSearch() const { return m_lastSearch; }

private:
    void prepareWorkTables();
    void fillWorkTables(const RankingQuery& query);
    // The candidate search that suits the query: from the event's swims fastest first, or from the
    // few swimmers who can be of age; bound, ready to step.
    db::Statement candidateSearch(const RankingQuery& query);
    // Collects in tmpWindowSwims the event's swims at the window's meets by swimmers of age there,
    // and those of the swimmers without a birthday; false, collecting nothing, when they are more
    // than m_windowSwims or the file lacks the index for it.
    bool collectWindowSwims(const RankingQuery& query, const AgeWindow& window);
    // Stores the candidate swims in tmpStrokeTime, in time order, up to the last that can place.
    void storeCandidates(const RankingQuery& query);

    db::dBase& m_db;
    db::Key m_courseKey = 1;
    int m_fewSwimmers = defaultFewSwimmers;
    int m_windowSwims = defaultWindowSwims;
    CandidateSearch m_lastSearch = CandidateSearch::EventInTimeOrder;
    std::uint64_t m_workTablesGeneration = 0;
};

} // namespace wavelog::reports
