/*
 * Turns SchemaTables' descriptions into SQL run on a session's dBase. Each table is created with
 * its indexes and seed rows in its own transaction, nested inside createAll's. Events is rebuilt
 * when its relations are missing. The temporary work tables come from the same descriptions but go
 * in the connection's temp schema. The column queries read the descriptions only, not the file.
 */
#include "db/Schema.h"

#include "db/DbError.h"
#include "db/SchemaTables.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "text/TextCase.h"

namespace wavelog::db {
namespace {

using Table = SchemaTables::Table;

// Each seed value goes into the table's second column and the key numbers the rows from 1 in list
// order, e.g. Strokes stores Free as 1 and Diving as 8.
void seed(dBase& db, const Table& table) {
    if (table.seedRows.empty())
        return;
    const std::string sql = SchemaTables::seedSql(table);
    for (const auto& value : table.seedRows)
        db.execute(sql, value);
}

} // namespace

const std::vector<std::string>& Schema::tableOrder() {
    return SchemaTables::tableOrder();
}

void Schema::createTable(dBase& db, std::string_view name) {
    const Table& table = SchemaTables::find(name);
    Transaction transaction(db);
    // The description's own relations flag decides the foreign keys; only the Events description
    // sets it.
    db.executeScript(SchemaTables::createTableSql(table, table.name, table.relations) + ";\n" +
                     SchemaTables::createIndexesSql(table));
    seed(db, table);
    transaction.commit();
}

void Schema::createAll(dBase& db) {
    Transaction transaction(db);
    for (const auto& name : tableOrder())
        createTable(db, name);
    transaction.commit();
}

void Schema::ensureIndexes(dBase& db) {
    db.addMissingIndexes();
}

void Schema::createWorkTables(dBase& db) {
    for (const char* name : {"tmpStrokeTime", "tmpMinTime"})
        if (!db.tableExists(name))
            createTable(db, name);
}

void Schema::createTemporaryWorkTables(dBase& db) {
    for (const char* name : {"tmpStrokeTime", "tmpMinTime"}) {
        const Table& table = SchemaTables::find(name);
        std::string sql = SchemaTables::createTableSql(table, "temp." + table.name, false);
        // The 12 characters of "CREATE TABLE" are replaced, so a second call for a table the temp
        // schema already has does nothing.
        sql.replace(0, std::string_view("CREATE TABLE").size(), "CREATE TABLE IF NOT EXISTS");
        sql += ";\n";
        for (const auto& columns : table.indexes) {
            // The temp prefix goes on the index name, where SQLite's CREATE INDEX takes a schema,
            // and the rest matches the file's index names, e.g. tmpStrokeTime_eventKey.
            sql += "CREATE INDEX IF NOT EXISTS temp." + SchemaTables::indexName(table, columns) + " ON " + table.name +
                   " (";
            for (std::size_t i = 0; i < columns.size(); ++i)
                sql += (i ? ", " : "") + columns[i];
            sql += ");\n";
        }
        db.executeScript(sql, TransactionKind::Read);
    }
}

bool Schema::hasRelation(dBase& db, std::string_view parentTable) {
    auto rows = db.openRecord("SELECT \"table\" FROM pragma_foreign_key_list('Events')");
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        if (text::equalsNoCase(rows.text("table"), parentTable))
            return true;
    return false;
}

void Schema::createRelations(dBase& db) {
    // Nothing to do only when both are present; with just one, Events is still rebuilt and gets
    // both.
    if (hasRelation(db, "Meets") && hasRelation(db, "Swimmers"))
        return;
    // SQLite holds a table's relations in its definition, so Events is built anew with them and
    // its rows copied across; inside one transaction, so a refusal leaves the old table in place.
    const Table& events = SchemaTables::find("Events");
    std::string columns;
    // Only columns the old Events has are copied, so a column it lacks starts null in every copied
    // row.
    for (const auto& c : events.columns) {
        if (!db.columnExists("Events", c.name))
            continue;
        columns += (columns.empty() ? "" : ", ") + c.name;
    }
    Transaction transaction(db);
    db.executeScript(SchemaTables::createTableSql(events, "Events_relations", true));
    try {
        // A failing copy is reported as swims naming a missing meet or swimmer, with SQLite's
        // message appended.
        db.executeScript("INSERT INTO Events_relations (" + columns + ") SELECT " + columns + " FROM Events");
    } catch (const DbError& e) {
        throw DbError("the relations cannot be made: some swims name a meet or a swimmer that does not exist (" +
                      std::string(e.what()) + ")");
    }
    // The old table goes only after the copy succeeded. Dropping it drops its indexes, so the same
    // index names are built again on the renamed table.
    db.executeScript("DROP TABLE Events; ALTER TABLE Events_relations RENAME TO Events;\n" +
                     SchemaTables::createIndexesSql(events));
    transaction.commit();
}

std::vector<std::string> Schema::columnNames(std::string_view table) {
    return SchemaTables::columnNames(table);
}

int Schema::textSize(std::string_view tableName, std::string_view column) {
    return SchemaTables::textSize(tableName, column);
}

std::vector<Schema::ColumnInfo> Schema::columns(std::string_view tableName) {
    std::vector<ColumnInfo> result;
    for (const auto& t : SchemaTables::all()) {
        if (!text::equalsNoCase(t.name, tableName))
            continue;
        for (const auto& c : t.columns)
            result.push_back({c.name, c.kind, c.size});
    }
    return result;
}

} // namespace wavelog::db
