// Removal of swims that a swimmer has stored more than once: two swims of one swimmer are the same
// swim when stroke, distance, time and meet date agree (course and meet are not compared, so two
// meets held on one day count as one).
#pragma once

#include <functional>
#include <string_view>

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

class DuplicateRemoval {
public:
    // Told each swimmer's key as it is reached, for a progress line.
    using Progress = std::function<void(long swimmerKey)>;

    // The session must outlive this object.
    explicit DuplicateRemoval(db::dBase& db);

    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // Walks each swimmer's swims (those whose meet is stored) by stroke, distance and time, all
    // descending, ties in the order they were stored. Each run of equal times is compared with its
    // first swim only: a later swim of the run whose meet date, stroke and distance equal the first
    // one's is deleted. A swim without a meet date never counts as equal. What pointed at a deleted
    // swim is handed to the swim it repeated: its splits and lead-off legs, and its relay legs when
    // that swim has none (otherwise its own legs go with it), so nothing is left pointing at a
    // missing row. One transaction. Returns the number of swims deleted.
    int remove();

    // The number of swims remove() would delete now: the same walk, rolled back at its end.
    int count();

private:
    int walk(bool commit);
    void deleteRepeat(long repeatKey, long keptKey);

    db::dBase& m_db;
    Progress m_progress;
};

} // namespace wavelog::people
