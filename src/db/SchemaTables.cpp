/*
 * Describes every table of the results database in one static list, each with its columns, index
 * column lists and any seed values. It turns those descriptions into SQL: CREATE TABLE with a
 * CHECK per column that holds values to the column's kind and size, CREATE INDEX named from table
 * and columns, single-column seed inserts, and ADD COLUMN. find looks a table up by case-blind
 * name and throws for an unknown one, so every lookup built on it shares that error.
 * missingIndexes compares the descriptions with what a file already holds.
 */
#include "db/SchemaTables.h"

#include "db/CourseNames.h"
#include "db/DbError.h"
#include "text/TextCase.h"

namespace wavelog::db {
namespace {

using Column = SchemaTables::Column;
using Kind = SchemaTables::Kind;
using Table = SchemaTables::Table;

// One builder per kind: name, kind, text size (0 unless text) and a default written into the SQL
// as given. Only longInt and boolean take a default.
Column key(std::string name) {
    return {std::move(name), Kind::Key, 0, {}};
}
Column text(std::string name, int size) {
    return {std::move(name), Kind::Text, size, {}};
}
Column date(std::string name) {
    return {std::move(name), Kind::Date, 0, {}};
}
Column longInt(std::string name, std::string def = {}) {
    return {std::move(name), Kind::Long, 0, std::move(def)};
}
Column shortInt(std::string name) {
    return {std::move(name), Kind::Integer, 0, {}};
}
Column single(std::string name) {
    return {std::move(name), Kind::Single, 0, {}};
}
Column boolean(std::string name, std::string def = {}) {
    return {std::move(name), Kind::Boolean, 0, std::move(def)};
}

// The swimmer rows as they were before a merge: the Swimmers columns (the key as a plain number) after
// the merge they belong to and the row's role in it ("Kept" or "Other").
Table mergeSnapshotTable() {
    // SwimmerKey is a longInt here because key() would make it a second AUTOINCREMENT primary key.
    // MergeKey ties each row to its SwimmerMerges row.
    std::vector<Column> columns = {key("SnapshotKey"), longInt("MergeKey"), text("Role", 5), longInt("SwimmerKey")};
    // The same columns as Swimmers, but without Swimmers' defaults for Active and RegStatus, so a
    // snapshot row holds only what it is given.
    const std::vector<Column> swimmers = {
        text("Name", 30),    text("Lastname", 20), text("Firstname", 15), text("Nickname", 15), text("Middle", 15),
        text("Initials", 3), text("Address", 30),  text("Town", 20),      text("State", 2),     text("Sex", 1),
        longInt("Cbirth"),   text("USSID", 16),    text("Zip", 10),       text("RegYear", 4),   date("Birthday"),
        longInt("ClubKey"),  text("Phone", 15),    boolean("Active"),     longInt("RegStatus")};
    columns.insert(columns.end(), swimmers.begin(), swimmers.end());
    // One index, on MergeKey, to read all snapshot rows of one merge.
    return {"MergeSwimmers", std::move(columns), {{"MergeKey"}}};
}

} // namespace

const std::vector<SchemaTables::Table>& SchemaTables::all() {
    // Built once, on first use. Every entry puts its key column first, so seedSql's second column
    // is the first after the key. Seeds number from 1 in list order: Course takes CourseNames'
    // list, Version its one row, currentVersion. Events alone passes the relations flag. Tables
    // after Version are not in tableOrder, so a new database lacks them until something creates
    // them by name.
    static const std::vector<Table> tables = {
        {"Clubs",
         {key("ClubKey"), text("ClubCode", 6), text("ClubName", 30), text("ClubAdd1", 30), text("ClubAdd2", 30),
          text("ClubTown", 30), text("ClubState", 2), text("ClubZip", 12), text("ClubPhone", 15), text("ClubCoach", 30),
          text("ClubEmail", 80)},
         {{"ClubCode"}}},
        {"Swimmers",
         {key("SwimmerKey"),    text("Name", 30),   text("Lastname", 20),   text("Firstname", 15),
          text("Nickname", 15), text("Middle", 15), text("Initials", 3),    text("Address", 30),
          text("Town", 20),     text("State", 2),   text("Sex", 1),         longInt("Cbirth"),
          text("USSID", 16),    text("Zip", 10),    text("RegYear", 4),     date("Birthday"),
          longInt("ClubKey"),   text("Phone", 15),  boolean("Active", "1"), longInt("RegStatus", "1")},
         {{"Name"},
          {"Lastname"},
          {"USSID"},
          {"Initials", "Cbirth"},
          {"ClubKey"},
          {"Sex", "Birthday"},
          // What a relay leg shows of its swimmer, by key: a relay ranking looks up every leg's
          // swimmer, and this tree is a fraction of the table's size.
          {"SwimmerKey", "Sex", "Birthday", "Lastname", "Firstname"}}},
        {"Course", {key("Coursekey"), text("courseName", 3)}, {{"courseName"}}, CourseNames::names()},
        {"Meets",
         {key("MeetKey"), text("MeetName", 30), date("MeetDate"), date("EndDate"), text("Location", 50),
          longInt("MeetTypeKey"), longInt("CourseKey")},
         {{"MeetName", "MeetDate"}}},
        {"Strokes",
         {key("strokeKey"), text("strokeName", 15)},
         {},
         {"Free", "Back", "Breast", "Fly", "IM", "Free Relay", "Medley Relay", "Diving"}},
        {"Relay",
         {key("RelayKey"), longInt("EventKey"), longInt("KidKey"), longInt("LegNumber")},
         {{"EventKey"},
          {"KidKey"},
          // A relay's legs in leg order with their swimmers, read from the index alone: a relay
          // ranking lists every leg of the event.
          {"EventKey", "LegNumber", "KidKey"}}},
        {"SwimType",
         {key("SwimTypeKey"), text("TypeName", 15)},
         {},
         {"Prelim", "Final", "Timed Final", "SwimOff", "Time Trial", "Relay"}},
        {"Events",
         {key("EventKey"), longInt("StrokeKey"), longInt("Distance"), longInt("CourseKey"), longInt("SwimmerKey"),
          longInt("MeetKey"), longInt("ClubKey"), single("SwimTime"), boolean("Attached"), shortInt("Age"),
          longInt("SwimType"), longInt("SplitEventKey"), boolean("LegalSwim"), shortInt("EventNumber"),
          shortInt("Heat"), shortInt("Lane")},
         {{"SwimmerKey"},
          {"MeetKey"},
          {"StrokeKey", "Distance", "CourseKey", "SwimTime", "SwimmerKey", "MeetKey"},
          {"SplitEventKey"},
          // An event's swims meet by meet: an age group that only some meets' dates allow reads
          // those meets' swims instead of the whole event.
          {"StrokeKey", "Distance", "CourseKey", "MeetKey", "SwimmerKey"}},
         {},
         true},
        {"MeetType",
         {key("MeetTypeKey"), text("MeetTypeName", 75)},
         {},
         {"Local", "High School", "YMCA", "Regional", "Out of District"}},
        {"Records",
         {key("RecordKey"), longInt("recordTypeKey"), longInt("Minage"), longInt("Maxage"), longInt("StrokeKey"),
          longInt("Dist"), longInt("CourseKey"), single("SwimTime"), date("swimDate"), text("Location", 50),
          longInt("SwimmerKey"), longInt("R1"), longInt("R2"), longInt("R3"), longInt("R4")}},
        {"RecordType", {key("RecordTypekey"), text("RecordTypeName", 50)}, {}, {"State", "Resident"}},
        {"RegisterStatus",
         {key("RegisterKey"), text("RegStatusType", 15)},
         {},
         {"Registered", "Retired", "Unmatched", "Deleted"}},
        {"MeetEvents",
         {key("MeetEventKey"), longInt("MeetKey"), longInt("EventNumber"), shortInt("Distance"), text("Sex", 1),
          shortInt("StrokeKey"), shortInt("Minage"), shortInt("Maxage"), boolean("isSenior"), shortInt("courseKey")},
         {{"MeetKey"}, {"EventNumber"}}},
        {"Version", {key("vkey"), text("Vernum", 10)}, {}, {SchemaTables::currentVersion}},
        {"tmpStrokeTime",
         {key("tskey"), longInt("eventKey"), longInt("swimmerKey"), single("SwimTime")},
         {{"eventKey"}, {"swimmerKey"}}},
        {"tmpMinTime", {key("tmkey"), longInt("swimmerKey"), single("minOfSwimTime")}},
        // What each import added, so that deleting its meet takes it back (made by the first import).
        {"ImportAdded",
         {key("AddedKey"), longInt("MeetKey"), text("TableName", 10), longInt("RowKey"), text("Before", 15),
          text("After", 15)},
         {{"MeetKey"}}},
        // Merges of two swimmer rows into one, each with what it changed, so that it can be taken
        // back exactly; the merged names the look-ups read; pairs the user said are two people.
        // Made by the first merge or answer, as ImportAdded is by the first import.
        {"SwimmerMerges",
         {key("MergeKey"), longInt("KeptKey"), longInt("OtherKey"), text("KeptName", 30), text("OtherName", 30),
          text("MergedAt", 19)}},
        {"MergeRows",
         {key("MergeRowKey"), longInt("MergeKey"), text("TableName", 15), longInt("RowKey")},
         {{"MergeKey"}}},
        mergeSnapshotTable(),
        {"SwimmerAlias",
         {key("AliasKey"), longInt("SwimmerKey"), text("Lastname", 20), text("Firstname", 15), longInt("MergeKey")},
         {{"Lastname", "Firstname"}, {"SwimmerKey"}, {"MergeKey"}}},
        {"NotDuplicate", {key("NotDuplicateKey"), longInt("SwimmerKey"), longInt("OtherKey")}, {{"SwimmerKey"}}},
        // Club codes of result files mapped to stored clubs by an answer in an import, so that the
        // next file with the code is read the same way (made by the first answer).
        {"ClubAlias", {key("ClubAliasKey"), text("FileCode", 10), longInt("ClubKey")}, {{"FileCode"}}},
    };
    return tables;
}

// Case-blind, so find("events") gives the Events description; the first match in all() wins.
const SchemaTables::Table& SchemaTables::find(std::string_view name) {
    for (const auto& table : all())
        if (text::equalsNoCase(table.name, name))
            return table;
    // An unknown name throws instead of giving an empty table, so columnNames, textSize and
    // addColumnSql throw too.
    throw DbError("no table of the results database is named " + std::string(name));
}

const std::vector<std::string>& SchemaTables::tableOrder() {
    // Fourteen names, in an order where each table comes after the tables its relations name
    // (Meets and Swimmers before Events). The work, import and merge tables of all() are not among
    // them.
    static const std::vector<std::string> order = {"Clubs",      "Swimmers",       "Course",     "Meets",    "Strokes",
                                                   "Relay",      "SwimType",       "Events",     "MeetType", "Records",
                                                   "RecordType", "RegisterStatus", "MeetEvents", "Version"};
    return order;
}

std::vector<std::string> SchemaTables::columnNames(std::string_view table) {
    std::vector<std::string> names;
    // Declaration order, which is also the order createTableSql writes the columns.
    for (const auto& c : find(table).columns)
        names.push_back(c.name);
    return names;
}

// 0 both for a non-text column and for a name the table lacks; an unknown table throws through
// find.
int SchemaTables::textSize(std::string_view tableName, std::string_view column) {
    for (const auto& c : find(tableName).columns)
        if (text::equalsNoCase(c.name, column))
            return c.kind == Kind::Text ? c.size : 0;
    return 0;
}

// Each kind becomes an SQLite type plus a CHECK holding values to what the kind stores, since
// SQLite does not enforce declared column types by itself.
std::string SchemaTables::columnSql(const Column& c) {
    const std::string& n = c.name;
    std::string sql = n + " ";
    switch (c.kind) {
    case Kind::Key:
        // Returns at once: a key column takes no CHECK and no default.
        return sql + "INTEGER PRIMARY KEY AUTOINCREMENT";
    case Kind::Text:
        // length counts characters, so a Text column of size 30 refuses a 31-character value;
        // NOCASE makes comparisons and indexes on the column ignore letter case.
        sql += "TEXT COLLATE NOCASE CHECK (length(" + n + ") <= " + std::to_string(c.size) + ")";
        break;
    case Kind::Date:
        // Dates are text in four-digit-year, month, day form; the GLOB checks digits and their
        // places only, so a month written 19 still passes.
        sql += "DATE CHECK (" + n + " IS NULL OR " + n + " GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]')";
        break;
    case Kind::Long:
        // The 32-bit signed range; IS NULL keeps optional columns free to stay empty.
        sql += "INTEGER CHECK (" + n + " IS NULL OR " + n + " BETWEEN -2147483648 AND 2147483647)";
        break;
    case Kind::Integer:
        // The 16-bit signed range, for ages, heat, lane and the like.
        sql += "INTEGER CHECK (" + n + " IS NULL OR " + n + " BETWEEN -32768 AND 32767)";
        break;
    case Kind::Single:
        // A text value such as '1:02.3' stays text under REAL affinity, so typeof refuses it.
        sql += "REAL CHECK (" + n + " IS NULL OR typeof(" + n + ") = 'real')";
        break;
    case Kind::Boolean:
        // Any integer but 0 or 1, such as -1 or 2, is refused.
        sql += "INTEGER CHECK (" + n + " IS NULL OR " + n + " IN (0, 1))";
        break;
    }
    // Written as SQL as it stands, e.g. Active's "1" gives DEFAULT 1 after the CHECK.
    if (!c.defaultValue.empty())
        sql += " DEFAULT " + c.defaultValue;
    return sql;
}

std::string SchemaTables::createTableSql(const Table& table, const std::string& name, bool withRelations) {
    // The two relations name MeetKey and SwimmerKey, so only a table with both columns, Events,
    // can take them; they come as a pair.
    static const char* relationsSql =
        ",\n  CONSTRAINT meet_event FOREIGN KEY (MeetKey) REFERENCES Meets (MeetKey),"
        "\n  CONSTRAINT Swimmer_event FOREIGN KEY (SwimmerKey) REFERENCES Swimmers (SwimmerKey)";
    // name can differ from table.name: Schema passes Events_relations or a temp.-prefixed name,
    // while the columns still come from table.
    std::string sql = "CREATE TABLE " + name + " (";
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        sql += (i ? ",\n  " : "\n  ") + columnSql(table.columns[i]);
    if (withRelations)
        sql += relationsSql;
    return sql + "\n)";
}

std::string SchemaTables::indexName(const Table& table, const std::vector<std::string>& columns) {
    // Table and column names joined by underscores, e.g. Events with {MeetKey} gives
    // Events_MeetKey. The same name in every file is what lets missingIndexes find an index by
    // name.
    std::string name = table.name;
    for (const auto& c : columns)
        name += "_" + c;
    return name;
}

std::string SchemaTables::createIndexesSql(const Table& table, bool ifMissing) {
    std::string sql;
    for (const auto& columns : table.indexes) {
        // With ifMissing, IF NOT EXISTS lets the script run over a file that already has some of
        // the indexes; without it, an existing index fails the script. Each statement ends in
        // ";\n", so the result is a script.
        sql += std::string(ifMissing ? "CREATE INDEX IF NOT EXISTS " : "CREATE INDEX ") + indexName(table, columns) +
               " ON " + table.name + " (";
        for (std::size_t i = 0; i < columns.size(); ++i)
            sql += (i ? ", " : "") + columns[i];
        sql += ");\n";
    }
    return sql;
}

std::string SchemaTables::seedSql(const Table& table) {
    // Binds one value into the second column. Every seeded table has a text name column there:
    // courseName, strokeName, TypeName and so on.
    return "INSERT INTO " + table.name + " (" + table.columns[1].name + ") VALUES (?1)";
}

std::string SchemaTables::addColumnSql(std::string_view tableName, std::string_view column) {
    // The column comes from the description with its CHECK and default, so an added column keeps
    // the rules it has in a new database; SQLite appends it after the existing columns.
    const Table& table = find(tableName);
    for (const auto& c : table.columns)
        if (text::equalsNoCase(c.name, column))
            return "ALTER TABLE " + table.name + " ADD COLUMN " + columnSql(c);
    // A column the description lacks throws, as an unknown table already did through find.
    throw DbError("the " + table.name + " table has no column named " + std::string(column));
}

SchemaTables::MissingIndexes SchemaTables::missingIndexes(const FileContents& file) {
    // For each table the file holds, gathers the indexes it lacks: the SQL to add them as one IF
    // NOT EXISTS script, and their names.
    MissingIndexes missing;
    for (const auto& table : all()) {
        // A table without indexes, or one the file lacks, is skipped.
        if (table.indexes.empty() || !file.hasTable(table.name))
            continue;
        std::vector<std::string> lacking;
        for (const auto& columns : table.indexes)
            if (!file.hasIndex(indexName(table, columns)))
                lacking.push_back(indexName(table, columns));
        if (lacking.empty())
            continue;
        // Indexes are added only when every column of every index of the table exists, e.g. a
        // Swimmers without Birthday gets none of its lacking indexes, not even one on Name.
        bool complete = true;
        for (const auto& columns : table.indexes)
            for (const auto& column : columns)
                complete = complete && file.hasColumn(table.name, column);
        if (!complete)
            continue;
        // The script covers every index of the table; IF NOT EXISTS skips those already there,
        // while names lists only the lacking ones.
        missing.sql += createIndexesSql(table, true);
        missing.names.insert(missing.names.end(), lacking.begin(), lacking.end());
    }
    return missing;
}

} // namespace wavelog::db
