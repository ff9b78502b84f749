/*
 * Copies a folder of CSV table exports into an empty database inside one transaction, keeping
 * every row's keys. run checks the folder and refuses a database that already holds history. It
 * then loads the tables in historyTables() order through one TableLoader. CsvReader streams each
 * file, the header is matched to the schema's columns by name, and each row is converted, checked
 * and inserted with one prepared statement. The loader fills a map of inserted keys per table that
 * later tables are checked against, so a swim or relay leg is stored only when the rows it names
 * came in before it. Refused rows, per-table counts and notes gather in the HistoryReport, which
 * ends with a count of the kinds of Events rows.
 */
#include "import/history/HistoryImport.h"

#include "db/DbError.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/Value.h"
#include "db/dBase.h"
#include "import/ImportError.h"
#include "import/history/CsvTable.h"
#include "import/history/HistoryTables.h"
#include "import/history/HistoryValue.h"
#include "import/history/MdbExport.h"
#include "people/Clubs.h"
#include "text/Excerpt.h"
#include "text/TextCase.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <unordered_set>

namespace wavelog::import::history {

namespace {

using Kind = db::Schema::ColumnKind;

// The row's keys that name rows of other tables, and the table that must hold them.
struct Reference {
    const char* column;
    const char* table;
    const char* reason;
};

// Only Events and Relay rows name rows of other tables; every other table gets an empty list, so
// store makes no reference check for it.
std::vector<Reference> referencesOf(const std::string& table) {
    if (table == "Events")
        return {{"SwimmerKey", "Swimmers", "a swim naming no swimmer"}, {"MeetKey", "Meets", "a swim naming no meet"}};
    if (table == "Relay")
        return {{"EventKey", "Events", "a relay leg naming no relay swim"},
                {"KidKey", "Swimmers", "a relay leg naming no swimmer"}};
    return {};
}

// Finds "Swimmers.csv" in the folder without regard to the case of its name.
std::optional<std::filesystem::path> fileOf(const std::filesystem::path& folder, const std::string& table) {
    // An unreadable folder sets ec and leaves the loop empty, so the table counts as having no
    // file rather than throwing.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (text::equalsNoCase(entry.path().filename().string(), table + ".csv"))
            return entry.path();
    return std::nullopt;
}

// Loads one table file at a time. m_keys belongs to run and outlives the loader; per table it
// holds the keys of the rows actually inserted.
class TableLoader {
public:
    TableLoader(db::dBase& db, HistoryReport& report, std::map<std::string, std::unordered_set<std::int64_t>>& keys)
        : m_db(db), m_report(report), m_keys(keys) {}

    void load(const std::string& table, const std::filesystem::path& path);

private:
    // A schema column together with its position in the file's header.
    struct Mapped {
        db::Schema::ColumnInfo info;
        int field = -1;
    };

    // What one table's rows go in by: its columns as the file has them and the insert statement.
    struct Inserter {
        std::string table;
        std::size_t headerSize = 0;
        std::vector<Mapped> mapped;
        // Built once per file and reused for every row of it.
        db::Statement insert;
    };

    // Turns one field into the value its column stores. On failure it returns nullopt and sets
    // why, which store reads to refuse the row; a null field gives a null value for every kind.
    std::optional<db::Value> convert(const Mapped& m, const std::optional<std::string>& field, std::string& why) const;
    // Checks one row and stores it, or refuses it with its reason.
    void store(Inserter& into, const CsvRow& row, HistoryReport::TableCount& count);
    void refuse(const std::string& table, const std::string& key, long line, const std::string& reason) {
        m_report.refused.push_back({table, key, line, reason});
    }

