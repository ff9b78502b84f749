// The D0 records of swimmers not found, kept for the matching with the splits that follow each. They
// wait in a temporary table of the session, not in memory, so that a file of thousands of swimmers
// the district does not know needs no more memory than a file of ten. The record added last stays
// in memory until the next one comes, since the G0 records after it may still bring its splits.
#pragma once

#include "db/Value.h"
#include "import/SdifRecord.h"
#include "import/SplitList.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::import {

class DeferredSwims {
public:
    struct Swim {
        SdifRecord d0;
        std::size_t entry = 0; // the id of the unmatched entry it waits for
        db::Key clubKey = 0;   // the club the record was read under
        std::optional<SplitList> splits = std::nullopt;
    };

    // The session must outlive this.
    explicit DeferredSwims(db::dBase& db);
    // Drops the table; errors are swallowed (a rolled-back import has dropped it already).
    ~DeferredSwims();
    DeferredSwims(const DeferredSwims&) = delete;
    DeferredSwims& operator=(const DeferredSwims&) = delete;

    // Keeps the record; it is last() until the next one is added.
    void add(const SdifRecord& d0, std::size_t entry, db::Key clubKey);
    // The record added last. Only after add.
    Swim& last() { return *m_last; }

    // The swims kept for the entry that were not taken before, in the order they were added; each
    // is handed over once.
    std::vector<Swim> take(std::size_t entry);

    // Drops the table (inside the import's transaction, so that nothing of it outlives the import).
    void clear();

private:
    void store(const Swim& swim);

    db::dBase& m_db;
    std::optional<Swim> m_last;
    bool m_tableMade = false;
};

} // namespace wavelog::import
