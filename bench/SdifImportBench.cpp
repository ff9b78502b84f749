// Speed and memory of the SDIF import: a generated championship file (D0 records with D3 IDs,
// splits over one or two G0 records, relays with their legs) imported into a district of 100,000
// swimmers and 1,000,000 swims that holds every swimmer of the file. Each run rolls its import back,
// so every run starts alike. The file is read as a stream: peak memory (max_rss_kb) should not grow
// with the file's size; compare the two sizes in separate processes (--benchmark_filter=/5000 and
// /20000), since the peak of one process covers every run before it.
#include "BenchScale.h"
#include "SdifBenchData.h"
#include "db/Events.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "import/ImportInteraction.h"
#include "import/SDIFile.h"
#include "import/SdifLayout.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace wavelog;
using namespace wavelog::bench;

class Silent : public import::ImportInteraction {
public:
    bool confirmCommit() override { return false; }
};

void BM_SdifImport(benchmark::State& state) {
    // A whole number of swimmers of four swims each.
    const int d0Count = scaled(static_cast<int>(state.range(0))) / kD0PerSwimmer * kD0PerSwimmer;
    db::dBase& db = sdifDistrict();
    const auto file = writeFile(d0Count);
    import::ImportOptions options;
    options.meetName = "Bench Championship";
    options.location = "Lexington, KY";
    options.lsc = "KV";
    Silent interaction;
    long swims = 0;
    for (auto _ : state) {
        db::Transaction t(db);
        import::SDIFile sdif;
        const auto summary = sdif.Import(db, file.string(), options, interaction);
        swims = summary.individualSwims;
        if (summary.individualSwims != d0Count || summary.swimmersAddedUnmatched != 0)
            state.SkipWithError("the generated swimmers were not all found");
        state.counters["splits"] = static_cast<double>(summary.splits);
        state.counters["relay_legs"] = static_cast<double>(summary.relayLegs);
        state.counters["lead_offs"] = static_cast<double>(summary.leadOffs);
        t.rollback();
    }
    state.SetItemsProcessed(state.iterations() * d0Count);
    state.counters["swims"] = static_cast<double>(swims);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_kb"] = static_cast<double>(usage.ru_maxrss);
    std::filesystem::remove(file);
}

BENCHMARK(BM_SdifImport)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The resident memory the process gained at its peak since resetPeak, in kB; -1 where Linux cannot
// say (no /proc, or a kernel without the reset).
class PeakGrowth {
public:
    void resetPeak() {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
        clear.flush();
        m_ok = static_cast<bool>(clear);
        m_startKb = statusKb("VmRSS:");
    }
    long growthKb() const {
        const long peak = statusKb("VmHWM:");
        return m_ok && peak >= 0 && m_startKb >= 0 ? peak - m_startKb : -1;
    }

private:
    static long statusKb(const std::string& field) {
        std::ifstream status("/proc/self/status");
        std::string word;
        while (status >> word)
            if (word == field) {
                long kb = -1;
                status >> kb;
                return kb;
            }
        return -1;
    }
    long m_startKb = -1;
    bool m_ok = false;
};

// The same file into a district that knows its clubs but none of its swimmers, without "add
// unmatched": every swimmer's records wait for the matching, whose Close adds the swimmers and
// stores them. import_peak_growth_kb is the memory the import itself took at its peak (the
// process's peak reset just before it): it should not grow with the file beyond what the database's
// page cache holds and a few hundred bytes for each swimmer the matching lists.
void BM_SdifImportUnmatched(benchmark::State& state) {
    const int d0Count = scaled(static_cast<int>(state.range(0))) / kD0PerSwimmer * kD0PerSwimmer;
    const auto base = std::filesystem::temp_directory_path() / ("wavelog-sdif-unmatched-" + std::to_string(getpid()));
    db::dBase db;
    db.createDB(base.string());
    db::Schema::createAll(db);
    for (int c = 0; c < kClubs; ++c)
        db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES (?1, ?2)", clubCode(c), "Club " + std::to_string(c));
    const auto file = writeFile(d0Count);
    import::ImportOptions options;
    options.meetName = "Bench Championship";
    options.lsc = "KV";
    Silent interaction;
    PeakGrowth peak;
    long growth = 0;
    for (auto _ : state) {
        db::Transaction t(db);
        peak.resetPeak();
        const auto summary = import::SDIFile().Import(db, file.string(), options, interaction);
        growth = std::max(growth, peak.growthKb());
        if (summary.individualSwims != d0Count || summary.swimmersAddedUnmatched != d0Count / kD0PerSwimmer)
            state.SkipWithError("the generated swimmers were not all stored at Close");
        t.rollback();
    }
    state.SetItemsProcessed(state.iterations() * d0Count);
    state.counters["import_peak_growth_kb"] = static_cast<double>(growth);
    db.CloseDB();
    std::filesystem::remove(file);
    std::filesystem::remove(base.string() + ".mdb");
}

BENCHMARK(BM_SdifImportUnmatched)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

namespace {

// The part of the import that is the database's: appending as many Events rows as the 20,000-D0
// file stores (swims, splits, relays, lead-offs), through the same store, with nothing read.
void BM_SdifImportRowsOnly(benchmark::State& state) {
    db::dBase& db = sdifDistrict();
    const int rows = scaled(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        db::Transaction t(db);
        db::Events events(db);
        for (int i = 0; i < rows; ++i) {
            db::SwimRow row;
            row.strokeKey = 1;
            row.distance = 100;
            row.courseKey = 1;
            row.swimmerKey = i % kSwimmers + 1;
            row.meetKey = 1;
            row.clubKey = i % kClubs + 1;
            row.swimTime = 60.0 + i % 100;
            row.age = 12;
            events.add(row);
        }
        t.rollback();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

BENCHMARK(BM_SdifImportRowsOnly)->Arg(40500)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
