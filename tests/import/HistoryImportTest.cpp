// An old results database brought in from CSV folders as mdb-export and Access's text export write
// them: keys kept, values converted, broken rows refused with their table, key and reason.
#include "import/history/HistoryImport.h"

#include "db/Schema.h"
#include "db/dBase.h"
#include "import/ImportError.h"
#include "import/history/CsvTable.h"
#include "import/history/HistoryValue.h"
#include "import/history/MdbExport.h"
#include "people/Clubs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <map>

namespace wavelog::import::history::test {
namespace {

using Files = std::map<std::string, std::string>;

// The same small district as mdb-export writes it: header unquoted, text quoted, dates
// "mm/dd/yy hh:mm:ss", flags 1/0, LF line ends.
Files mdbExportFolder() {
    // Event 101 is Ann's swim and 102 is its split (SplitEventKey 101). Event 103 names row 20 and
    // has two Relay legs, 17 and 12; event 104 is a split of 103. That accounts for the report's
    // counts of one swim, one relay swim, one split and one lead-off.
    return {
        {"Clubs.csv", "ClubKey,ClubCode,ClubName,ClubAdd1,ClubAdd2,ClubTown,ClubState,ClubZip,ClubPhone,ClubCoach,"
                      "ClubEmail\n"
                      "3,\"ABC\",\"Abc \"\"Sharks\"\", Inc\",,,\"Lexington\",\"KY\",,,,\n"
                      "7,\"XYZ\",\"Xyz High School\",,,,,,,,\n"},
        {"Swimmers.csv", "SwimmerKey,Name,Lastname,Firstname,Nickname,Middle,Initials,Address,Town,State,Sex,Cbirth,"
                         "USSID,Zip,RegYear,Birthday,ClubKey,Phone,Active,RegStatus\n"
                         "12,\"SMITH, ANN\",\"SMITH\",\"ANN\",,,,,,,\"F\",51390,,,,\"05/13/90 00:00:00\",3,,1,1\n"
                         "17,\"JONES, BOB\",\"JONES\",\"BOB\",,,,,,,\"M\",0,,,,,3,,1,1\n"
                         "20,\"Abc Sharks\",\"Abc\",\"Sharks\",,,,,,,,,,,,,3,,1,1\n"},
        {"Meets.csv", "MeetKey,MeetName,MeetDate,EndDate,Location,MeetTypeKey,CourseKey\n"
                      "4,\"Spring Open\",\"05/21/03 00:00:00\",,\"Lexington, KY\",1,1\n"},
        {"Events.csv", "EventKey,StrokeKey,Distance,CourseKey,SwimmerKey,MeetKey,ClubKey,SwimTime,Attached,Age,"
                       "SwimType,SplitEventKey,LegalSwim,EventNumber,Heat,Lane\n"
                       "101,1,100,1,12,4,3,105.32,1,13,2,0,1,,,\n"
                       "102,1,50,1,12,4,3,50.10,1,,2,101,,,,\n"
                       "103,6,200,1,20,4,3,150.00,1,,2,0,,,,\n"
                       "104,1,50,1,17,4,3,35.00,1,,2,103,,,,\n"},
        {"Relay.csv", "RelayKey,EventKey,KidKey,LegNumber\n"
                      "1,103,17,1\n"
                      "2,103,12,2\n"},
        {"MeetType.csv", "MeetTypeKey,MeetTypeName\n1,\"Local\"\n6,\"Masters\"\n"},
    };
}

// As Access's text export writes it: every field quoted, dates "m/d/yyyy h:mm:ss" or ISO, flags
// True/False, numbers with a decimal point, CR LF line ends, Windows-1252 text.
Files accessFolder() {
    // The same rows in Access's forms, with the events in a different order and the leg numbers
    // written as 1.00 and 2.00. The first test expects both folders to give databases that dump to
    // the same text.
    return {
        {"Clubs.csv", "\"ClubKey\",\"ClubCode\",\"ClubName\",\"ClubAdd1\",\"ClubAdd2\",\"ClubTown\",\"ClubState\","
                      "\"ClubZip\",\"ClubPhone\",\"ClubCoach\",\"ClubEmail\"\r\n"
                      "3,\"ABC\",\"Abc \"\"Sharks\"\", Inc\",,,\"Lexington\",\"KY\",,,,\r\n"
                      "7,\"XYZ\",\"Xyz High School\",,,,,,,,\r\n"},
        {"Swimmers.csv", "\"SwimmerKey\",\"Name\",\"Lastname\",\"Firstname\",\"Nickname\",\"Middle\",\"Initials\","
                         "\"Address\",\"Town\",\"State\",\"Sex\",\"Cbirth\",\"USSID\",\"Zip\",\"RegYear\",\"Birthday\","
                         "\"ClubKey\",\"Phone\",\"Active\",\"RegStatus\"\r\n"
                         "12,\"SMITH, ANN\",\"SMITH\",\"ANN\",,,,,,,\"F\",51390,,,,5/13/1990 0:00:00,3,,True,1\r\n"
                         "17,\"JONES, BOB\",\"JONES\",\"BOB\",,,,,,,\"M\",0,,,,,3,,True,1\r\n"
                         "20,\"Abc Sharks\",\"Abc\",\"Sharks\",,,,,,,,,,,,,3,,True,1\r\n"},
        {"Meets.csv", "\"MeetKey\",\"MeetName\",\"MeetDate\",\"EndDate\",\"Location\",\"MeetTypeKey\",\"CourseKey\"\r\n"
                      "4,\"Spring Open\",2003-05-21,,\"Lexington, KY\",1,1\r\n"},
        {"Events.csv", "\"EventKey\",\"StrokeKey\",\"Distance\",\"CourseKey\",\"SwimmerKey\",\"MeetKey\",\"ClubKey\","
                       "\"SwimTime\",\"Attached\",\"Age\",\"SwimType\",\"SplitEventKey\",\"LegalSwim\",\"EventNumber\","
                       "\"Heat\",\"Lane\"\r\n"
                       // The splits first: the file's order does not matter.
                       "102,1,50,1,12,4,3,50.1,True,,2,101,,,,\r\n"
                       "101,1,100,1,12,4,3,105.32,True,13,2,0,True,,,\r\n"
                       "103,6,200,1,20,4,3,150.00,True,,2,0,,,,\r\n"
                       "104,1,50,1,17,4,3,35.00,True,,2,103,,,,\r\n"},
        {"Relay.csv", "\"RelayKey\",\"EventKey\",\"KidKey\",\"LegNumber\"\r\n"
                      "1,103,17,1.00\r\n"
                      "2,103,12,2.00\r\n"},
        {"MeetType.csv", "\"MeetTypeKey\",\"MeetTypeName\"\r\n1,\"Local\"\r\n6,\"Masters\"\r\n"},
    };
}

class HistoryImportTest : public ::testing::Test {
protected:
    // Each test starts from an empty schema plus the unattached club, the state a database is in
    // just after it is made.
    HistoryImportTest() {
        db.createDB((dir / "new").string());
        db::Schema::createAll(db);
        people::Clubs(db).ensureUnattached(); // as "create" makes a new database
    }

