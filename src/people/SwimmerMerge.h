// Merges two stored swimmer rows that stand for one child: the kept row takes every swim, split,
// lead-off and relay leg of the other and the details it lacks, the other row goes, and its name
// stays as an alias that the import look-ups read. Each merge is recorded (MergeRecord) so that it
// can be taken back.
#pragma once

#include "db/Value.h"
#include "people/DuplicatePair.h"

#include <string>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

// What a merge would move and fill in, for the question asked before it.
struct MergePreview {
    DuplicateSwimmer kept;
    DuplicateSwimmer other;
    long swims = 0;                       // the other's whole swims (relay swims included)
    long splits = 0;                      // its split times
    long leadOffs = 0;                    // its lead-off swims of relays
    long relayLegs = 0;                   // its legs in relay swims
    std::vector<std::string> fieldsTaken; // the kept row's empty columns the other fills (e.g. "USSID")
    std::string refusal;                  // why the merge is refused; empty when it may go ahead

    // One line for questions and summaries: "12 swims, 30 splits, 1 lead-off, 2 relay legs".
    std::string movesText() const;
};

class SwimmerMerge {
public:
    // The session must outlive this object.
    explicit SwimmerMerge(db::dBase& db) : m_db(db) {}

    // What merging `other` into `kept` moves, or why it is refused: both swam the same event of the
    // same meet (or in the same relay), or the two are of different known sex. Throws DbError when a
    // key names no swimmer or both keys are one.
    MergePreview preview(db::Key kept, db::Key other);

    // Merges as one transaction and returns the merge's key (for MergeRecord::undo). Throws DbError,
    // changing nothing, when preview names a refusal or a key is wrong.
    db::Key merge(db::Key kept, db::Key other);

private:
    db::dBase& m_db;
};

} // namespace wavelog::people
