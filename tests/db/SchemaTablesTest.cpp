/*
 * Checks the static schema description without a database. FakeFile stands in for a file by
 * answering the three questions `FileContents` asks: whether a table exists, whether an index
 * exists, and whether a column exists. `completeFile` starts from every table and index the schema
 * names, and each case removes parts from it. The tests cover planning of missing indexes, the SQL
 * for an added column, and the SQL that seeds the Version row.
 */
#include "db/SchemaTables.h"

#include "db/DbError.h"

#include <gtest/gtest.h>
#include <set>

namespace wavelog::test {
namespace {

using db::SchemaTables;

// A file described by the tables, indexes and columns it holds; every column of the schema is
// there unless listed as missing.
struct FakeFile {
    std::set<std::string> tables;
    std::set<std::string> indexes;
    // Columns count as present unless their table and column pair is listed here.
    std::set<std::pair<std::string, std::string>> missingColumns;

    // The callbacks capture `this`, so the FakeFile must outlive the returned contents.
    SchemaTables::FileContents contents() const {
        return {[this](std::string_view t) { return tables.count(std::string(t)) > 0; },
                [this](std::string_view i) { return indexes.count(std::string(i)) > 0; },
                [this](std::string_view t, std::string_view c) {
                    return missingColumns.count({std::string(t), std::string(c)}) == 0;
                }};
    }
};

// Every table of the schema with all its indexes.
FakeFile completeFile() {
    FakeFile file;
    // Index names come from `indexName`, so the fake uses exactly the names the schema would
    // create.
    for (const auto& table : SchemaTables::all()) {
        file.tables.insert(table.name);
        for (const auto& columns : table.indexes)
            file.indexes.insert(SchemaTables::indexName(table, columns));
    }
    return file;
}

TEST(SchemaTables, OnlyTablesLackingAnIndexThatCanBeMadeAreGivenTheirIndexes) {
    struct Case {
        const char* what;
        FakeFile file;
        std::string expected;
        std::vector<std::string> names;
    };
    FakeFile lacksUssid = completeFile();
    lacksUssid.indexes.erase("Swimmers_USSID");
    FakeFile lacksTable = lacksUssid;
    lacksTable.tables.erase("Swimmers");
    FakeFile lacksColumn = lacksUssid;
    // A Swimmers index needs Cbirth, so with it missing no Swimmers index is planned, not even
    // USSID.
    lacksColumn.missingColumns.insert({"Swimmers", "Cbirth"});
    FakeFile lacksTwo = lacksUssid;
    lacksTwo.indexes.erase("ClubAlias_FileCode");

    // The expected SQL is every index statement of the table, written with IF NOT EXISTS. `names`
    // lists only the indexes actually missing.
    const std::string swimmers = SchemaTables::createIndexesSql(SchemaTables::find("Swimmers"), true);
    const std::string clubAlias = SchemaTables::createIndexesSql(SchemaTables::find("ClubAlias"), true);
    ASSERT_NE(swimmers.find("CREATE INDEX IF NOT EXISTS Swimmers_USSID ON Swimmers (USSID);\n"), std::string::npos);
    const std::vector<Case> cases = {
        {"complete", completeFile(), "", {}},
        {"one index missing", lacksUssid, swimmers, {"Swimmers_USSID"}},
        {"the table missing", lacksTable, "", {}},
        {"a column an index needs missing", lacksColumn, "", {}},
        {"two tables lacking one each", lacksTwo, swimmers + clubAlias, {"Swimmers_USSID", "ClubAlias_FileCode"}},
    };
    for (const auto& c : cases) {
        const auto missing = SchemaTables::missingIndexes(c.file.contents());
        EXPECT_EQ(missing.sql, c.expected) << c.what;
        EXPECT_EQ(missing.names, c.names) << c.what;
    }
}

// Table and column names match regardless of case and come out in the schema's spelling, each with
// its CHECK and any default. An unknown column or table throws.
TEST(SchemaTables, AddedColumnsCarryTheirChecksAndUnknownOnesAreRefused) {
    EXPECT_EQ(SchemaTables::addColumnSql("events", "AGE"),
              "ALTER TABLE Events ADD COLUMN Age INTEGER CHECK (Age IS NULL OR Age BETWEEN -32768 AND 32767)");
    EXPECT_EQ(SchemaTables::addColumnSql("Swimmers", "Active"),
              "ALTER TABLE Swimmers ADD COLUMN Active INTEGER CHECK (Active IS NULL OR Active IN (0, 1)) DEFAULT 1");
    EXPECT_THROW(SchemaTables::addColumnSql("Events", "Nothing"), db::DbError);
    EXPECT_THROW(SchemaTables::addColumnSql("Nothing", "Age"), db::DbError);
}

TEST(SchemaTables, TheVersionRowIsSeededWithTheCurrentVersion) {
    const auto& version = SchemaTables::find("Version");
    // The Version table's only seed row is the current version, bound as parameter 1.
    EXPECT_EQ(version.seedRows, std::vector<std::string>{SchemaTables::currentVersion});
    EXPECT_EQ(SchemaTables::seedSql(version), "INSERT INTO Version (Vernum) VALUES (?1)");
}

} // namespace
} // namespace wavelog::test