    // Writes each file into its own subfolder of the temporary folder, so two folders in one test
    // do not mix, and returns that subfolder's path.
    std::string folder(const Files& files, const std::string& name = "history") {
        const auto path = dir / name;
        std::filesystem::create_directories(path);
        for (const auto& [file, text] : files)
            wavelog::test::writeFile(path / file, text);
        return path.string();
    }
    std::string dump() { return dump(db); }
    // Every table is listed in schema order, its rows sorted by the first column and each value
    // turned to text and ended by "|". Two databases are equal when these strings are, whatever
    // order the files gave the rows in.
    static std::string dump(db::dBase& d) {
        std::string all;
        for (const auto& table : db::Schema::tableOrder()) {
            const db::RecordSet rows = d.openRecord("SELECT * FROM " + table + " ORDER BY 1");
            all += table + ":";
            for (std::size_t r = 0; r < rows.count(); ++r)
                for (const auto& v : rows.row(r))
                    all += db::asText(v) + "|";
            all += "\n";
        }
        return all;
    }
    // Returns the first value of the query's first row as text.
    std::string text(const std::string& sql) { return db::asText(db.scalar(sql)); }

    wavelog::test::TempDir dir;
    db::dBase db;
};

TEST_F(HistoryImportTest, BothExportFormatsBringInTheSameDistrictWithItsKeys) {
    const HistoryReport report = HistoryImport::run(db, folder(mdbExportFolder()));
    EXPECT_TRUE(report.refused.empty());
    EXPECT_EQ(report.swims, 1);
    EXPECT_EQ(report.relaySwims, 1);
    EXPECT_EQ(report.splits, 1);
    EXPECT_EQ(report.leadOffs, 1);
    EXPECT_EQ(text("SELECT ClubName FROM Clubs WHERE ClubKey = 3"), "Abc \"Sharks\", Inc");
    EXPECT_EQ(text("SELECT Birthday FROM Swimmers WHERE SwimmerKey = 12"), "1990-05-13");
    EXPECT_EQ(text("SELECT Birthday IS NULL FROM Swimmers WHERE SwimmerKey = 17"), "1");
    EXPECT_EQ(text("SELECT MeetDate FROM Meets WHERE MeetKey = 4"), "2003-05-21");
    EXPECT_EQ(text("SELECT SwimTime FROM Events WHERE EventKey = 101"), "105.32");
    EXPECT_EQ(text("SELECT count(*) FROM Relay WHERE EventKey = 103"), "2");
    // The schema's own meet types stay in place. The file's Local (key 1) is already there, and
    // only Masters (key 6) is added, as the report line below states.
    EXPECT_EQ(text("SELECT group_concat(MeetTypeName, '/') FROM MeetType"),
              "Local/High School/YMCA/Regional/Out of District/Masters");
    const auto lines = report.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "MeetType: 1 of 2 rows brought in (1 there already)"), lines.end());
    // The unattached club is there again, after the history's keys.
    EXPECT_EQ(text("SELECT ClubKey FROM Clubs WHERE ClubCode = 'UN'"), "8");
    // New rows go on after the history's keys.
    db.execute("INSERT INTO Swimmers (Lastname) VALUES ('NEW')");
    // The highest swimmer key in the history is 20, so the next new row gets 21; the row is
    // deleted again so that it does not change the dump.
    EXPECT_EQ(db.lastInsertKey(), 21);
    db.execute("DELETE FROM Swimmers WHERE Lastname = 'NEW'");
    const std::string fromMdbExport = dump();

