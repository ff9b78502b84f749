// The small code tables (courses, strokes, meet types, swim types, registration states) whose keys
// are fixed by their seed order, and the rules that turn imported codes and names into those keys.
#pragma once

#include "db/CourseNames.h"
#include "db/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace wavelog::db {

class dBase;

namespace CourseKey {
constexpr Key YDS = 1, LCM = 2, SCM = 3;
}
namespace StrokeKey {
constexpr Key Free = 1, Back = 2, Breast = 3, Fly = 4, IM = 5, FreeRelay = 6, MedleyRelay = 7, Diving = 8;
}
namespace SwimTypeKey {
constexpr Key Prelim = 1, Final = 2, TimedFinal = 3, SwimOff = 4, TimeTrial = 5, Relay = 6;
}
namespace RegStatus {
constexpr Key Registered = 1, Retired = 2, Unmatched = 3, Deleted = 4;
}

class course {
public:
    explicit course(dBase& db) : m_db(db) {}
    // The key of the course named exactly so (letter case counts); 0 when there is none.
    Key findKey(std::string_view name) const;
    // The names and name rules of CourseNames, kept here beside findKey for the code tables' callers.
    static const std::vector<std::string>& names() { return CourseNames::names(); }
    static std::string name(Key courseKey) { return CourseNames::name(courseKey); }
    static Key keyOfExactName(std::string_view name) { return CourseNames::keyOfExactName(name); }
    static Key keyOfName(std::string_view typed) { return CourseNames::keyOfName(typed); }

private:
    dBase& m_db;
};

class stroke {
public:
    // The key of a stroke code or name: FRE 1 (6 for "FREE RELAY"), BAC 2, BRE 3, FLY 4, REL 6,
    // MED 7, DIV 8, "IM" 5; anything else 1. Letter case does not count.
    static Key getStrokeKey(std::string_view codeOrName);
    static bool isRelay(Key strokeKey) {
        return strokeKey == StrokeKey::FreeRelay || strokeKey == StrokeKey::MedleyRelay;
    }
    // The seeded names in key order ("Free" .. "Diving").
    static const std::vector<std::string>& names();
    // The key of a stroke as a user types it: the names Free, Back, Breast, Fly, IM, Free Relay and
    // Medley Relay or a common short form (Freestyle, FR; Backstroke, BK; Breaststroke, BR, Brst;
    // Butterfly, FL; Individual Medley; FR-R, FRR; MR, MED-R), in any letter case, with blanks, dashes
    // and dots ignored. Unlike getStrokeKey, which reads file codes, nothing unknown becomes
    // freestyle: throws InputError (field "stroke") listing the accepted names.
    static Key keyOfName(std::string_view typed);
};

class MeetType {
public:
    explicit MeetType(dBase& db) : m_db(db) {}
    // The names in the order the rows were added (key order for the seeded table).
    std::vector<std::string> names() const;

private:
    dBase& m_db;
};

} // namespace wavelog::db
