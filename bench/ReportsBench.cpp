// Speed of the reports on a district of 100,000 swimmers and 2,000,000 swims (BenchDistrict.h):
// rankings of every kind with and without planner statistics, the top-times web pages of a
// 100-event meet, and the zone entry of that meet.
#include "BenchDistrict.h"
#include "SdifBenchData.h"
#include "db/Codes.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "import/ImportInteraction.h"
#include "import/SDIFile.h"
#include "meetfile/Meet.h"
#include "printing/TextPrinter.h"
#include "printing/TopTimeLists.h"
#include "reports/FastestTimes.h"
#include "reports/RankingQuery.h"
#include "reports/TopTimesPages.h"
#include "reports/ZoneEntry.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

using namespace wavelog;
using reports::RankingQuery;
namespace fs = std::filesystem;

using bench::benchFolder;
using bench::district;
using bench::meetFile;

struct RankingCase {
    const char* name;
    RankingQuery query;
};

// Each ranking on the file as users have it (no planner statistics) and after ANALYZE: the first
// argument says which, the second picks the case.
const RankingCase rankingCases[] = {
    // A common age group: its places are settled after a few hundred swims.
    {"girls 11-12 100 free", {db::StrokeKey::Free, 100, "F", 11, 12, db::CourseKey::YDS}},
    // The largest field: every age of the most swum event.
    {"senior 50 free", {db::StrokeKey::Free, 50, "F", 0, 100, db::CourseKey::YDS}},
    // Few swimmers qualify (the oldest of the main cohort at the last meets): the event's swims
    // are read to the end without filling the places.
    {"girls 22-23 100 free", {db::StrokeKey::Free, 100, "F", 22, 23, db::CourseKey::YDS}},
    {"girls 23 100 free", {db::StrokeKey::Free, 100, "F", 23, 23, db::CourseKey::YDS}},
    // An age reached at half the meets by many swimmers: the search by meets gives up soon and the
    // event is read fastest first.
    {"girls 17-18 100 free", {db::StrokeKey::Free, 100, "F", 17, 18, db::CourseKey::YDS}},
    // An age group nobody reaches.
    {"girls 0 100 free", {db::StrokeKey::Free, 100, "F", 0, 0, db::CourseKey::YDS}},
    // A few hundred swimmers born within the birthdays that can be of age (the older cohort).
    {"girls 25-27 100 free", {db::StrokeKey::Free, 100, "F", 25, 27, db::CourseKey::YDS}},
    {"girls 0-8 50 back", {db::StrokeKey::Back, 50, "F", 0, 8, db::CourseKey::LCM}},
    // Relays, every leg row of the event.
    {"relay girls 11-12 200 free", {db::StrokeKey::FreeRelay, 200, "F", 11, 12, db::CourseKey::YDS}},
    {"relay senior 200 medley", {db::StrokeKey::MedleyRelay, 200, "M", 0, 100, db::CourseKey::YDS}},
};

void BM_Ranking(benchmark::State& state) {
    auto& db = district(state.range(0) ? bench::Statistics::Analysed : bench::Statistics::None);
    const auto& c = rankingCases[state.range(1)];
    reports::FastestTimes ranking(db);
    std::size_t listed = 0;
    for (auto _ : state)
        listed = ranking.Find(c.query).count();
    static const char* const searches[] = {"event in time order", "from the swimmers", "meet by meet"};
    state.SetLabel(std::string(c.name) + (state.range(0) ? ", analysed" : ", no statistics") +
                   (db::stroke::isRelay(c.query.strokeKey)
                        ? ""
                        : std::string(", ") + searches[static_cast<int>(ranking.lastSearch())]));
    state.counters["listed"] = static_cast<double>(listed);
}
BENCHMARK(BM_Ranking)
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(0, std::size(rankingCases) - 1, 1)})
    ->Unit(benchmark::kMillisecond);

// The web pages of a meet file's events, written from the given district.
void webPages(benchmark::State& state, db::dBase& db, const fs::path& meetPath) {
    meetfile::Meet meet;
    meet.setDB(db);
    meet.readMeet(meetPath.string());
    const fs::path out = benchFolder() / "pages";
    fs::create_directories(out);
    for (auto _ : state) {
        reports::FastestTimes ranking(db);
        reports::TopTimesPages pages(ranking, meet);
        pages.makePages(out, out, db::Date{2024, 3, 5});
    }
    state.counters["events"] = meet.numEvents();
}

