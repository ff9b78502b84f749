// The SDIF import against the floor the database sets it: in each run the 20,000-D0 championship
// file is imported into the SDIF district (every swimmer of the file found there), the rows the
// import stored are read back, the import is rolled back, and then exactly those rows (every table,
// the same values and keys) are inserted bare through one prepared statement per table and rolled
// back too. The ratio of the two times, taken in the same run, is what the import costs beyond
// storing its rows (the iteration time covers both and the reading back; the counters give each).
#include "BenchScale.h"
#include "SdifBenchData.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "import/ImportInteraction.h"
#include "import/SDIFile.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace wavelog;
using namespace wavelog::bench;
using Clock = std::chrono::steady_clock;

class Declining : public import::ImportInteraction {
public:
    bool confirmCommit() override { return false; }
};

// The new rows of one table: those past the largest key it held before the import.
struct NewRows {
    std::string table;
    std::vector<std::string> columns;
    std::vector<std::vector<db::Value>> rows;
};

// The file's tables, those a new database builds first and in its order (a row's parents come
// before it), then the others.
std::vector<std::string> tablesOf(db::dBase& db) {
    std::vector<std::string> tables = db::Schema::tableOrder();
    auto rows = db.openRecord("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"
                              " ORDER BY name");
    for (; !rows.eof(); rows.moveNext())
        if (std::find(tables.begin(), tables.end(), rows.text("name")) == tables.end())
            tables.push_back(rows.text("name"));
    return tables;
}

// Table names come from the file's own schema, never from a user.
std::vector<std::pair<std::string, std::int64_t>> lastKeys(db::dBase& db, const std::vector<std::string>& tables) {
    std::vector<std::pair<std::string, std::int64_t>> keys;
    for (const auto& t : tables)
        keys.emplace_back(t, db::asInt(db.scalar("SELECT coalesce(max(rowid), 0) FROM \"" + t + "\"")));
    return keys;
}

std::vector<NewRows> newRows(db::dBase& db, const std::vector<std::pair<std::string, std::int64_t>>& before) {
    std::vector<NewRows> all;
    for (const auto& [table, last] : before) {
        auto rows = db.openRecord("SELECT * FROM \"" + table + "\" WHERE rowid > ?1 ORDER BY rowid", last);
        if (rows.empty())
            continue;
        NewRows added{table, rows.columns(), {}};
        for (std::size_t r = 0; r < rows.count(); ++r)
            added.rows.push_back(rows.row(r));
        all.push_back(std::move(added));
    }
    return all;
}

std::size_t insertBare(db::dBase& db, const std::vector<NewRows>& tables) {
    std::size_t count = 0;
    for (const auto& t : tables) {
        std::string columns, values;
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            columns += (c ? ", \"" : "\"") + t.columns[c] + "\"";
            values += (c ? ", ?" : "?") + std::to_string(c + 1);
        }
        auto insert = db.prepare("INSERT INTO \"" + t.table + "\" (" + columns + ") VALUES (" + values + ")");
        for (const auto& row : t.rows) {
            insert.bindAll(row);
            insert.run();
            insert.reset();
            ++count;
        }
    }
    return count;
}

void BM_SdifImportAgainstBareInsert(benchmark::State& state) {
    const int d0Count = scaled(20000) / kD0PerSwimmer * kD0PerSwimmer;
    db::dBase& db = sdifDistrict();
    const auto file = writeFile(d0Count);
    import::ImportOptions options;
    options.meetName = "Bench Championship";
    options.location = "Lexington, KY";
    options.lsc = "KV";
    Declining interaction;
    const auto tables = tablesOf(db);
    double importSeconds = 0, insertSeconds = 0;
    std::size_t stored = 0;
    for (auto _ : state) {
        const auto before = lastKeys(db, tables);
        std::vector<NewRows> rows;
        auto start = Clock::now();
        {
            db::Transaction t(db);
            const auto summary = import::SDIFile().Import(db, file.string(), options, interaction);
            const double took = std::chrono::duration<double>(Clock::now() - start).count();
            if (summary.individualSwims != d0Count || summary.swimmersAddedUnmatched != 0) {
                state.SkipWithError("the generated swimmers were not all found");
                break;
            }
            importSeconds += took;
            rows = newRows(db, before);
            t.rollback();
        }
        start = Clock::now();
        {
            db::Transaction t(db);
            stored = insertBare(db, rows);
            insertSeconds += std::chrono::duration<double>(Clock::now() - start).count();
            t.rollback();
        }
    }
    std::filesystem::remove(file);
    const double runs = static_cast<double>(state.iterations());
    state.counters["import_ms"] = 1000 * importSeconds / runs;
    state.counters["bare_insert_ms"] = 1000 * insertSeconds / runs;
    state.counters["ratio"] = insertSeconds > 0 ? importSeconds / insertSeconds : 0;
    state.counters["rows"] = static_cast<double>(stored);
}
BENCHMARK(BM_SdifImportAgainstBareInsert)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
