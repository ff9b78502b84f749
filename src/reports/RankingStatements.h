// The four statements the rankings run, held in code with numbered parameters: ?1 sex code,
// ?2 distance, ?3 course key, ?4 minimum age, ?5 maximum age, ?6 stroke key (qTop25 takes only the
// number of places and a time bound).
#pragma once

#include <string>

namespace wavelog::reports::statements {

// The candidate swims in time order (EventKey, SwimmerKey, SwimTime), ?7 and ?8 a span of
// birthdays that holds every qualifying swimmer's; searched from the swims of the event, or from
// the swimmers born within the span.
const std::string& qTmpStroke1();
const std::string& qTmpStroke1FromSwimmers();
// Empty the work tables.
extern const char* const qClearCandidates;
extern const char* const qClearMinTimes;
// Stores one candidate in tmpStrokeTime.
extern const char* const qAddCandidate;
// Fills tmpMinTime with each candidate swimmer's best time.
extern const char* const qMinTime;
// The places from the two work tables, birthdays included (?1 places, ?2 qPlaceBound's time).
extern const char* const qTop25;
// The time no placed row can be slower than.
extern const char* const qPlaceBound;
// The places without birthdays, as the ranking grid shows them.
const std::string& qGrid();
// The relay legs.
extern const char* const qRelays;

} // namespace wavelog::reports::statements