    db::dBase other;
    other.createDB((dir / "other").string());
    db::Schema::createAll(other);
    // The second database is prepared as the fixture prepares the first one, so the two dumps can
    // be compared.
    people::Clubs(other).ensureUnattached();
    const HistoryReport access = HistoryImport::run(other, folder(accessFolder(), "access"));
    EXPECT_TRUE(access.refused.empty());
    EXPECT_EQ(dump(other), fromMdbExport);
}

TEST_F(HistoryImportTest, BrokenRowsAreRefusedWithTableKeyAndReasonAndTheRestComesIn) {
    Files files = mdbExportFolder();
    // With Relay.csv gone, the report should show that table with no file, and the other tables
    // still come in.
    files.erase("Relay.csv"); // a missing file
    // TOOLONG has seven letters, one more than ClubCode may hold.
    files["Clubs.csv"] += "8,\"TOOLONG\",\"Seven letters\",,,,,,,,\n";
    // Row 30's birthday has month 13; row 31 stops after three fields; the second row with key 12
    // is refused, and the first one, SMITH, is kept.
    files["Swimmers.csv"] += "30,\"BAD, DATE\",\"BAD\",\"DATE\",,,,,,,\"F\",0,,,,\"13/45/03 00:00:00\",3,,1,1\n"
                             "31,\"SHORT, ROW\",\"SHORT\"\n"
                             "12,\"AGAIN, KEY\",\"AGAIN\",\"KEY\",,,,,,,,,,,,,3,,1,1\n";
    // Row 106 is a split of row 105. It is refused because 105 is refused, even though 106 is well
    // formed itself.
    files["Events.csv"] += "105,1,100,1,999,4,3,60.00,1,12,2,0,1,,,\n" // names no swimmer
                           "106,1,50,1,12,4,3,30.00,1,,2,105,,,,\n"    // split of a refused swim
                           "107,1,100,1,12,9,3,61.00,1,12,2,0,1,,,\n"; // names no meet
    const HistoryReport report = HistoryImport::run(db, folder(files));
    // Keyed by table and key, so each refused row has one entry and the lookups below need no
    // search.
    std::map<std::string, std::string> refused; // "table key" -> reason
    for (const RefusedRow& r : report.refused)
        refused[r.table + " " + r.key] = r.reason;
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Clubs 8", "value too long for ClubCode"}, {"Swimmers 30", "a date that is no date in Birthday"},
        {"Swimmers 31", "the row has 3 fields"},    {"Swimmers 12", "a key that an earlier row has"},
        {"Events 105", "a swim naming no swimmer"}, {"Events 106", "a split or lead-off of swim 105"},
        {"Events 107", "a swim naming no meet"},
    };
    EXPECT_EQ(refused.size(), expected.size());
    for (const auto& [row, reason] : expected) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(refused.count(row));
        // Only the start of each reason is compared, so a reason may carry more detail after it.
        EXPECT_EQ(refused[row].substr(0, reason.size()), reason);
    }
    // What survives: clubs ABC, XYZ and UN; swimmers 12, 17 and 20; events 101 to 104.
    EXPECT_EQ(text("SELECT count(*) FROM Clubs"), "3"); // ABC, XYZ and UN
    EXPECT_EQ(text("SELECT count(*) FROM Swimmers"), "3");
    EXPECT_EQ(text("SELECT count(*) FROM Events"), "4");
    EXPECT_EQ(text("SELECT Lastname FROM Swimmers WHERE SwimmerKey = 12"), "SMITH");
    const auto relay =
        std::find_if(report.tables.begin(), report.tables.end(), [](const auto& t) { return t.table == "Relay"; });
    ASSERT_NE(relay, report.tables.end());
    EXPECT_FALSE(relay->fileFound);
    const auto lines = report.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Relay: no file Relay.csv, nothing brought in"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Refused: 7 rows"), lines.end());
    // With a limit of 2, the seven refused-row lines become two lines plus one "and 5 more" line:
    // three lines in place of seven, four fewer in all.
    const auto shortened = report.lines(2);
    EXPECT_EQ(shortened.back(), "  and 5 more; wavelog-cli import-history lists every one");
    EXPECT_EQ(shortened.size(), lines.size() - 4);
}

