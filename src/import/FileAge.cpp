#include "import/FileAge.h"

#include "db/Statement.h"
#include "db/dBase.h"

#include <string>

namespace wavelog::import {

namespace {

// The age of the swimmer's own swims of the meet, set where the row is a lead-off (its parent is a
// relay) with no age yet and its swimmer has no birthday. The other look-ups go by primary key.
const std::string kSetAge =
    "UPDATE Events SET Age = (SELECT max(e.Age) FROM Events e WHERE e.SwimmerKey = Events.SwimmerKey "
    "AND +e.MeetKey = Events.MeetKey AND +e.SplitEventKey = 0 AND e.Age > 0) ";
const std::string kLeadOffWithoutAge =
    "AND Age IS NULL "
    "AND EXISTS (SELECT 1 FROM Events p WHERE p.EventKey = Events.SplitEventKey AND p.StrokeKey IN (6, 7)) "
    "AND EXISTS (SELECT 1 FROM Swimmers s WHERE s.SwimmerKey = Events.SwimmerKey AND s.Birthday IS NULL)";

} // namespace

void FileAge::fillLeadOffs(db::dBase& db, db::Key meetKey) {
    // Walks the meet's rows by the MeetKey index and each lead-off swimmer's swims by the SwimmerKey
    // index (the unary + keeps the planner off the SplitEventKey index, which holds every swim of
    // the district under 0).
    db.execute(kSetAge + "WHERE MeetKey = ?1 AND +SplitEventKey > 0 " + kLeadOffWithoutAge, meetKey);
}

void FileAge::fillLeadOffs(db::dBase& db, const std::vector<db::Key>& leadOffRows) {
    if (leadOffRows.empty())
        return;
    db::Statement update = db.prepare(kSetAge + "WHERE EventKey = ?1 AND SplitEventKey > 0 " + kLeadOffWithoutAge);
    for (const db::Key row : leadOffRows) {
        update.bindValues(row);
        update.run();
        update.reset();
    }
}

bool FileAge::meetHoldsRows(db::dBase& db, db::Key meetKey) {
    return !db.openRecord("SELECT 1 FROM Events WHERE MeetKey = ?1 LIMIT 1", meetKey).empty();
}

} // namespace wavelog::import
