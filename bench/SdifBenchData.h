// The generated championship SDIF file and the district it is imported into, shared by the core's
// import benchmark and the desktop program's: D0 records with D3 IDs, splits over one or two G0
// records, relays with their legs; a district of 100,000 swimmers and 1,000,000 swims that holds
// every swimmer of the file.
#pragma once

#include "BenchScale.h"
#include "db/Events.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "import/SdifLayout.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace wavelog::bench {

namespace sdif = import::sdif;

inline const int kSwimmers = scaled(100000);
inline const int kSwims = scaled(1000000);
inline const int kClubs = scaled(200);
inline constexpr int kD0PerSwimmer = 4;

// Four characters: the C1 team code holds the LSC and four characters (a fifth goes to column 150).
inline std::string clubCode(int c) {
    return "C" + std::to_string(1000 + c).substr(1);
}
inline std::string lastName(int s) {
    return "LAST" + std::to_string(s);
}
inline std::string firstName(int s) {
    return "FIRST" + std::to_string(s % 997);
}
inline std::string ussId(int s) {
    return "ID" + std::to_string(100000000000 + s);
}

class Line {
public:
    explicit Line(const char* code) : m_text(sdif::kRecordLength, ' ') { put(1, code); }
    Line& put(std::size_t column, const std::string& text) {
        m_text.replace(column - 1, text.size(), text);
        return *this;
    }
    Line& right(sdif::Field f, const std::string& text) { return put(f.column + f.width - text.size(), text); }
    std::string str() const { return m_text + "\r\n"; }

private:
    std::string m_text;
};

inline std::string time(int hundredths) {
    const int minutes = hundredths / 6000;
    const int rest = hundredths % 6000;
    char buffer[16];
    if (minutes > 0)
        std::snprintf(buffer, sizeof buffer, "%d:%02d.%02d", minutes, rest / 100, rest % 100);
    else
        std::snprintf(buffer, sizeof buffer, "%d.%02d", rest / 100, rest % 100);
    return buffer;
}

inline std::string g0(int s, int count, const std::vector<int>& splits, std::size_t from) {
    Line line("G0");
    line.put(sdif::G0::name.column, lastName(s) + ", " + firstName(s))
        .right(sdif::G0::splitCount, std::to_string(count));
    for (std::size_t i = 0; i < 10 && from + i < splits.size(); ++i)
        line.right({sdif::G0::firstSplitColumn + i * 8, 8}, time(splits[from + i]));
    return line.str();
}

