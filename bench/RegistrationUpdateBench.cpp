// Speed of the registration update: 50,000 athletes in 500 clubs, read from dBase-III files, into an
// empty district (every swimmer added) and into a district that has them all (every one overwritten).
#include "BenchScale.h"
#include "db/Schema.h"
#include "db/dBase.h"
#include "people/RegistrationUpdate.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>
#include <shapefil.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using wavelog::bench::scaled;

using namespace wavelog;

// Every check below compares against this same scaled count.
const int kAthletes = scaled(50000);
constexpr int kClubs = 500;

struct Field {
    const char* name;
    char type;
    int width;
};

// Writes rows × fields cells in row order through shapelib. The callback receives the row and the
// field index in the order of `fields`. Throws if the file cannot be created.
void writeTable(const std::filesystem::path& file, const std::vector<Field>& fields, int rows,
                const std::function<std::string(int row, int field)>& value) {
    DBFHandle dbf = DBFCreate(file.string().c_str());
    if (!dbf)
        throw std::runtime_error("cannot create " + file.string());
    for (const auto& f : fields)
        DBFAddNativeFieldType(dbf, f.name, f.type, f.width, 0);
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
            std::string text = value(r, i);
            // Pads with spaces or cuts each value to its field width, so "C7" goes into the 6-wide
            // CODE field as "C7" followed by four spaces.
            text.resize(static_cast<std::size_t>(fields[static_cast<std::size_t>(i)].width), ' ');
            DBFWriteAttributeDirectly(dbf, r, i, text.data());
        }
    DBFClose(dbf);
}

// Athlete r belongs to club r modulo 500, the same codes Club3.dbf lists, so at 50,000 athletes
// each club has 100.
std::string clubCode(int n) {
    return "C" + std::to_string(n % kClubs);
}

// A temporary folder removed, with everything in it, when the benchmarks end.
struct TemporaryFolder {
    std::filesystem::path path;
    // The error_code keeps removal failures from throwing during static destruction at exit.
    ~TemporaryFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The registration folder, written once for all runs.
const std::filesystem::path& registrationFolder() {
    // The lambda runs once, on the first call from either benchmark. The static object's
    // destructor deletes the folder when the program ends.
    static const TemporaryFolder folder{[] {
        const auto dir = std::filesystem::temp_directory_path() / ("wavelog-regbench-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        writeTable(dir / "Club3.dbf", {{"CODE", 'C', 6}, {"NAME", 'C', 30}, {"CITY", 'C', 20}}, kClubs,
                   [](int r, int f) { return f == 0   ? clubCode(r)
                                             : f == 1 ? "CLUB " + std::to_string(r)
                                                      : "TOWN"; });
        // The switch below picks values by position in this list, so reordering fields means
        // reordering its cases.
        const std::vector<Field> athlete = {
            {"USSID", 'C', 16}, {"L_NAME", 'C', 20}, {"F_NAME", 'C', 15}, {"MI", 'C', 1},    {"CBIRTH", 'C', 6},
            {"BIRTH", 'D', 8},  {"ADL1", 'C', 30},   {"CITY", 'C', 20},   {"STATE", 'C', 2}, {"ZIP1", 'C', 10},
            {"SEX", 'C', 1},    {"PHONE", 'C', 15},  {"REGYEAR", 'C', 4}, {"CLUB", 'C', 6}};
        writeTable(dir / "athlete3.dbf", athlete, kAthletes, [](int r, int f) -> std::string {
            switch (f) {
            case 0:
                // Gives each row a different ID: row 5 gets "0704900005ABCD".
                return "0704" + std::to_string(900000 + r) + "ABCD";
            case 1:
                // Four consecutive rows share a last name: rows 0 to 3 are LAST0. First names
                // repeat every 97 rows.
                return "LAST" + std::to_string(r / 4);
            case 2:
                return "FIRST" + std::to_string(r % 97);
            case 3:
                return "Q";
            case 4:
                return "070490";
            case 5:
                return "19900704";
            case 6:
                return std::to_string(r) + " MAIN STREET";
            case 7:
                return "SPRINGFIELD";
            case 8:
                return "KY";
            case 9:
                return "40000";
            case 10:
                // Odd rows are M and even rows are F.
                return r % 2 ? "M" : "F";
            case 11:
                return "555-0100";
            case 12:
                return "2001";
            default:
                return clubCode(r);
            }
        });
        return dir;
    }()};
    return folder.path;
}

// Builds a new district at `base` and loads the clubs from the registration folder. Both
// benchmarks call this before updateSwimmers.
void freshDistrict(db::dBase& db, const std::filesystem::path& base) {
    db.createDB(base.string());
    db::Schema::createAll(db);
    people::RegistrationUpdate(db).updateClubs(registrationFolder().string());
}

void BM_RegistrationUpdateIntoEmptyDistrict(benchmark::State& state) {
    const auto folder = registrationFolder().string();
    // The district lies inside the registration folder, so it is removed with it.
    const auto base = registrationFolder() / "district";
    for (auto _ : state) {
        // Only updateSwimmers is timed; creating the district and loading its clubs are paused
        // out.
        state.PauseTiming();
        db::dBase db;
        freshDistrict(db, base);
        state.ResumeTiming();
        const auto counts = people::RegistrationUpdate(db).updateSwimmers(folder, "athlete3");
        if (counts.added != kAthletes)
            state.SkipWithError("not every athlete was added");
    }
    state.SetItemsProcessed(state.iterations() * kAthletes);
}

void BM_RegistrationUpdateOverwritingEveryone(benchmark::State& state) {
    const auto folder = registrationFolder().string();
    db::dBase db;
    // A separate base from the empty-district benchmark. It is stocked once, untimed, by the
    // update below.
    freshDistrict(db, registrationFolder() / "stocked");
    people::RegistrationUpdate(db).updateSwimmers(folder, "athlete3");
    for (auto _ : state) {
        // Each iteration reads the same file again into a district that already holds everyone, so
        // every athlete should count as updated.
        const auto counts = people::RegistrationUpdate(db).updateSwimmers(folder, "athlete3");
        if (counts.updated != kAthletes)
            state.SkipWithError("not every athlete was matched");
    }
    state.SetItemsProcessed(state.iterations() * kAthletes);
}

// Fixed at three iterations each.
BENCHMARK(BM_RegistrationUpdateIntoEmptyDistrict)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RegistrationUpdateOverwritingEveryone)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
