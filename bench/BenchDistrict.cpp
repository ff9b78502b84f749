#include "BenchDistrict.h"

#include "BenchScale.h"
#include "db/Codes.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/times.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace wavelog::bench {
namespace {

namespace fs = std::filesystem;

const int kSwimmers = scaled(100000);
constexpr int kSwimsPerSwimmer = 20;
const int kClubs = scaled(200);
// Not cut in a smoke run: other benchmarks name meets by their keys up to 1,000.
constexpr int kMeets = 1200;

struct SwumEvent {
    db::Key stroke;
    int distance;
    double baseSeconds; // a fast 12-year-old's time
    int weight;
};

// Short events are swum far more often than long ones.
constexpr std::array<SwumEvent, 17> kEvents = {{
    {1, 50, 28, 12},
    {1, 100, 62, 10},
    {1, 200, 135, 7},
    {1, 500, 360, 4},
    {1, 1000, 750, 1},
    {1, 1650, 1250, 1},
    {2, 50, 33, 7},
    {2, 100, 70, 7},
    {2, 200, 150, 3},
    {3, 50, 37, 7},
    {3, 100, 80, 7},
    {3, 200, 170, 3},
    {4, 50, 31, 7},
    {4, 100, 68, 6},
    {4, 200, 150, 2},
    {5, 200, 152, 5},
    {5, 400, 320, 2},
}};

// Swimmers born in 1985, 15 years before the first meet: the only ones who reach 24 to 28, a few
// hundred of each sex, so that such an age group starts its search from them.
const int kOlderCohort = scaled(600, 10);
// Relays per meet: free and medley relays of the clubs, four legs each from the club's swimmers.
const int kRelaysPerMeet = scaled(10, 1);

fs::path databaseFile(Statistics statistics) {
    return benchFolder() / (statistics == Statistics::None ? "district.mdb" : "district-analysed.mdb");
}
fs::path doneMarker() {
    return benchFolder() / "district-v3.complete";
}

double packed(double seconds) {
    const int minutes = static_cast<int>(seconds / 60);
    return db::packTime(minutes, seconds - minutes * 60);
}

// Relay swims under each club's relay team swimmer, with four legs from the club's swimmers who
// swam by then (of either sex, so that a ranking drops some legs, as mixed relays do).
void addRelays(db::dBase& db, const std::vector<db::Date>& meetDates, std::mt19937& random) {
    std::vector<db::Key> teams;
    for (int c = 1; c <= kClubs; ++c) {
        db.execute("INSERT INTO Swimmers (Firstname, Lastname, Name, Sex, ClubKey, Initials) VALUES ('', ?1, ?1, 'M', "
                   "?2, 'REL')",
                   "Club number " + std::to_string(c - 1), c);
        teams.push_back(db.lastInsertKey());
    }
    auto insertRelay = db.prepare("INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, ClubKey, "
                                  "SwimTime, SplitEventKey) VALUES (?1, 200, ?2, ?3, ?4, ?5, ?6, 0)");
    auto insertLeg = db.prepare("INSERT INTO Relay (EventKey, KidKey, LegNumber) VALUES (?1, ?2, ?3)");
    std::uniform_real_distribution<double> unit(0, 1);
    for (std::size_t m = 0; m < meetDates.size(); ++m) {
        const auto course = static_cast<db::Key>(
            db::asInt(db.scalar("SELECT CourseKey FROM Meets WHERE MeetKey = ?1", static_cast<db::Key>(m + 1))));
        for (int r = 0; r < kRelaysPerMeet; ++r) {
            const int club = static_cast<int>(unit(random) * kClubs); // swimmers s with s % kClubs == club - 1
            const db::Key stroke = r % 2 ? db::StrokeKey::MedleyRelay : db::StrokeKey::FreeRelay;
            insertRelay.bindValues(stroke, course, teams[static_cast<std::size_t>(club)], static_cast<db::Key>(m + 1),
                                   1 + club, packed(110 * (1.0 + unit(random) * 0.5)));
            insertRelay.run();
            insertRelay.reset();
            const db::Key relay = db.lastInsertKey();
            for (int leg = 1; leg <= 4; ++leg) {
                const int n = static_cast<int>(unit(random) * (kSwimmers / kClubs));
                insertLeg.bindValues(relay, static_cast<db::Key>(n * kClubs + (club + kClubs - 1) % kClubs + 1), leg);
                insertLeg.run();
                insertLeg.reset();
            }
        }
    }
}

void generate() {
    fs::create_directories(benchFolder());
    fs::remove(doneMarker());
    db::dBase db;
    db.createDB((benchFolder() / "district").string());
    db::Schema::createAll(db);
    // A throw-away file: no need to wait for the disk while filling it.
    sqlite3_exec(db.handle(), "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY", nullptr, nullptr, nullptr);
    std::mt19937 random(4711);
    std::uniform_real_distribution<double> unit(0, 1);

    db::Transaction transaction(db);
    for (int c = 0; c < kClubs; ++c)
        db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES (?1, ?2)", "C" + std::to_string(c),
                   "Club number " + std::to_string(c));

    // Meets from 2000 to 2013, one course each.
    std::vector<db::Date> meetDates;
    std::vector<db::Key> meetCourses;
    for (int m = 0; m < kMeets; ++m) {
        const db::Date date = db::Date::fromSerial(db::Date{2000, 1, 8}.serial() + m * 4);
        const double r = unit(random);
        const db::Key course = r < 0.6 ? db::CourseKey::YDS : r < 0.85 ? db::CourseKey::LCM : db::CourseKey::SCM;
        db.execute("INSERT INTO Meets (MeetName, MeetDate, CourseKey, MeetTypeKey) VALUES (?1, ?2, ?3, 1)",
                   "Meet " + std::to_string(m), date, course);
        meetDates.push_back(date);
        meetCourses.push_back(course);
    }