TEST_F(HistoryImportTest, ADatabaseInUseOrAFileWithoutItsKeyChangesNothing) {
    const std::string good = folder(mdbExportFolder());
    HistoryImport::run(db, good);
    const std::string before = dump();
    // A second run into the same database is refused once the database holds the history.
    EXPECT_THROW(HistoryImport::run(db, good), ImportError); // no longer empty

    db::dBase fresh;
    fresh.createDB((dir / "fresh").string());
    db::Schema::createAll(fresh);
    Files noKey = mdbExportFolder();
    // Meets.csv without its MeetKey column makes the whole run fail. The clubs and swimmers read
    // before it are rolled back with the rest.
    noKey["Meets.csv"] = "MeetName,MeetDate\n\"Spring Open\",\"05/21/03 00:00:00\"\n";
    EXPECT_THROW(HistoryImport::run(fresh, folder(noKey, "nokey")), ImportError);
    EXPECT_EQ(db::asInt(fresh.scalar("SELECT count(*) FROM Swimmers")), 0); // the clubs read first are gone too
    EXPECT_EQ(db::asInt(fresh.scalar("SELECT count(*) FROM Clubs")), 0);
    // A folder that does not exist is refused the same way; the first database is unchanged
    // throughout.
    EXPECT_THROW(HistoryImport::run(fresh, (dir / "no-such-folder").string()), ImportError);
    EXPECT_EQ(dump(), before);
}

