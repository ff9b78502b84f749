/*
 * Keeps and reads pairs of swimmer keys marked as two different people. mark orders each pair with
 * the lower key first, checks that both swimmers exist, and inserts into the NotDuplicate table,
 * making it first when missing. all reads the table back, or returns an empty set when the table
 * was never made.
 */
#include "people/NotDuplicates.h"

#include "db/DbError.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"

#include <algorithm>

namespace wavelog::people {

void NotDuplicates::mark(db::dBase& db, db::Key first, db::Key second) {
    const db::Key low = std::min(first, second);
    const db::Key high = std::max(first, second);
    // Both keys must find a row, so the count must be 2. Equal keys find one row at most, so a
    // swimmer is never paired with itself.
    if (db::asInt(db.scalar("SELECT count(*) FROM Swimmers WHERE SwimmerKey IN (?1, ?2)", low, high)) != 2 ||
        low == high)
        throw db::DbError("no pair of two stored swimmers has the keys " + std::to_string(first) + " and " +
                          std::to_string(second));
    // The transaction covers creating the table and inserting the pair, so either both happen or
    // neither does.
    db::Transaction transaction(db);
    if (!db.tableExists("NotDuplicate"))
        db::Schema::createTable(db, "NotDuplicate");
    // The NOT EXISTS test makes marking the same pair again add no second row.
    db.execute("INSERT INTO NotDuplicate (SwimmerKey, OtherKey) SELECT ?1, ?2 WHERE NOT EXISTS "
               "(SELECT 1 FROM NotDuplicate WHERE SwimmerKey = ?1 AND OtherKey = ?2)",
               low, high);
    transaction.commit();
}

std::set<std::pair<db::Key, db::Key>> NotDuplicates::all(db::dBase& db) {
    std::set<std::pair<db::Key, db::Key>> pairs;
    if (!db.tableExists("NotDuplicate"))
        return pairs;
    auto statement = db.prepare("SELECT SwimmerKey, OtherKey FROM NotDuplicate");
    while (statement.step())
        pairs.emplace(static_cast<db::Key>(statement.getInt(0)), static_cast<db::Key>(statement.getInt(1)));
    return pairs;
}

} // namespace wavelog::people
