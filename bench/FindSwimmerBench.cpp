// Speed of findSwimmer, the look-up every imported swimmer goes through, on districts of 10,000 and
// 100,000 swimmers in 500 clubs: a mix of swimmers found by USS ID, found by name and club, and not
// found at all.
#include "BenchScale.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "people/Swimmers.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using wavelog::bench::scaled;

using namespace wavelog;

constexpr int kClubs = 500;

struct Import {
    std::string last, first, club, initials, ussId;
    long cbirth = 0;
    bool expectFound = false;
};

// Names built from syllables. The district has a quarter as many last names as swimmers, so a
// last name is shared by four swimmers on average, at every size.
class NameMaker {
public:
    std::string lastName(std::size_t number) {
        std::string name;
        for (int i = 0; i < 4; ++i, number /= std::size(kParts))
            name += kParts[number % std::size(kParts)];
        return name;
    }
    std::string firstName() { return std::string(kParts[pick(std::size(kParts))]) + kParts[pick(std::size(kParts))]; }
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random); }

private:
    static constexpr const char* kParts[] = {"KA", "MO",  "REN", "SI",  "TOR", "BEL", "AN", "DU", "LI",  "VAS",
                                             "NE", "GOR", "PA",  "WIL", "SON", "MAR", "TE", "HO", "RIS", "CY"};
    std::mt19937 m_random{20240601};
};

std::string clubCode(std::size_t i) {
    return "C" + std::to_string(1000 + i);
}

// One generated district in a temporary folder, with the imports to look up; removed at exit.
struct District {
    explicit District(int swimmers) {
        m_folder = std::filesystem::temp_directory_path() /
                   ("wavelog-bench-" + std::to_string(::getpid()) + "-" + std::to_string(swimmers));
        std::filesystem::create_directories(m_folder);
        db = std::make_unique<db::dBase>();
        db->createDB((m_folder / "district").string());
        db::Schema::createAll(*db);
        fill(swimmers);
    }
    ~District() {
        db.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    void fill(int swimmers) {
        NameMaker names;
        std::vector<std::string> lastNames;
        for (std::size_t i = 0; i < static_cast<std::size_t>(swimmers) / 4; ++i)
            lastNames.push_back(names.lastName(i));
        db::Transaction transaction(*db);
        for (std::size_t c = 0; c < kClubs; ++c)
            db->execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES (?1, ?2)", clubCode(c), "CLUB " + clubCode(c));
        for (int i = 0; i < swimmers; ++i) {
            const std::size_t club = names.pick(kClubs);
            const std::string last = lastNames[names.pick(lastNames.size())];
            const std::string first = names.firstName();
            // Every other swimmer is registered with a USS ID; the rest were added by earlier imports.
            const bool registered = i % 2 == 0;
            const std::string ussId = registered ? "ID" + std::to_string(100000000 + i) : std::string();
            db->execute("INSERT INTO Swimmers (Name, Lastname, Firstname, ClubKey, USSID, Cbirth) "
                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                        (last + ", " + first).substr(0, 30), last, first, static_cast<int>(club + 1),
                        registered ? std::optional<std::string>(ussId) : std::nullopt, 10190 + i % 1000);
            if (i % 7 == 0 && imports.size() < 3000) {
                if (registered) // the import's names need not agree with the stored ones
                    imports.push_back({"OTHER", "NAME", clubCode(names.pick(kClubs)), "", ussId, 0, true});
                else
                    imports.push_back({last, first, clubCode(club), "", "", 0, true});
                imports.push_back({"NEWNAME" + std::to_string(i), first, clubCode(club), "", "", 0, false});
            }
        }
        transaction.commit();
    }

    std::unique_ptr<db::dBase> db;
    std::vector<Import> imports;

private:
    std::filesystem::path m_folder;
};

District& district(int swimmers) {
    static std::map<int, std::unique_ptr<District>> built;
    auto& slot = built[swimmers];
    if (!slot)
        slot = std::make_unique<District>(swimmers);
    return *slot;
}

void findSwimmers(benchmark::State& state, bool inTransaction) {
    District& d = district(scaled(static_cast<int>(state.range(0))));
    std::optional<db::Transaction> import;
    if (inTransaction)
        import.emplace(*d.db);
    people::Swimmers swimmers(*d.db);
    std::size_t next = 0;
    std::int64_t found = 0, wrong = 0;
    for (auto _ : state) {
        const Import& i = d.imports[next];
        next = (next + 1) % d.imports.size();
        std::string initials = i.initials;
        bool isFound = false;
        auto rows = swimmers.findSwimmer(i.last, i.first, i.club, initials, i.cbirth, i.ussId, isFound);
        benchmark::DoNotOptimize(rows);
        found += isFound;
        wrong += isFound != i.expectFound;
    }
    if (wrong > 0)
        state.SkipWithError("a look-up gave an unexpected answer");
    state.SetItemsProcessed(state.iterations());
    state.counters["lookups_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["found_share"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

// As the importers call it: inside the one transaction that every import runs in.
void BM_FindSwimmerInImport(benchmark::State& state) {
    findSwimmers(state, true);
}
// On its own, each query a read transaction of its own.
void BM_FindSwimmerAlone(benchmark::State& state) {
    findSwimmers(state, false);
}

BENCHMARK(BM_FindSwimmerInImport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindSwimmerAlone)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
