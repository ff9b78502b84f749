// The meets as the results keeper browses them: every stored meet, a change of one meet's heading,
// and the deletion of a meet with everything stored for it.
#pragma once

#include "db/Date.h"
#include "db/Value.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wavelog::db {

class dBase;

struct MeetHeading {
    Key meetKey = 0;
    std::string meetName;
    std::optional<Date> meetDate;
    std::string location;
    Key meetTypeKey = 0;
    Key courseKey = 0;
};

// What the deletion of a meet removes (or removed).
struct MeetDeletion {
    long swims = 0;     // swims and relay swims of the meet: the number the meets list shows
    long splits = 0;    // the other Events rows of the meet: splits and relay lead-offs
    long relayLegs = 0; // Relay rows naming one of the meet's relay swims
    long swimmers = 0;  // swimmer rows the meet's import added that nothing else names
    long clubs = 0;     // club rows the meet's import added that nothing names any more
    // Swimmers the meet's import added that stay because their row changed since ("First Last (key
    // N)"): registered by a registration update, edited; not counted in `swimmers`.
    std::vector<std::string> keptSwimmers;

    // What goes, as the desktop program's question and the command line both say it: "12 swims,
    // 30 splits and lead-offs, 4 relay legs, 3 swimmers the import added".
    std::string goesText() const;
    // The swimmers that stay, named; empty when there are none.
    std::string keptText() const;
};

class MeetList {
public:
    // Every meet, ordered by date (meets without a date first), then by key.
    static std::vector<MeetHeading> all(dBase& db);

    // Stores the changed heading of the meet of heading.meetKey. Checks first, naming the field
    // in the message (DbError) and storing nothing: a name of 1 to 30 characters, a date, a
    // location of at most 50 characters, a course of 1 to 3, a meet type that exists (or 0, none).
    static void update(dBase& db, const MeetHeading& heading);

    // Appends a meet after the checks of update(); returns its key.
    static Key add(dBase& db, const MeetHeading& heading);

    // The meet types, key and name, in key order.
    static std::vector<std::pair<Key, std::string>> meetTypes(dBase& db);

    // The number of swims (individual and relay swims, not splits nor lead-offs) stored for each meet
    // that has any: MeetDeletion::swims of each meet.
    static std::map<Key, long> swimCounts(dBase& db);

    // What remove() would delete; changes nothing.
    static MeetDeletion count(dBase& db, Key meetKey);

    // Deletes the meet, every Events row stored for it, and the relay legs of its relay swims, as
    // one transaction, by the meet's key (the swims index), so nothing is left pointing at a swim
    // that is gone. What the meet's import added (ImportRecord) goes too: the district is as it was
    // before that import. A meet without swims goes alone; an unknown key deletes nothing.
    static MeetDeletion remove(dBase& db, Key meetKey);
};

} // namespace wavelog::db