    db::dBase& m_db;
    HistoryReport& m_report;
    std::map<std::string, std::unordered_set<std::int64_t>>& m_keys;
};

std::optional<db::Value> TableLoader::convert(const Mapped& m, const std::optional<std::string>& field,
                                              std::string& why) const {
    if (!field)
        return db::Value{};
    const std::string& v = *field;
    switch (m.info.kind) {
    case Kind::Text:
        // Length is counted in characters, not bytes, so a UTF-8 name with accents is measured as
        // it reads.
        if (static_cast<int>(text::charCount(v)) > m.info.size) {
            why = "value too long for " + m.info.name + " (" + std::to_string(text::charCount(v)) +
                  " characters, at most " + std::to_string(m.info.size) + "): " + text::excerpt(v);
            return std::nullopt;
        }
        return db::Value{v};
    case Kind::Date:
        // A blank date is stored as null rather than refused.
        if (text::trimBlanks(v).empty())
            return db::Value{};
        if (const auto d = HistoryValue::date(v))
            return db::Value{d->iso()};
        why = "a date that is no date in " + m.info.name + ": " + text::excerpt(v);
        return std::nullopt;
    case Kind::Single:
        if (const auto r = HistoryValue::real(v))
            return db::Value{std::round(*r * 100.0) / 100.0};
        why = "not a number in " + m.info.name + ": " + text::excerpt(v);
        return std::nullopt;
    case Kind::Boolean:
        if (const auto b = HistoryValue::flag(v))
            return db::Value{static_cast<std::int64_t>(*b ? 1 : 0)};
        why = "not yes or no in " + m.info.name + ": " + text::excerpt(v);
        return std::nullopt;
    case Kind::Key:
    case Kind::Long:
    case Kind::Integer:
        if (const auto n = HistoryValue::whole(v)) {
            // Integer columns take -32768 to 32767, Key and Long columns the 32-bit range. A value
            // outside that range, or one with a fraction, falls through to the refusal.
            const std::int64_t limit = m.info.kind == Kind::Integer ? 32767 : 2147483647;
            if (*n <= limit && *n >= -limit - 1)
                return db::Value{*n};
        }
        why = "not a whole number in range in " + m.info.name + ": " + text::excerpt(v);
        return std::nullopt;
    }
    return db::Value{};
}

// Maps the header to the schema, builds the insert, then streams the rows through store; open
// throws ImportError when the file cannot be read.
void TableLoader::load(const std::string& table, const std::filesystem::path& path) {
    HistoryReport::TableCount& count = m_report.tables.emplace_back();
    count.table = table;
    count.fileFound = true;
    const auto open = [&path](std::ifstream& in) {
        in.open(path, std::ios::binary);
        if (!in)
            throw ImportError(path.string(), 0, "cannot be read");
    };
    std::ifstream in;
    open(in);
    CsvReader reader(in);
    const std::vector<std::string> header = reader.header();
    const std::string fileName = path.filename().string();

    std::vector<Mapped> mapped;
    // A file may lack any column but a Key column; a missing one is left out of the insert.
    for (const auto& info : db::Schema::columns(table)) {
        const int field = reader.column(info.name);
        if (field >= 0)
            mapped.push_back({info, field});
        else if (info.kind == Kind::Key)
            throw ImportError(path.string(), 1, "the header names no " + info.name + " column");
    }
    // Header names that match no schema column are reported in notes, and their fields are
    // ignored.
    for (const auto& name : header) {
        bool known = false;
        for (const auto& m : mapped)
            known = known || text::equalsNoCase(m.info.name, text::trimBlanks(name));
        if (!known)
            m_report.notes.push_back(fileName + ": column " + name + " is no column of " + table + ", passed over");
    }

    // For columns A and B this builds "INSERT INTO T (A, B) VALUES (?1, ?2)". The parameters
    // follow the order of mapped, which is the order store builds its values in.
    std::string sql = "INSERT INTO " + table + " (";
    std::string params;
    for (std::size_t i = 0; i < mapped.size(); ++i) {
        sql += (i ? ", " : "") + mapped[i].info.name;
        params += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    Inserter inserter{table, header.size(), mapped, m_db.prepare(sql + ") VALUES (" + params + ")")};

    // Splits and lead-offs come after every whole swim, so that each finds the swim it belongs to
    // whatever the order of the file: Events is read twice, whole swims first. The file is read
    // row by row, never whole: a district's history holds millions of swims.
    const int split = table == "Events" ? reader.column("SplitEventKey") : -1;
    // A row is a split when its SplitEventKey field exists, is not null and reads as a whole
    // number above 0; an unreadable or zero value makes it a whole swim.
    const auto isSplit = [split](const CsvRow& row) {
        return split >= 0 && split < static_cast<int>(row.fields.size()) &&
               row.fields[static_cast<std::size_t>(split)] &&
               HistoryValue::whole(*row.fields[static_cast<std::size_t>(split)]).value_or(0) > 0;
    };
    CsvRow row;
    while (reader.next(row))
        if (!isSplit(row))
            store(inserter, row, count);
    if (split < 0)
        return;
    std::ifstream again;
    open(again);
    // A second reader over a fresh stream starts again at the header, while the mapping and notes
    // of the first pass still apply.
    CsvReader second(again);
    while (second.next(row))
        if (isSplit(row))
            store(inserter, row, count);
}

// Each row reaches store once, in exactly one of the two Events passes, so read counts every row
// once.
void TableLoader::store(Inserter& into, const CsvRow& row, HistoryReport::TableCount& count) {
    const std::string& table = into.table;
    ++count.read;
    // The first mapped column is taken as the row's key. Its raw text is kept for the report even
    // when the row is refused before conversion.
    const int keyField = into.mapped.front().field;
    const std::string keyText = keyField < static_cast<int>(row.fields.size())
                                    ? row.fields[static_cast<std::size_t>(keyField)].value_or("")
                                    : std::string();
    // A row with more or fewer fields than the header is refused whole, for example 9 fields
    // against a 10-column header.
    if (row.fields.size() != into.headerSize) {
        refuse(table, keyText, row.line,
               "the row has " + std::to_string(row.fields.size()) + " fields, the header " +
                   std::to_string(into.headerSize));
        return;
    }
    std::vector<db::Value> values;
    std::string why;
    for (const Mapped& m : into.mapped) {
        auto value = convert(m, row.fields[static_cast<std::size_t>(m.field)], why);
        // Conversion stops at the first bad field, so why holds only that field's reason.
        if (!value)
            break;
        values.push_back(std::move(*value));
    }
    if (!why.empty()) {
        refuse(table, keyText, row.line, why);
        return;
    }
    std::unordered_set<std::int64_t>& keys = m_keys[table];
    const auto* key = std::get_if<std::int64_t>(&values.front());
    // A null key, which holds no int64, or a key of 0 or below is refused.
    if (!key || *key <= 0) {
        refuse(table, keyText, row.line, "no key");
        return;
    }
    // The meet types every database is made with keep their rows; the ones the district added come in.
    if (table == "MeetType" && db::asInt(m_db.scalar("SELECT count(*) FROM MeetType WHERE MeetTypeKey = ?1", *key))) {
        ++count.alreadyThere;
        return;
    }
    // keys holds only rows inserted in this run, so a refused row's key is still free for a later
    // row.
    if (keys.count(*key)) {
        refuse(table, keyText, row.line, "a key that an earlier row has");
        return;
    }
    // Reads an int column of this row by name, giving 0 when the column is unmapped or null. Since
    // 0 is never in keys, such a reference refuses the row; a SwimmerKey of 12 that is not among
    // the Swimmers keys gives "a swim naming no swimmer (SwimmerKey 12)".
    const auto valueOf = [&](const std::string& column) -> std::int64_t {
        for (std::size_t i = 0; i < into.mapped.size(); ++i)
            if (text::equalsNoCase(into.mapped[i].info.name, column))
                if (const auto* n = std::get_if<std::int64_t>(&values[i]))
                    return *n;
        return 0;
    };
    std::string orphan;
    // Only the first failing reference is reported.
    for (const Reference& r : referencesOf(table))
        if (orphan.empty() && !m_keys[r.table].count(valueOf(r.column)))
            orphan = std::string(r.reason) + " (" + r.column + " " + std::to_string(valueOf(r.column)) + ")";
    const std::int64_t parent = table == "Events" ? valueOf("SplitEventKey") : 0;
    // Whole swims are stored in the first pass, so a split finds its swim wherever it stands in
    // the file. It is refused only when that swim was refused or absent.
    if (orphan.empty() && parent > 0 && !keys.count(parent))
        orphan = "a split or lead-off of swim " + std::to_string(parent) + ", which did not come in";
    if (!orphan.empty()) {
        refuse(table, keyText, row.line, orphan);
        return;
    }
    // A database error refuses only this row, and the import goes on in the same transaction.
    try {
        into.insert.reset();
        into.insert.bindAll(values);
        into.insert.run();
    } catch (const db::DbError& e) {
        refuse(table, keyText, row.line, e.what());
        return;
    }
    // The key joins keys only after the insert succeeded.
    keys.insert(*key);
    ++count.broughtIn;
}

// Throws when any of four history tables has rows or a club other than UN exists, so the keys
// taken from the files meet no rows already there.
void requireEmpty(db::dBase& db) {
    for (const char* table : {"Swimmers", "Meets", "Events", "Relay"})
        if (db::asInt(db.scalar(std::string("SELECT count(*) FROM ") + table)) > 0)
            throw ImportError(db.getPath(), 0,
                              std::string("the history comes only into a new, empty database; this one has ") + table +
                                  " already (create one with File > Create or wavelog-cli create)");
    if (db::asInt(db.scalar("SELECT count(*) FROM Clubs WHERE ClubCode <> 'UN'")) > 0)
        throw ImportError(db.getPath(), 0,
                          "the history comes only into a new, empty database; this one has clubs already");
}

void countEventKinds(db::dBase& db, HistoryReport& report) {
    const auto count = [&](const char* where) {
        return static_cast<long>(db::asInt(db.scalar(std::string("SELECT count(*) FROM Events e WHERE ") + where)));
    };
    // Rows with StrokeKey 6 or 7 count as relay swims; coalesce makes a null SplitEventKey or
    // StrokeKey count as 0.
    const char* relay = "StrokeKey IN (6, 7)";
    report.swims = count("coalesce(SplitEventKey, 0) = 0 AND coalesce(StrokeKey, 0) NOT IN (6, 7)");
    report.relaySwims = count((std::string("coalesce(SplitEventKey, 0) = 0 AND ") + relay).c_str());
    report.leadOffs = count("SplitEventKey > 0 AND EXISTS (SELECT 1 FROM Events p WHERE p.EventKey = e.SplitEventKey "
                            "AND p.StrokeKey IN (6, 7))");
    // A lead-off is a split whose parent is a relay swim, and the other splits are the rest: 10
    // rows with SplitEventKey above 0, 3 of them under relay swims, give 3 lead-offs and 7 splits.
    report.splits = count("SplitEventKey > 0") - report.leadOffs;
}

} // namespace

HistoryReport HistoryImport::run(db::dBase& db, const std::string& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        throw ImportError(folder, 0, "is no folder of CSV files");
    // The transaction opens before the emptiness check and commits only at the end, so any throw
    // from here on leaves nothing committed.
    db::Transaction transaction(db);
    requireEmpty(db);
    HistoryReport report;
    std::map<std::string, std::unordered_set<std::int64_t>> keys;
    TableLoader loader(db, report, keys);
    for (const std::string& table : historyTables()) {
        const auto path = fileOf(folder, table);
        if (!path) {
            // A missing file counts zero rows. Its key set stays empty, so later rows that name
            // its rows are refused.
            report.tables.push_back({table, 0, 0, false});
            continue;
        }
        // Only done when a Clubs file is there; without one the seed club stays.
        if (table == "Clubs")
            db.execute("DELETE FROM Clubs"); // the seed club UN gives way to the history's keys
        loader.load(table, *path);
    }
    // Runs after every table, so the unattached club is back even when the history's clubs lack
    // it.
    people::Clubs(db).ensureUnattached();
    countEventKinds(db, report);
    transaction.commit();
    return report;
}

HistoryReport HistoryImport::runFrom(db::dBase& db, const std::string& source) {
    if (!MdbExport::isAccessFile(source))
        return run(db, source);
    const std::filesystem::path folder = MdbExport::exportTables(source);
    // Removes the temporary folder when runFrom leaves, whether run returns or throws; errors in
    // removing are ignored.
    struct Remove {
        std::filesystem::path path;
        ~Remove() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } removeAfter{folder};
    return run(db, folder.string());
}

// maxRefused defaults to the largest size_t, so every refused row is listed. With maxRefused 2 and
// 5 refused rows, two are listed, then "and 3 more".
std::vector<std::string> HistoryReport::lines(std::size_t maxRefused) const {
    std::vector<std::string> out;
    for (const TableCount& t : tables) {
        if (!t.fileFound) {
            out.push_back(t.table + ": no file " + t.table + ".csv, nothing brought in");
            continue;
        }
        out.push_back(t.table + ": " + std::to_string(t.broughtIn) + " of " + std::to_string(t.read) +
                      " rows brought in" +
                      (t.alreadyThere > 0 ? " (" + std::to_string(t.alreadyThere) + " there already)" : ""));
    }
    out.push_back("Events brought in: " + std::to_string(swims) + " swims, " + std::to_string(relaySwims) +
                  " relay swims, " + std::to_string(splits) + " splits, " + std::to_string(leadOffs) + " lead-offs");
    for (const std::string& note : notes)
        out.push_back(note);
    out.push_back("Refused: " + std::to_string(refused.size()) + " rows");
    for (std::size_t i = 0; i < refused.size(); ++i) {
        if (i == maxRefused) {
            out.push_back("  and " + std::to_string(refused.size() - i) +
                          " more; wavelog-cli import-history lists every one");
            break;
        }
        const RefusedRow& r = refused[i];
        // An empty key text shows as "(none)".
        out.push_back("  " + r.table + " key " + (r.key.empty() ? "(none)" : r.key) + " (line " +
                      std::to_string(r.line) + "): " + r.reason);
    }
    return out;
}

} // namespace wavelog::import::history
