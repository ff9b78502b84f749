/*
 * Counts and deletes the Events rows whose SwimTime is 0, with the Relay rows and split rows that
 * hang on them. count runs two scalar queries. remove takes those counts inside its own
 * transaction before any delete, so the counts describe exactly the rows it then removes.
 */
#include "people/ZeroTimeRemoval.h"

#include "db/Transaction.h"
#include "db/dBase.h"

namespace wavelog::people {
namespace {

constexpr const char* kZeroSwimsSql = "SELECT count(*) FROM Events WHERE SwimTime = 0";
// A split is counted only when it is the same swimmer's row with a nonzero time, since a zero-time
// split is already in the first count.
constexpr const char* kTheirSplitsSql = "SELECT count(*) FROM Events s JOIN Events z ON z.EventKey = s.SplitEventKey "
                                        "WHERE z.SwimTime = 0 AND s.SwimmerKey = z.SwimmerKey AND s.SwimTime <> 0";

} // namespace

ZeroTimeCounts ZeroTimeRemoval::count(db::dBase& db) {
    return {db::asInt(db.scalar(kZeroSwimsSql)), db::asInt(db.scalar(kTheirSplitsSql))};
}

ZeroTimeCounts ZeroTimeRemoval::remove(db::dBase& db) {
    db::Transaction transaction(db);
    const ZeroTimeCounts counts = count(db);
    // Relay rows go first, while the zero-time EventKeys can still be selected from Events.
    db.execute("DELETE FROM Relay WHERE EventKey IN (SELECT EventKey FROM Events WHERE SwimTime = 0)");
    // Same-swimmer rows that point at a zero-time swim are deleted whatever their own time.
    db.execute("DELETE FROM Events WHERE EventKey IN (SELECT s.EventKey FROM Events s JOIN Events z "
               "ON z.EventKey = s.SplitEventKey WHERE z.SwimTime = 0 AND s.SwimmerKey = z.SwimmerKey)");
    // Rows of other swimmers that point at a zero-time swim are kept but detached, so none still
    // refers to an EventKey deleted below.
    db.execute("UPDATE Events SET SplitEventKey = 0 "
               "WHERE SplitEventKey IN (SELECT EventKey FROM Events WHERE SwimTime = 0)");
    db.execute("DELETE FROM Events WHERE SwimTime = 0");
    transaction.commit();
    return counts;
}

} // namespace wavelog::people
