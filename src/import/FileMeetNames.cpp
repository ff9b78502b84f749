#include "import/FileMeetNames.h"

#include "db/Schema.h"
#include "db/dBase.h"
#include "text/TextCase.h"

namespace wavelog::import {

namespace {

// Kept in the table that records what each import added (it goes with the meet's deletion). Its
// texts hold 15 characters: a meet name of up to 30 takes both of them.
constexpr const char* table = "ImportAdded";
constexpr const char* kind = "FileMeet";
constexpr std::size_t half = 15;

} // namespace

void FileMeetNames::remember(db::dBase& db, db::Key meetKey, const std::string& fileName) {
    if (!db.tableExists(table))
        db::Schema::createTable(db, table);
    const std::string name = text::leftChars(fileName, 2 * half);
    const std::string rest = text::charCount(name) > half ? name.substr(text::leftChars(name, half).size()) : "";
    db.execute("INSERT INTO ImportAdded (MeetKey, TableName, RowKey, Before, After) VALUES (?1, ?2, ?1, ?3, ?4)",
               meetKey, std::string(kind), text::leftChars(name, half), rest.empty() ? db::Value{} : db::toValue(rest));
}

db::Key FileMeetNames::find(db::dBase& db, const std::string& fileName, const db::Date& date, db::Key courseKey) {
    if (!db.tableExists(table))
        return 0;
    const db::Value found = db.scalar(
        "SELECT m.MeetKey FROM ImportAdded a JOIN Meets m ON m.MeetKey = a.MeetKey WHERE a.TableName = ?1 AND "
        "(a.Before || ifnull(a.After, '')) = ?2 COLLATE NOCASE AND m.MeetDate IS ?3 AND m.CourseKey = ?4 "
        "ORDER BY m.MeetKey LIMIT 1",
        std::string(kind), text::leftChars(fileName, 2 * half), date, courseKey);
    return db::isNull(found) ? 0 : static_cast<db::Key>(db::asInt(found));
}

} // namespace wavelog::import