// A file of d0Count D0 records: 4 swims a swimmer (one with 2 splits, one with 12 over two G0
// records, one with 4, one without), 2 relays a club with a lead-off split.
inline std::filesystem::path writeFile(int d0Count) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("wavelog-sdif-bench-" + std::to_string(getpid()) + "-" + std::to_string(d0Count) + ".cl2");
    std::ofstream out(path, std::ios::binary);
    out << Line("A0").put(3, "1V3").str();
    out << Line("B1")
               .put(12, "Bench Championship")
               .put(86, "Lexington")
               .put(106, "KY")
               .put(122, "03152025")
               .put(150, "Y")
               .str();
    const int swimmers = d0Count / kD0PerSwimmer;
    const int perClub = 100;
    for (int first = 0; first < swimmers; first += perClub) {
        const int club = (first / perClub) % kClubs;
        out << Line("C1").put(12, "KV" + clubCode(club)).str();
        for (int k = 0; k < perClub && first + k < swimmers; ++k) {
            // Swimmer numbers of this club in the database: club + n * kClubs.
            const int s = club + (first / perClub / kClubs * perClub + k) * kClubs;
            const struct {
                int distance, stroke, time, splits;
            } swims[kD0PerSwimmer] = {
                {100, 1, 6000 + k, 2}, {1500, 1, 100000 + k, 15}, {200, 2, 13000 + k, 4}, {50, 4, 3000 + k, 0}};
            for (int i = 0; i < kD0PerSwimmer; ++i) {
                Line d0("D0");
                d0.put(sdif::D0::name.column, lastName(s) + ", " + firstName(s)).put(52, "A");
                d0.right(sdif::D0::distance, std::to_string(swims[i].distance))
                    .put(72, std::to_string(swims[i].stroke));
                d0.right(sdif::D0::prelimTime, time(swims[i].time + 50)).put(106, "Y");
                d0.right(sdif::D0::finalsTime, time(swims[i].time)).put(124, "Y");
                out << d0.str();
                if (i == 0 && s % 2 == 0)
                    out << Line("D3").put(3, ussId(s)).str();
                std::vector<int> splits;
                for (int p = 1; p <= swims[i].splits; ++p)
                    splits.push_back(swims[i].time * p / swims[i].splits);
                for (std::size_t from = 0; from < splits.size(); from += 10)
                    out << g0(s, swims[i].splits, splits, from);
            }
        }
        for (int r = 0; r < 2; ++r) {
            out << Line("E0")
                       .right(sdif::E0::distance, "200")
                       .put(26, "6")
                       .right(sdif::E0::finalsTime, time(11000 + r))
                       .put(81, "Y")
                       .str();
            for (int leg = 0; leg < 4; ++leg) {
                const int s = club + (first / perClub / kClubs * perClub + leg + r * 4) * kClubs;
                out << Line("F0").str();
                out << g0(s, 4, {2700 + leg}, 0);
            }
        }
    }
    out << Line("Z0").str();
    return path;
}

// The district the file is imported into: clubs, swimmers (half of them with USS IDs) and their
// history of swims. (Not named district(): the report benchmarks' district of that name is linked
// into the same programs.)
inline db::dBase& sdifDistrict() {
    static db::dBase db;
    static bool built = false;
    if (built)
        return db;
    static const auto base =
        std::filesystem::temp_directory_path() / ("wavelog-sdif-bench-" + std::to_string(getpid()));
    db.createDB(base.string());
    // The district is some 100 MB: it goes when the benchmark ends.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove(base.string() + ".mdb", ec);
    });
    db::Schema::createAll(db);
    db::Transaction t(db);
    db.execute("INSERT INTO Meets (MeetName, MeetDate, CourseKey, MeetTypeKey) VALUES ('History', '2020-01-01', 1, 1)");
    // A new database holds the unattached club UN already: the clubs' keys are the ones given.
    std::vector<db::Key> clubKeys;
    for (int c = 0; c < kClubs; ++c) {
        db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES (?1, ?2)", clubCode(c), "Club " + std::to_string(c));
        clubKeys.push_back(db.lastInsertKey());
    }
    const auto clubOf = [&](int s) { return clubKeys[static_cast<std::size_t>(s % kClubs)]; };
    db::Statement swimmer =
        db.prepare("INSERT INTO Swimmers (SwimmerKey, Lastname, Firstname, Name, ClubKey, USSID, Birthday) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, '2010-05-05')");
    for (int s = 0; s < kSwimmers; ++s) {
        swimmer.bindValues(s + 1, lastName(s), firstName(s), lastName(s) + ", " + firstName(s), clubOf(s),
                           s % 2 == 0 ? std::optional<std::string>(ussId(s)) : std::nullopt);
        swimmer.run();
        swimmer.reset();
    }
    db::Statement swim = db.prepare("INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, ClubKey, "
                                    "SwimTime, Attached, Age, SwimType, SplitEventKey, LegalSwim) "
                                    "VALUES (?1, ?2, 1, ?3, 1, ?4, ?5, 1, 12, 1, 0, 1)");
    for (int e = 0; e < kSwims; ++e) {
        const int s = e % kSwimmers;
        swim.bindValues(e % 5 + 1, 100, s + 1, clubOf(s), 60.0 + e % 100);
        swim.run();
        swim.reset();
    }
    t.commit();
    built = true;
    return db;
}

} // namespace wavelog::bench