TEST(HistoryValue, DatesNumbersAndFlagsAsTheExportsWriteThem) {
    // Two-digit years 03 and 99 become 2003 and 1999. 02/29/01 is refused because 2001 is not a
    // leap year, "5/21" because it has no year, and "2003-5-21x" because of the text after the
    // date.
    const std::vector<std::pair<std::string, std::string>> dates = {
        {"05/21/03 00:00:00", "2003-05-21"},
        {"12/31/99 00:00:00", "1999-12-31"},
        {"5/21/2003 0:00:00", "2003-05-21"},
        {"5/21/2003", "2003-05-21"},
        {"2003-05-21", "2003-05-21"},
        {"2003-05-21 00:00:00", "2003-05-21"},
        {"1/2/2004 12:00:00 AM", "2004-01-02"},
        {"02/29/01 00:00:00", ""},
        {"13/45/03", ""},
        {"yesterday", ""},
        {"5/21", ""},
        {"2003-5-21x", ""},
    };
    for (const auto& [text, iso] : dates) {
        SCOPED_TRACE(text);
        const auto d = HistoryValue::date(text);
        EXPECT_EQ(d ? d->iso() : "", iso);
    }
    // A whole number may be written with zeros after the point, as Access writes it, but not with
    // any other fraction.
    EXPECT_EQ(HistoryValue::whole("12.00"), 12);
    EXPECT_EQ(HistoryValue::whole("12.5"), std::nullopt);
    EXPECT_EQ(HistoryValue::whole("x"), std::nullopt);
    EXPECT_EQ(HistoryValue::real("105.32"), 105.32);
    // Only a decimal point is read, so "1,05" is no number.
    EXPECT_EQ(HistoryValue::real("1,05"), std::nullopt);
    // Access stores True as -1, so -1 counts as yes alongside 1 and the words.
    for (const char* yes : {"1", "-1", "True", "TRUE", "Yes"})
        EXPECT_EQ(HistoryValue::flag(yes), true) << yes;
    for (const char* no : {"0", "False", "No"})
        EXPECT_EQ(HistoryValue::flag(no), false) << no;
    EXPECT_EQ(HistoryValue::flag("maybe"), std::nullopt);
}

TEST(CsvFile, QuotesLineBreaksAndNullsAsBothToolsWriteThem) {
    // The file starts with a UTF-8 byte order mark, which must not become part of the first column
    // name; line ends are mixed CR LF and LF.
    const CsvTable t = CsvFile::parse("\xEF\xBB\xBF"
                                      "A,\"B\",C\r\n"
                                      "1,\"x, \"\"y\"\"\",\r\n"
                                      "2,\"two\nlines\",\"\"\n"
                                      "\n"
                                      "3,caf\xE9,z");
    EXPECT_EQ(t.header, (std::vector<std::string>{"A", "B", "C"}));
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0].fields[1], "x, \"y\"");
    // An unquoted empty field is NULL (nullopt), while a quoted empty field is empty text.
    EXPECT_EQ(t.rows[0].fields[2], std::nullopt); // empty: NULL
    EXPECT_EQ(t.rows[1].fields[1], "two\nlines");
    EXPECT_EQ(t.rows[1].fields[2], std::string()); // quoted empty: empty text
    EXPECT_EQ(t.rows[2].line, 6);
    // The Windows-1252 byte 0xE9 comes back as its UTF-8 form, the two bytes C3 A9.
    EXPECT_EQ(t.rows[2].fields[1], "caf\xC3\xA9"); // Windows-1252 text read as such
    // The column lookup ignores case: "c" finds column C at index 2.
    EXPECT_EQ(t.column("c"), 2);
}

