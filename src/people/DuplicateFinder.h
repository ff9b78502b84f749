// Finds the stored swimmer rows that likely stand for one child: same USS ID, same names and
// birthday, a first name shortened or a known nickname, a birthday with day and month swapped or
// one digit wrong. Swimmers are grouped by key in memory, so a district of 100,000 swimmers is
// read once and never compared pair by pair.
#pragma once

#include "people/DuplicatePair.h"

#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

class DuplicateFinder {
public:
    // The session must outlive this object.
    explicit DuplicateFinder(db::dBase& db) : m_db(db) {}

    // The likely pairs, highest score first (then by keys). Never two rows of different known
    // sex, nor a pair marked as two people (NotDuplicates). Pairs that swam in the same meet are
    // two people too: they are left out unless `withSameMeet`, and then flagged.
    std::vector<DuplicatePair> find(bool withSameMeet = false);

private:
    db::dBase& m_db;
};

} // namespace wavelog::people
