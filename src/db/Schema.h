// Builds the tables of the results database (as SchemaTables describes them) in a session's file:
// a new database, a table made when first needed, the rankings' work tables, Events' relations.
// Text longer than its column is refused by the table itself.
#pragma once

#include "db/SchemaTables.h"

#include <string>
#include <string_view>
#include <vector>

namespace wavelog::db {

class dBase;

class Schema {
public:
    // The fourteen tables in the order a new database builds them.
    static const std::vector<std::string>& tableOrder();

    // Builds one table (its columns, indexes and seed rows); throws DbError when it exists.
    static void createTable(dBase& db, std::string_view table);

    // Builds every table of a new database, relations included, and the version row, as one change.
    static void createAll(dBase& db);

    // Adds the look-up indexes that a database made by an older version lacks; the others stay.
    static void ensureIndexes(dBase& db);

    // The two work tables of the rankings in the file, when missing.
    static void createWorkTables(dBase& db);

    // The two work tables of the rankings as temporary tables of the session's connection (temp
    // schema), when missing there: they take no lock on the file and work on a read-only one.
    static void createTemporaryWorkTables(dBase& db);

    // Makes the relations meet_event and Swimmer_event of Events in a database that lacks them;
    // a relation that exists stays as it is. Throws DbError, changing nothing, when stored swims
    // name meets or swimmers that do not exist.
    static void createRelations(dBase& db);

    // True when Events holds the relation to that table ("Meets" or "Swimmers").
    static bool hasRelation(dBase& db, std::string_view parentTable);

    // The columns of one of the schema's tables, in order.
    static std::vector<std::string> columnNames(std::string_view table);

    // The size of a text column, or 0 when the column is not text.
    static int textSize(std::string_view table, std::string_view column);

    // A column as the schema gives it: its name, kind and, for text, its size in characters.
    using ColumnKind = SchemaTables::Kind;
    struct ColumnInfo {
        std::string name;
        ColumnKind kind = ColumnKind::Long;
        int size = 0;
    };
    // The columns of one of the fourteen tables, in their order; empty for a name that is none.
    static std::vector<ColumnInfo> columns(std::string_view table);
};

} // namespace wavelog::db
