// The tables of the results database as data, and the SQL text that builds them: columns, sizes,
// defaults, indexes, relations, seed rows and the schema version. Nothing here touches a database,
// so that the session can check and upgrade a file from it and Schema can build tables from it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wavelog::db {

class SchemaTables {
public:
    // The schema version this program writes and reads.
    static constexpr const char* currentVersion = "1.2";

    enum class Kind { Key, Text, Date, Long, Integer, Single, Boolean };

    struct Column {
        std::string name;
        Kind kind = Kind::Long;
        int size = 0;             // text columns only
        std::string defaultValue; // SQL literal, empty for none
    };

    struct Table {
        Table(std::string n, std::vector<Column> c, std::vector<std::vector<std::string>> i = {},
              std::vector<std::string> s = {}, bool r = false)
            : name(std::move(n)), columns(std::move(c)), indexes(std::move(i)), seedRows(std::move(s)), relations(r) {}

        std::string name;
        std::vector<Column> columns;
        // Plain (not unique) indexes: the schema's own and those the look-ups and rankings need.
        std::vector<std::vector<std::string>> indexes;
        std::vector<std::string> seedRows; // values of the first text column, in key order
        bool relations = false;            // Events' relations to Meets and Swimmers
    };

    // Every table the program knows: the fourteen of a new database, the work tables of the
    // rankings and those that the imports and merges make when first needed.
    static const std::vector<Table>& all();
    // The table of that name (letter case does not count); throws DbError for a name that is none.
    static const Table& find(std::string_view name);

    // The fourteen tables in the order a new database builds them.
    static const std::vector<std::string>& tableOrder();
    // The columns of one of the tables, in order; throws DbError for a name that is none.
    static std::vector<std::string> columnNames(std::string_view table);
    // The size of a text column, or 0 when the column is not text.
    static int textSize(std::string_view table, std::string_view column);

    // One column's definition as CREATE TABLE and ALTER TABLE ... ADD COLUMN take it.
    static std::string columnSql(const Column& column);
    // CREATE TABLE text for the table under that name, with Events' relations when asked.
    static std::string createTableSql(const Table& table, const std::string& name, bool withRelations);
    // The name of one of the table's indexes: the table's name and its columns, joined by "_".
    static std::string indexName(const Table& table, const std::vector<std::string>& columns);
    // CREATE INDEX statements for all the table's indexes, each ending in ";\n".
    static std::string createIndexesSql(const Table& table, bool ifMissing = false);
    // INSERT text with one parameter for the table's seed rows (its first text column).
    static std::string seedSql(const Table& table);
    // ALTER TABLE text that adds one of the table's columns to a file that lacks it.
    static std::string addColumnSql(std::string_view table, std::string_view column);

    // What the file at hand holds, asked by missingIndexes.
    struct FileContents {
        std::function<bool(std::string_view table)> hasTable;
        std::function<bool(std::string_view index)> hasIndex;
        std::function<bool(std::string_view table, std::string_view column)> hasColumn;
    };
    // The indexes to add to a file: CREATE INDEX IF NOT EXISTS text for the tables whose indexes
    // are not all in the file (a table that is missing, or lacks a column an index needs, is passed
    // over), and the names of the indexes the file lacks among them. Empty when nothing is missing,
    // so that a current file is not written to.
    struct MissingIndexes {
        std::string sql;
        std::vector<std::string> names;
    };
    static MissingIndexes missingIndexes(const FileContents& file);
};

} // namespace wavelog::db
