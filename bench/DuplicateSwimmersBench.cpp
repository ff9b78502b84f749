// Speed of the duplicate-swimmer jobs on the reports district (100,000 swimmers, 2,000,000 swims):
// finding the likely pairs as it is (none planted) and with 2,000 planted copies, and merging (and
// taking back) a swimmer row with 500 swims. The planted district is a copy of the reports district,
// made anew in each run, so the other benchmarks keep their file as it is. Copies that swam a meet of
// their original are two people and not listed, so the planted run lists somewhat fewer than 2,000.
#include "BenchDistrict.h"
#include "BenchScale.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "people/DuplicateFinder.h"
#include "people/MergeRecord.h"
#include "people/SwimmerMerge.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace wavelog;
namespace fs = std::filesystem;

// Every 40th swimmer of the district, so at most a fortieth of them in a smoke run.
const int kPlanted = bench::scaled(2000, 20);

db::Key addSwimmer(db::dBase& db, const std::string& last, const std::string& first, const db::Value& birthday,
                   const db::Value& sex, int regStatus) {
    db.execute("INSERT INTO Swimmers (Lastname, Firstname, Name, Sex, Birthday, ClubKey, RegStatus) VALUES (?1, ?2, "
               "?3, ?4, ?5, 1, ?6)",
               last, first, last + ", " + first, sex, birthday, regStatus);
    return db.lastInsertKey();
}

void addSwims(db::dBase& db, db::Key swimmer, int firstMeet, int count) {
    auto insert = db.prepare("INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, ClubKey, "
                             "SwimTime, SplitEventKey) VALUES (1, 100, 1, ?1, ?2, 1, 65.5, 0)");
    for (int i = 0; i < count; ++i) {
        insert.bindValues(swimmer, firstMeet + i);
        insert.run();
        insert.reset();
    }
}

// The copy with planted duplicates: every 40th swimmer has an unmatched copy of the same names and
// birthday with 10 swims of its own; and one swimmer pair for the merge, 20 and 500 swims.
struct Planted {
    db::dBase db;
    db::Key kept = 0;
    db::Key other = 0;

    Planted() {
        const fs::path file = bench::benchFolder() / "duplicates.mdb";
        fs::remove(file);
        bench::district().backupTo(file.string());
        db.openDB(file.string());
        db::Transaction transaction(db);
        for (int i = 1; i <= kPlanted; ++i) {
            auto row =
                db.openRecord("SELECT Lastname, Firstname, Birthday, Sex FROM Swimmers WHERE SwimmerKey = ?1", i * 40);
            const db::Key copy =
                addSwimmer(db, row.text("Lastname"), row.text("Firstname"), row.value("Birthday"), row.value("Sex"), 3);
            addSwims(db, copy, 1 + i % 1000, 10);
        }
        kept = addSwimmer(db, "MERGEBENCH", "KEPT", db::Value{}, db::Value{}, 1);
        addSwims(db, kept, 600, 20);
        other = addSwimmer(db, "MERGEBENCH", "OTHER", std::string("2005-05-05"), std::string("F"), 3);
        addSwims(db, other, 1, 500);
        transaction.commit();
        db.executeScript("PRAGMA optimize");
    }
};

Planted& planted() {
    static Planted district;
    return district;
}

void BM_FindDuplicatesDistrict(benchmark::State& state) {
    auto& db = bench::district();
    std::size_t pairs = 0;
    for (auto _ : state)
        pairs = people::DuplicateFinder(db).find().size();
    state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_FindDuplicatesDistrict)->Unit(benchmark::kMillisecond);

void BM_FindDuplicatesPlanted(benchmark::State& state) {
    auto& db = planted().db;
    std::size_t pairs = 0;
    for (auto _ : state)
        pairs = people::DuplicateFinder(db).find().size();
    state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_FindDuplicatesPlanted)->Unit(benchmark::kMillisecond);

// Each merge is taken back (untimed) before the next, so every round merges the same 500 swims.
void BM_MergeFiveHundredSwims(benchmark::State& state) {
    auto& district = planted();
    for (auto _ : state) {
        const db::Key merge = people::SwimmerMerge(district.db).merge(district.kept, district.other);
        state.PauseTiming();
        people::MergeRecord::undo(district.db, merge);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MergeFiveHundredSwims)->Unit(benchmark::kMillisecond);

void BM_UndoMergeFiveHundredSwims(benchmark::State& state) {
    auto& district = planted();
    for (auto _ : state) {
        state.PauseTiming();
        const db::Key merge = people::SwimmerMerge(district.db).merge(district.kept, district.other);
        state.ResumeTiming();
        people::MergeRecord::undo(district.db, merge);
    }
}
BENCHMARK(BM_UndoMergeFiveHundredSwims)->Unit(benchmark::kMillisecond);

} // namespace
