// The club pass's choice as both importers make it: codes answered in an earlier import are read
// as then, the user answers for the rest (when any are left), the clubs chosen to be added are
// stored, and this time's Select answers are remembered for the next file.
#pragma once

#include "import/AliasTable.h"

namespace wavelog::db {
class dBase;
}
namespace wavelog::people {
class Clubs;
}

namespace wavelog::import {

class ClubAliasSession;
class ImportInteraction;
struct ImportSummary;

class ClubChoice {
public:
    // Runs the choice on the session (its unknown codes, file clubs and districts set) and returns
    // the aliases the record pass reads; counts the clubs added in the summary.
    static AliasTable run(db::dBase& db, people::Clubs& clubs, ImportInteraction& interaction,
                          ClubAliasSession& session, ImportSummary& summary);
};

} // namespace wavelog::import
