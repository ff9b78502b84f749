// Speed of the meet-file import: a generated meet of 2,000 athletes in 40 clubs with 5 entries each
// (prelim and finals times, 4 prelim and 4 finals splits per entry), imported into a district that
// holds every athlete, with splits on. Each run rolls its import back, so every run starts alike.
#include "db/Schema.h"
#include "db/dBase.h"
#include "import/ImportInteraction.h"
#include "import/ImportRun.h"
#include "import/Meet5Data.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace wavelog;

constexpr int kAthletes = 2000;
constexpr int kEntriesEach = 5;
constexpr int kClubs = 40;

// Writes v as a 16-bit two's-complement value, low byte first: 300 gives 0x2C then 0x01, and -1
// gives 0xFF, 0xFF.
void put16(std::string& b, std::size_t at, int v) {
    const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
    b[at] = static_cast<char>(u & 0xff);
    b[at + 1] = static_cast<char>(u >> 8);
}
// Copies the float's bit pattern and writes it low byte first, four bytes at `at`.
void putF(std::string& b, std::size_t at, float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (std::size_t i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>((bits >> (8 * i)) & 0xff);
}
// Writes exactly `width` bytes: the text padded with spaces, or cut off at `width` if it is
// longer.
void putT(std::string& b, std::size_t at, std::size_t width, const std::string& t) {
    for (std::size_t i = 0; i < width; ++i)
        b[at + i] = i < t.size() ? t[i] : ' ';
}
void save(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Takes one part per decimal digit of i, lowest digit first, for four digits: 123 gives SI, REN,
// MO, KA, so "SIRENMOKA".
std::string lastName(int i) {
    static const char* parts[] = {"KA", "MO", "REN", "SI", "TOR", "BEL", "AN", "DU", "LI", "VAS"};
    std::string name;
    for (int k = 0; k < 4; ++k, i /= 10)
        name += parts[i % 10];
    return name;
}
// Spreads athletes over the codes C100 to C139 by i modulo 40, so athlete 45 is in C105.
std::string club(int i) {
    return "C" + std::to_string(100 + i % kClubs);
}

struct Meet {
    Meet() {
        // The process id keeps two runs on one machine from sharing a folder.
        folder = std::filesystem::temp_directory_path() / ("wavelog-meet-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        db.createDB((folder / "district").string());
        db::Schema::createAll(db);
        for (int c = 0; c < kClubs; ++c)
            db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES (?1, ?2)", club(c), "Club " + club(c));

        // Events: 50, 100, 200, 400 free and 200 IM.
        std::string mt4 = "Kelp 4.0\r\nBench Meet\r\nBench Pool\r\n20010512\r\nYDS\r\nSessions: 0\r\n";
        const int distances[] = {50, 100, 200, 400, 200};
        const char* strokes[] = {"Free", "Free", "Free", "Free", "IM"};
        // Event numbers run 1 to 5 in the order of the two arrays above; each entry's event number
        // at offset 0 refers to these.
        for (int e = 0; e < 5; ++e)
            mt4 += std::to_string(e + 1) + "\r\nF\r\n0\r\n99\r\n" + std::to_string(distances[e]) + "\r\n" + strokes[e] +
                   "\r\n0\r\n0\r\n1\r\n\r\n";
        save(folder / "BENCH.mt4", mt4);

        std::string athletes, extensions, entries, splits;
        // Each athlete is written to the meet files and also inserted into Swimmers under the same
        // names and club, so the district already holds every athlete the import reads.
        for (int a = 0; a < kAthletes; ++a) {
            // Bytes that no put call covers stay zero.
            std::string r(76, '\0');
            const std::string first = "F" + std::to_string(a);
            putT(r, 0, 20, first);
            putT(r, 20, 30, lastName(a));
            putT(r, 54, 2, "F");
            putF(r, 56, 19900101.0f);
            putT(r, 60, 4, "");
            putT(r, 64, 6, club(a));
            putT(r, 70, 4, "KV");
            // The athlete's first entry number: athlete 2 starts at entry 11, and its entries are
            // 11 to 15.
            put16(r, 74, a * kEntriesEach + 1);
            athletes += r;
            extensions += std::string(34, ' ');
            db.execute("INSERT INTO Swimmers (Lastname, Firstname, Name, ClubKey, Sex, Birthday) VALUES (?1, ?2, ?3, "
                       "(SELECT ClubKey FROM Clubs WHERE ClubCode = ?4), 'F', '1990-01-01')",
                       lastName(a), first, lastName(a) + ", " + first, club(a));
            for (int e = 0; e < kEntriesEach; ++e) {
                const int number = a * kEntriesEach + e + 1;
                // With a = 7 and e = 2: prelim 100 + 20 + 0.7 = 120.7, finals 120.2.
                const float prelim = 100.0f + static_cast<float>(e) * 10 + static_cast<float>(a % 50) / 10;
                const float finals = prelim - 0.5f;
                std::string en(51, '\0');
                put16(en, 0, e + 1);
                putF(en, 6, prelim);
                putF(en, 14, finals);
                // The 1-based index of this entry's first split record, taken before its eight
                // splits are appended: entry n starts at split (n - 1) * 8 + 1.
                put16(en, 32, static_cast<int>(splits.size() / 8) + 1);
                en[38] = 1;
                // Chains the athlete's entries: each links to the next number, and the fifth has
                // 0.
                put16(en, 49, e + 1 < kEntriesEach ? number + 1 : 0);
                entries += en;
                // Splits 1 to 4 are kind 2 and build up to the prelim time; splits 5 to 8 are kind
                // 3 and build up to the finals time. For 120.7 the first four are 30.175, 60.35,
                // 90.525 and 120.7.
                for (int s = 1; s <= 8; ++s) {
                    const int kind = s <= 4 ? 2 : 3;
                    const float last = kind == 2 ? prelim : finals;
                    const int step = (s - 1) % 4 + 1;
                    std::string sp(8, '\0');
                    putF(sp, 0, step == 4 ? last : last * static_cast<float>(step) / 4);
                    put16(sp, 4, kind);
                    // Links each split to the next record's 1-based index, that is its own index
                    // plus one; the eighth split of an entry has 0.
                    put16(sp, 6, s < 8 ? static_cast<int>(splits.size() / 8) + 2 : 0);
                    splits += sp;
                }
            }
        }
        save(folder / "BENCswmr.rc5", athletes);
        save(folder / "BENCextn.rc5", extensions);
        save(folder / "BENCentr.rc5", entries);
        save(folder / "BENCsplt.rc5", splits);
        // The relay file is written empty.
        save(folder / "BENCrela.rc5", "");
    }
    // The database is closed before its folder is removed; the error_code keeps a failed removal
    // from throwing out of the destructor.
    ~Meet() {
        db.CloseDB();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::filesystem::path folder;
    db::dBase db;
};

struct RollBack : import::ImportInteraction {
    bool confirmCommit() override { return false; }
};

void BM_MeetImport(benchmark::State& state) {
    // Static, so the files and the district are built once per process on the first call, outside
    // the timed loop, and removed at exit.
    static Meet meet;
    RollBack interaction;
    // Holds the count from the last iteration; it is checked after the loop against 2,000 × 5 =
    // 10,000.
    long stored = 0;
    for (auto _ : state) {
        import::ImportRun::run(meet.db, interaction, [&] {
            import::Meet5Data data(meet.db);
        data.setMeetname("Bench Meet");
        data.setLocation("Bench Pool");
        data.setDate(db::Date{2001, 5, 12});
        data.setCourse("YDS");
        data.setSplits(true);
        data.setLSC("KV");
        const auto summary = data.Import((meet.folder / "BENCH.mt4").string(), false, interaction);
        stored = summary.individualSwims;
        // Keeps the split count in use so the summary is not optimised away.
        benchmark::DoNotOptimize(summary.splits);
    });
}
// Only the final iteration's count is checked.
if (stored != kAthletes * kEntriesEach)
    state.SkipWithError("not every entry was stored");
state.SetItemsProcessed(state.iterations() * kAthletes * kEntriesEach);
// kIsRate divides the 10,000 entries per iteration by the elapsed time.
state.counters["entries/s"] =
    benchmark::Counter(static_cast<double>(state.iterations()) * kAthletes * kEntriesEach, benchmark::Counter::kIsRate);
} // namespace
// Iterations repeat until at least two seconds have been measured.
BENCHMARK(BM_MeetImport)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