// Stand-ins for mdb-tables and mdb-export that list and print the tables of a folder, so that the
// run of the two programs (argument lists, output into a temporary folder) is tried without
// mdbtools on the machine.
TEST_F(HistoryImportTest, AnAccessFileIsExportedByMdbtoolsIntoAFolderThatIsRemovedAfterwards) {
    const std::string tables = folder(mdbExportFolder(), "tables");
    const auto bin = dir / "bin";
    std::filesystem::create_directories(bin);
    // This mdb-tables exits with status 2 unless its first argument is -1. It lists a system table
    // and leaves out MeetType, so only the tables it names are exported.
    wavelog::test::writeFile(bin / "mdb-tables",
                             "#!/bin/sh\n[ \"$1\" = -1 ] || exit 2\n"
                             "printf 'MSysObjects\\nClubs\\nSwimmers\\nMeets\\nEvents\\nRelay\\n'\n");
    // This mdb-export prints the CSV named by its second argument, so the table name must come
    // second.
    wavelog::test::writeFile(bin / "mdb-export", "#!/bin/sh\ncat \"" + tables + "/$2.csv\"\n");
    for (const char* program : {"mdb-tables", "mdb-export"})
        std::filesystem::permissions(bin / program, std::filesystem::perms::owner_all);
    // The blank in the file name only works if the file name is passed to the programs as an
    // argument of its own.
    const auto file = dir / "Swim data.mdb"; // a blank in the name: no shell in between
    wavelog::test::writeFile(file, "an Access file");
    const auto scratch = dir / "tmp"; // the temporary folder goes here, where nothing else runs
    std::filesystem::create_directories(scratch);
    const std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
    const std::string savedTmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    setenv("PATH", (bin.string() + ":" + saved).c_str(), 1);
    setenv("TMPDIR", scratch.c_str(), 1);
    const HistoryReport report = HistoryImport::runFrom(db, file.string());
    setenv("PATH", saved.c_str(), 1);
    if (savedTmp.empty())
        unsetenv("TMPDIR");
    else
        setenv("TMPDIR", savedTmp.c_str(), 1);
    EXPECT_TRUE(report.refused.empty());
    EXPECT_EQ(report.swims, 1);
    EXPECT_EQ(text("SELECT count(*) FROM Relay"), "2");
    // rfind with a start of 0 checks whether the name begins with the prefix, so no folder named
    // wavelog-history-… may be left in the temporary folder.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        EXPECT_EQ(entry.path().filename().string().rfind("wavelog-history-", 0), std::string::npos) << entry.path();
}

TEST(MdbExport, AnAccessFileWithoutMdbtoolsSaysHowToGetThem) {
    wavelog::test::TempDir dir;
    const auto file = dir / "old.mdb";
    wavelog::test::writeFile(file, "not really");
    // A regular file counts as an Access file whatever it holds; a folder does not.
    EXPECT_TRUE(MdbExport::isAccessFile(file.string()));
    EXPECT_FALSE(MdbExport::isAccessFile(dir.path().string()));
    const char* path = std::getenv("PATH");
    const std::string saved = path ? path : "";
    // With PATH holding only the test folder, neither mdbtools program can be found.
    setenv("PATH", dir.path().c_str(), 1); // no mdbtools there
    try {
        MdbExport::exportTables(file.string());
        ADD_FAILURE() << "no error";
    } catch (const ImportError& e) {
        // The error tells the user how to install mdbtools.
        EXPECT_NE(std::string(e.what()).find("apt-get install mdbtools"), std::string::npos);
    }
    setenv("PATH", saved.c_str(), 1);
}

} // namespace
} // namespace wavelog::import::history::test