// The zone entry file of a meet file's events, five swimmers deep, from the given district.
void zoneEntry(benchmark::State& state, db::dBase& db, const fs::path& meetPath) {
    meetfile::Meet meet;
    meet.setDB(db);
    meet.readMeet(meetPath.string());
    for (auto _ : state) {
        reports::ZoneEntry zone(db, meet);
        benchmark::DoNotOptimize(zone.make_zone_file(5, benchFolder() / "zoneswim.txt", nullptr));
    }
    state.counters["events"] = meet.numEvents();
}

void BM_WebPagesHundredEvents(benchmark::State& state) {
    webPages(state, district(), meetFile());
}
BENCHMARK(BM_WebPagesHundredEvents)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ZoneEntryHundredEvents(benchmark::State& state) {
    zoneEntry(state, district(), meetFile());
}
BENCHMARK(BM_ZoneEntryHundredEvents)->Unit(benchmark::kMillisecond)->Iterations(3);

// The district with a real-shaped meet of 2025 imported into it: the championship file of
// SdifBenchData.h (20,000 swims with splits, relays with their legs and lead-offs, 50 clubs), its
// clubs and swimmers added, three in four of them then given a birthday of 2008-2018 (as most real
// files give one; the rest stay without). Kept without planner statistics, as a user's file is
// before the program makes them. Its zone meet is of 2025 too, so that the young age groups find
// few swimmers born within their birthdays: the shape that took 16 s of CPU on a file without
// statistics when the search from those swimmers walked the whole event for each of them.
db::dBase& importedDistrict() {
    static db::dBase db;
    if (db.opened())
        return db;
    const fs::path file = benchFolder() / "district-imported-v2.mdb";
    if (!fs::exists(file)) {
        district(); // generated when missing
        const fs::path building = benchFolder() / "district-imported.tmp";
        fs::copy_file(benchFolder() / "district.mdb", building, fs::copy_options::overwrite_existing);
        db.openDB(building.string());
        const auto sdif = bench::writeFile(bench::scaled(20000) / bench::kD0PerSwimmer * bench::kD0PerSwimmer);
        import::ImportOptions options;
        options.meetName = "Bench Championship";
        options.location = "Lexington, KY";
        options.lsc = "KV";
        options.addClubs = true;
        options.addUnmatched = true;
        struct Committing : import::ImportInteraction {
            bool confirmCommit() override { return true; }
        } interaction;
        db::Transaction transaction(db);
        const auto before = db::asInt(db.scalar("SELECT max(SwimmerKey) FROM Swimmers"));
        import::SDIFile().Import(db, sdif.string(), options, interaction);
        // Most of a real file's swimmers come with birthdays, years after the district's own.
        db.execute("UPDATE Swimmers SET Birthday = date('2008-01-01', '+' || (SwimmerKey * 7 % 4000) || ' days')"
                   " WHERE SwimmerKey > ?1 AND SwimmerKey % 4 <> 0",
                   before);
        transaction.commit();
        fs::remove(sdif);
        db.executeScript("DROP TABLE IF EXISTS sqlite_stat1");
        db.CloseDB();
        fs::rename(building, file);
    }
    db.openDB(file.string());
    return db;
}

void BM_ZoneEntryWithAnImportedMeet(benchmark::State& state) {
    zoneEntry(state, importedDistrict(), meetFile("20250401"));
}
BENCHMARK(BM_ZoneEntryWithAnImportedMeet)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WebPagesWithAnImportedMeet(benchmark::State& state) {
    webPages(state, importedDistrict(), meetFile());
}
BENCHMARK(BM_WebPagesWithAnImportedMeet)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Print events" of the 100-event meet on the text printer: the rankings and the printed lists'
// own look-ups, without Qt's painting.
void BM_PrintedListsWithAnImportedMeet(benchmark::State& state) {
    auto& db = importedDistrict();
    meetfile::Meet meet;
    meet.setDB(db);
    meet.readMeet(meetFile().string());
    for (auto _ : state) {
        reports::FastestTimes ranking(db);
        ranking.setCourseKey(meet.getCourseKey());
        printing::TextPrinter printer;
        printing::TopTimeLists(printer).printEvents(ranking, meet, benchFolder() / "topkeys.txt");
    }
    fs::remove(benchFolder() / "topkeys.txt");
    state.counters["events"] = meet.numEvents();
}
BENCHMARK(BM_PrintedListsWithAnImportedMeet)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
