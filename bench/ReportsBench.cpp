// Speed of the reports on a district of 100,000 swimmers and 2,000,000 swims: one ranking (an age
// group and the whole senior field), the top-times web pages of a 100-event meet, and the zone
// entry of that meet. The database is generated once into the temporary folder and reused.
#include "BenchDistrict.h"
#include "db/Codes.h"
#include "db/dBase.h"
#include "import/Meet.h"
#include "reports/FastestTimes.h"
#include "reports/TopTimesPages.h"
#include "reports/ZoneEntry.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

using namespace wavelog;
namespace fs = std::filesystem;

using bench::benchFolder;
using bench::district;
using bench::meetFile;

void BM_RankingAgeGroup(benchmark::State& state) {
    auto& db = district();
    reports::FastestTimes ranking(db);
    for (auto _ : state) {
        auto rows = ranking.rankIndividual({db::StrokeKey::Free, 100, "F", 11, 12, db::CourseKey::YDS});
        benchmark::DoNotOptimize(rows.count());
    }
}
BENCHMARK(BM_RankingAgeGroup)->Unit(benchmark::kMillisecond);

// The largest field: every age of the most swum event.
void BM_RankingSeniorFiftyFree(benchmark::State& state) {
    auto& db = district();
    reports::FastestTimes ranking(db);
    for (auto _ : state) {
        auto rows = ranking.rankIndividual({db::StrokeKey::Free, 50, "F", 0, 100, db::CourseKey::YDS});
        benchmark::DoNotOptimize(rows.count());
    }
}
BENCHMARK(BM_RankingSeniorFiftyFree)->Unit(benchmark::kMillisecond);

// Few swimmers qualify (the oldest of the district, or nobody at all for a lone age like "12"),
// so the search cannot stop after the first places.
void BM_RankingSparseAgeGroup(benchmark::State& state) {
    auto& db = district();
    reports::FastestTimes ranking(db);
    const int minAge = static_cast<int>(state.range(0)), maxAge = static_cast<int>(state.range(1));
    std::size_t listed = 0;
    for (auto _ : state) {
        auto rows = ranking.rankIndividual({db::StrokeKey::Free, 100, "F", minAge, maxAge, db::CourseKey::YDS});
        listed = rows.count();
    }
    state.counters["listed"] = static_cast<double>(listed);
}
BENCHMARK(BM_RankingSparseAgeGroup)->Args({22, 23})->Args({0, 0})->Args({0, 8})->Unit(benchmark::kMillisecond);

void BM_WebPagesHundredEvents(benchmark::State& state) {
    auto& db = district();
    import::Meet meet;
    meet.setDB(db);
    meet.readMeet(meetFile().string());
    const fs::path out = benchFolder() / "pages";
    fs::create_directories(out);
    for (auto _ : state) {
        reports::FastestTimes ranking(db);
        reports::TopTimesPages pages(ranking, meet);
        pages.makePages(out, out, db::Date{2024, 3, 5});
    }
    state.counters["events"] = meet.numEvents();
}
BENCHMARK(BM_WebPagesHundredEvents)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ZoneEntryHundredEvents(benchmark::State& state) {
    auto& db = district();
    import::Meet meet;
    meet.setDB(db);
    meet.readMeet(meetFile().string());
    for (auto _ : state) {
        reports::ZoneEntry zone(db, meet);
        benchmark::DoNotOptimize(zone.make_zone_file(5, benchFolder() / "zoneswim.txt", nullptr));
    }
    state.counters["events"] = meet.numEvents();
}
BENCHMARK(BM_ZoneEntryHundredEvents)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
