// The four statements the rankings run, held in code with numbered parameters: ?1 sex code,
// ?2 distance, ?3 course key, ?4 minimum age, ?5 maximum age, ?6 stroke key (qTop25 takes only the
// number of places and a time bound).
#pragma once

#include <string>

namespace wavelog::reports::statements {

// The candidate swims in time order (EventKey, SwimmerKey, SwimTime), ?7 and ?8 a span of
// birthdays and ?9 and ?10 a span of meet dates that hold every qualifying pair of swimmer and
// meet; searched from the swims of the event (?11: 1 to check the swimmers born within the span
// against a list of them; ?12: 1 when the sex has swimmers without a birthday), or from the
// swimmers born within the span and those without a birthday (?9 to ?12 not used).
const std::string& qTmpStroke1();
const std::string& qTmpStroke1FromSwimmers();
// For an age group that only some meets' dates allow: the meets of a span of dates (qWindowMeets:
// MeetKey, MeetDate), the event's swims of one meet (qSwimsOfMeet: EventKey, SwimmerKey), the
// swimmers of the sex born within a span (qBornWithin: SwimmerKey, Birthday), and the event's swims
// of the swimmers of the sex without a birthday, at any meet (qUndatedSwims: EventKey). The swims of
// age are collected into tmpWindowSwims, which qTmpStroke1FromWindowSwims (?1 to ?6) then checks as
// every search does.
extern const char* const qWindowMeets;
extern const char* const qSwimsOfMeet;
extern const char* const qBornWithin;
const std::string& qUndatedSwims();
extern const char* const qClearWindowSwims;
extern const char* const qAddWindowSwim;
const std::string& qTmpStroke1FromWindowSwims();
// The name of that index (a file opened only for reading may lack it).
extern const char* const meetByMeetIndex;
// The temporary table of those swims, made when missing.
extern const char* const qCreateWindowSwims;
// Empty the work tables.
extern const char* const qClearCandidates;
extern const char* const qClearMinTimes;
// Stores one candidate in tmpStrokeTime.
extern const char* const qAddCandidate;
// Fills tmpMinTime with each candidate swimmer's best time.
extern const char* const qMinTime;
// The places from the two work tables, birthdays included (?1 places, ?2 qPlaceBound's time).
const std::string& qTop25();
// The time no placed row can be slower than.
extern const char* const qPlaceBound;
// The places without birthdays, as the ranking grid shows them.
const std::string& qGrid();
// The relay legs of the sex, distance, course and stroke (?4 and ?5 not used), in time order: the
// relay team's ClubKey, SwimTime, KidKey, Birthday, StoredAge (for a swimmer without a birthday),
// MeetKey, Firstname, Lastname, Sex; then EventKey, LegNumber and RelayKey, by which relays of
// equal times are still to be ordered. qRelays reads the swimmers through relayLegIndex, which a
// file opened only for reading may lack; qRelaysWithoutLegIndex gives the same rows without it.
const std::string& qRelays();
const std::string& qRelaysWithoutLegIndex();
extern const char* const relayLegIndex;
// The club of a relay team (?1 its key) and the name of a stroke (?1 its key).
extern const char* const qClubOfRelay;
// Every meet: MeetKey, MeetName, MeetDate.
extern const char* const qMeetsOfRelays;
extern const char* const qStrokeName;

// SQL text of the age rule every ranking and the zone entry share. storedAge: the age a result file
// gave for a swimmer (ownAge, the swim's own Age column, or NULL for a relay leg; else the
// swimmer's other swims of the meet), null when none was given. ageAt: the two-digit-year age from
// the birthday at the date, or for a swimmer without a birthday the stored age (a stored birthday
// that is no real date gives no age). ageWithin: the age
// within the bounds, or bounds that hold every age ("Senior", "Open"), which take every swimmer
// whatever their birthday.
std::string storedAge(const std::string& ownAge, const std::string& swimmer, const std::string& meet);
std::string ageAt(const std::string& birthday, const std::string& date, const std::string& stored);
std::string ageWithin(const std::string& age, const char* minAge, const char* maxAge);

} // namespace wavelog::reports::statements