    int totalWeight = 0;
    for (const auto& e : kEvents)
        totalWeight += e.weight;
    auto insertSwimmer = db.prepare("INSERT INTO Swimmers (Firstname, Lastname, Name, Sex, Birthday, ClubKey, "
                                    "Initials) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'ABC')");
    auto insertSwim = db.prepare("INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, ClubKey, "
                                 "SwimTime, SplitEventKey) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 0)");
    for (int s = 1; s <= kSwimmers + kOlderCohort; ++s) {
        // Born 1990 to 2005, so the meets see every age from 8 to 23; the older cohort in 1985.
        const db::Date born =
            s > kSwimmers
                ? db::Date::fromSerial(db::Date{1985, 1, 1}.serial() + static_cast<long>(unit(random) * 365))
                : db::Date::fromSerial(db::Date{1990, 1, 1}.serial() + static_cast<long>(unit(random) * 5800));
        const db::Key club = 1 + s % kClubs;
        const std::string first = "First" + std::to_string(s % 997), last = "Last" + std::to_string(s);
        insertSwimmer.bindValues(first, last, last + ", " + first, s % 2 ? "F" : "M", born, club);
        insertSwimmer.run();
        insertSwimmer.reset();
        const db::Key swimmerKey = db.lastInsertKey();
        // Swims at meets from the swimmer's eighth birthday on.
        const long firstDay = born.serial() + 8 * 365;
        int firstMeet = 0;
        while (firstMeet < kMeets - 1 && meetDates[static_cast<std::size_t>(firstMeet)].serial() < firstDay)
            ++firstMeet;
        for (int i = 0; i < kSwimsPerSwimmer; ++i) {
            int pick = static_cast<int>(unit(random) * totalWeight);
            std::size_t e = 0;
            while (pick >= kEvents[e].weight) {
                pick -= kEvents[e].weight;
                ++e;
            }
            const int meet = firstMeet + static_cast<int>(unit(random) * (kMeets - firstMeet));
            const double seconds = kEvents[e].baseSeconds * (1.0 + unit(random) * 0.6);
            const double time = unit(random) < 0.01 ? 10000.0 : packed(seconds);
            insertSwim.bindValues(kEvents[e].stroke, kEvents[e].distance, meetCourses[static_cast<std::size_t>(meet)],
                                  swimmerKey, meet + 1, club, time);
            insertSwim.run();
            insertSwim.reset();
        }
    }
    addRelays(db, meetDates, random);
    transaction.commit();
    // The program makes statistics after a bulk change such as this one; a user's file before
    // that has none.
    db.executeScript("DROP TABLE IF EXISTS sqlite_stat1");
    db.CloseDB();
    fs::copy_file(databaseFile(Statistics::None), databaseFile(Statistics::Analysed),
                  fs::copy_options::overwrite_existing);
    db::dBase analysed;
    analysed.openDB(databaseFile(Statistics::Analysed).string());
    analysed.executeScript("ANALYZE");
    analysed.CloseDB();
    std::ofstream(doneMarker()) << "complete\n";
}

} // namespace

fs::path benchFolder() {
    // A smoke run's small district never takes the place of the full one.
    const std::string name = smokeRun() ? "wavelog-reports-bench-smoke" : "wavelog-reports-bench";
    if (const char* folder = std::getenv("WAVELOG_BENCH_DIR"); folder && *folder)
        return fs::path(folder) / name;
    return fs::temp_directory_path() / name;
}
// A yards meet of 100 events: both sexes, seven age groups, the common strokes, a few relays.
fs::path meetFile(const std::string& date) {
    const fs::path file = benchFolder() / ("hundred-" + date + ".mt4");
    std::ofstream out(file, std::ios::binary);
    out << "Kelp 4.0\r\nBenchmark Championships\r\nBench Pool\r\n" << date << "\r\nYDS\r\nSessions: 0\r\n";
    const std::array<std::array<int, 2>, 7> groups = {
        {{0, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}, {0, 25}}};
    const std::array<std::pair<int, const char*>, 8> swum = {{{50, "Free"},
                                                              {100, "Free"},
                                                              {100, "Back"},
                                                              {100, "Breast"},
                                                              {100, "Fly"},
                                                              {200, "IM"},
                                                              {500, "Free"},
                                                              {200, "Free Relay"}}};
    int number = 0;
    for (const auto& group : groups)
        for (const auto& [distance, stroke] : swum)
            for (const char* sex : {"F", "M"}) {
                if (number == 100)
                    break;
                out << ++number << "\r\n"
                    << sex << "\r\n"
                    << group[0] << "\r\n"
                    << group[1] << "\r\n"
                    << distance << "\r\n"
                    << (std::string(stroke) == "Free Relay" ? "FREE RELAY" : stroke) << "\r\n0\r\n0\r\n0\r\n\r\n";
            }
    return file;
}

db::dBase& district(Statistics statistics) {
    static db::dBase plain, analysed;
    db::dBase& db = statistics == Statistics::None ? plain : analysed;
    if (!db.opened()) {
        if (!fs::exists(doneMarker()) || !fs::exists(databaseFile(Statistics::None)) ||
            !fs::exists(databaseFile(Statistics::Analysed)))
            generate();
        db.openDB(databaseFile(statistics).string());
        // As the program does when it opens a file to change it: a district made before the
        // schema's newest look-up indexes gets them (and, when analysed, their statistics).
        db::Schema::ensureIndexes(db);
    }
    return db;
}

} // namespace wavelog::bench
