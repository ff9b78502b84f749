#include "people/DuplicateRemoval.h"

#include "db/Date.h"
#include "db/Transaction.h"
#include "db/dBase.h"

#include <cmath>
#include <optional>

namespace wavelog::people {
namespace {

// One query per swimmer, answered from the SwimmerKey index of Events. Times are ordered by their
// hundredths, so that two writings of one time (see timeOf) stand side by side, the first stored first.
constexpr const char* kSwimsSql =
    "SELECT e.EventKey, e.StrokeKey, e.Distance, e.CourseKey, e.SwimmerKey, e.MeetKey, e.SwimTime, m.MeetDate "
    "FROM Events e JOIN Meets m ON m.MeetKey = e.MeetKey WHERE e.SwimmerKey = ?1 "
    "ORDER BY e.StrokeKey DESC, e.Distance DESC, round(e.SwimTime * 100) DESC, e.EventKey";

std::optional<std::int64_t> optionalInt(const db::RecordSet& rows, std::string_view column) {
    return rows.isNull(column) ? std::nullopt : std::optional(rows.integer(column));
}

// Null never equals anything, null included, as in the database's own comparisons.
template <typename T> bool sameValue(const std::optional<T>& a, const std::optional<T>& b) {
    return a && b && *a == *b;
}

// The first swim of a run of equal times.
struct Reference {
    long key = 0;
    std::optional<long long> time;
    std::optional<db::Date> date;
    std::optional<std::int64_t> stroke;
    std::optional<std::int64_t> distance;
};

} // namespace

DuplicateRemoval::DuplicateRemoval(db::dBase& db) : m_db(db) {}

void DuplicateRemoval::deleteRepeat(long repeatKey, long keptKey) {
    m_db.execute("UPDATE Events SET SplitEventKey = ?2 WHERE SplitEventKey = ?1", repeatKey, keptKey);
    m_db.execute("UPDATE Relay SET EventKey = ?2 WHERE EventKey = ?1 "
                 "AND NOT EXISTS (SELECT 1 FROM Relay WHERE EventKey = ?2)",
                 repeatKey, keptKey);
    m_db.execute("DELETE FROM Relay WHERE EventKey = ?1", repeatKey);
    m_db.execute("DELETE FROM Events WHERE EventKey = ?1", repeatKey);
}

int DuplicateRemoval::remove() {
    return walk(true);
}

// Counting deletes too, inside a transaction that is never committed: the rule that decides what
// repeats what is then written once, and the count is exactly what a removal would do.
int DuplicateRemoval::count() {
    return walk(false);
}

int DuplicateRemoval::walk(bool commit) {
    db::Transaction transaction(m_db);
    int deleted = 0;
    auto swimmers = m_db.openRecord("SELECT SwimmerKey FROM Swimmers ORDER BY SwimmerKey");
    for (; !swimmers.eof(); swimmers.moveNext()) {
        const long swimmer = static_cast<long>(swimmers.integer("SwimmerKey"));
        if (m_progress)
            m_progress(swimmer);
        auto swims = m_db.openRecord(kSwimsSql, swimmer);
        if (swims.eof())
            continue;
        // In whole hundredths: a time written at single precision by another tool, or carried over
        // from an older file (59.9900016784668), is the same 59.99 as one stored exactly.
        const auto timeOf = [&swims]() -> std::optional<long long> {
            return swims.isNull("SwimTime") ? std::nullopt
                                            : std::optional(std::llround(swims.real("SwimTime") * 100.0));
        };
        const auto dateOf = [&swims]() -> std::optional<db::Date> {
            const db::Date date = swims.date("MeetDate");
            return date.valid() ? std::optional(date) : std::nullopt;
        };
        Reference ref{static_cast<long>(swims.integer("EventKey")), timeOf(), dateOf(), optionalInt(swims, "StrokeKey"),
                      optionalInt(swims, "Distance")};
        for (swims.moveNext(); !swims.eof(); swims.moveNext()) {
            const long key = static_cast<long>(swims.integer("EventKey"));
            const auto stroke = optionalInt(swims, "StrokeKey");
            const auto distance = optionalInt(swims, "Distance");
            if (sameValue(timeOf(), ref.time)) {
                if (sameValue(dateOf(), ref.date) && sameValue(stroke, ref.stroke) &&
                    sameValue(distance, ref.distance)) {
                    deleteRepeat(key, ref.key);
                    ++deleted;
                }
                continue;
            }
            ref.key = key;
            ref.time = timeOf();
            ref.date = dateOf();
            ref.distance = distance;
            if (stroke)
                ref.stroke = stroke;
        }
    }
    if (commit)
        transaction.commit();
    return deleted;
}

} // namespace wavelog::people
