#include "BenchDistrict.h"

#include "db/Codes.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/times.h"

#include <array>
#include <fstream>
#include <random>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace wavelog::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kSwimmers = 100000;
constexpr int kSwimsPerSwimmer = 20;
constexpr int kClubs = 200;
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

fs::path databaseFile() {
    return benchFolder() / "district.mdb";
}
fs::path doneMarker() {
    return benchFolder() / "district.complete";
}

double packed(double seconds) {
    const int minutes = static_cast<int>(seconds / 60);
    return db::packTime(minutes, seconds - minutes * 60);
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
    for (int s = 1; s <= kSwimmers; ++s) {
        // Born 1990 to 2005, so the meets see every age from 8 to 23.
        const db::Date born =
            db::Date::fromSerial(db::Date{1990, 1, 1}.serial() + static_cast<long>(unit(random) * 5800));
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
    transaction.commit();
    db.Execute("ANALYZE");
    std::ofstream(doneMarker()) << "complete\n";
}

} // namespace

fs::path benchFolder() {
    return fs::temp_directory_path() / "wavelog-reports-bench";
}
// A yards meet of 100 events: both sexes, seven age groups, the common strokes, a few relays.
fs::path meetFile() {
    const fs::path file = benchFolder() / "hundred.mt4";
    std::ofstream out(file, std::ios::binary);
    out << "Kelp 4.0\r\nBenchmark Championships\r\nBench Pool\r\n20130701\r\nYDS\r\nSessions: 0\r\n";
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

db::dBase& district() {
    static db::dBase db;
    if (!db.opened()) {
        if (!fs::exists(doneMarker()) || !fs::exists(databaseFile()))
            generate();
        db.openDB(databaseFile().string());
    }
    return db;
}

} // namespace wavelog::bench
