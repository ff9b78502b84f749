// Speed of the browsing windows on a district of 100,000 swimmers and 2,000,000 swims in 1,200
// meets: a swimmer's swims window, the meets list, a search by last name, and the deletion of a
// meet of 5,000 swims with its relay legs and the 1,000 swimmers its import added. The district is generated once, on
// the first benchmark that needs it.
#include "../BenchScale.h"
#include "db/MeetList.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "gui/meets/swmrEvents.h"
#include "gui/meets/vwMeets.h"
#include "gui/people/swmrSearch.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using wavelog::bench::scaled;

using namespace wavelog;

const int kSwimmers = scaled(100000);
constexpr int kSwimsPerSwimmer = 20;
const int kMeets = scaled(1200, 20);
const int kBigMeetSwims = scaled(5000, 10);
const int kSwimmersTheImportAdded = scaled(1000, 5);

std::string lastName(int swimmer) {
    return "LAST" + std::to_string(swimmer);
}

class BigDistrict {
public:
    // The folder name carries the process id, so that two bench runs at once do not share a
    // district; every row below goes in under one transaction, which is committed only after the
    // last swim.
    BigDistrict() {
        m_folder = std::filesystem::temp_directory_path() / ("wavelog-browse-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        db.createDB((m_folder / "district").string());
        db::Schema::createAll(db);
        db::Transaction transaction(db);
        db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES ('C1', 'CLUB ONE')");
        // Meets are dated three days apart from 2010-01-01, so meet m = 2 gets '+6 days', which is
        // 2010-01-07.
        for (int m = 0; m < kMeets; ++m)
            db.execute("INSERT INTO Meets (MeetName, MeetDate, Location, CourseKey, MeetTypeKey) "
                       "VALUES (?1, date('2010-01-01', ?2), 'Pool', 1, 1)",
                       "Meet " + std::to_string(m), "+" + std::to_string(m * 3) + " days");
        // Each prepared statement is reset before it is bound again. The swims take the loop
        // counter as SwimmerKey, so they point at the right swimmer only while the fresh table
        // hands out keys 1, 2, 3 in insertion order.
        auto swimmer = db.prepare("INSERT INTO Swimmers (Lastname, Firstname, Sex, Birthday, ClubKey) "
                                  "VALUES (?1, 'FIRST', 'F', '2005-05-05', 1)");
        auto swim = db.prepare("INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, ClubKey, "
                               "SwimTime, SplitEventKey) VALUES (?1, 50, 1, ?2, ?3, 1, ?4, 0)");
        for (int s = 1; s <= kSwimmers; ++s) {
            swimmer.reset();
            swimmer.bindValues(lastName(s)).run();
            for (int i = 0; i < kSwimsPerSwimmer; ++i) {
                swim.reset();
                // For s = 1, i = 0 the stroke is 1 and the meet is 1 + 7 % kMeets = 8 when kMeets
                // is 1200. The time is 25.0 + 1 / 100.0 = 25.01, because (s + i) % 1000 is taken
                // in integers before the division.
                swim.bindValues(1 + i % 5, s, 1 + (s * 7 + i * 13) % kMeets, 25.0 + (s + i) % 1000 / 100.0).run();
            }
        }
        transaction.commit();
    }
    // The database is closed before its folder is removed; a failed removal is ignored.
    ~BigDistrict() {
        db.CloseDB();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    db::dBase db;

private:
    std::filesystem::path m_folder;
};

// The function-local static builds the district on the first call only. Every benchmark after it
// shares that one district, which is destroyed at exit.
BigDistrict& district() {
    static BigDistrict shared;
    return shared;
}

void BM_SwimsWindowOfASwimmer(benchmark::State& state) {
    auto& db = district().db;
    int swimmer = 1;
    for (auto _ : state) {
        gui::swmrEvents window(db, QStringLiteral("FIRST"), QString::fromStdString(lastName(swimmer)));
        window.show();
        // Processing the queued events inside the timed loop counts the window's showing and
        // painting, not only its construction.
        QApplication::processEvents();
        // The step keeps the key in 1..kSwimmers and spreads the lookups over the district: 1
        // becomes (1 + 7919) % 100000 + 1 = 7921.
        swimmer = (swimmer + 7919) % kSwimmers + 1;
    }
}
BENCHMARK(BM_SwimsWindowOfASwimmer)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MeetsList(benchmark::State& state) {
    auto& db = district().db;
    for (auto _ : state) {
        gui::vwMeets window(db);
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_MeetsList)->Unit(benchmark::kMillisecond)->UseRealTime();

// A search as the user makes it: a last name typed, Search clicked, the list filled.
void BM_SearchByLastName(benchmark::State& state) {
    auto& db = district().db;
    // The dialog is built once, so the timing covers only the searches. findChild returns null
    // when no child has the given object name.
    gui::swmrSearch dialog(db);
    dialog.show();
    auto* lastname = dialog.findChild<QLineEdit*>(QStringLiteral("txLastname"));
    auto* search = dialog.findChild<QPushButton*>(QStringLiteral("Search"));
    auto* found = dialog.findChild<QListWidget*>(QStringLiteral("swmrList"));
    int swimmer = 1;
    for (auto _ : state) {
        // The list is cleared so that the count check below sees only this search's results.
        found->clear();
        lastname->setText(QString::fromStdString(lastName(swimmer)));
        // A disabled button ignores click(), so the button is enabled before the click.
        search->setEnabled(true);
        search->click();
        QApplication::processEvents();
        if (found->count() == 0)
            state.SkipWithError("the search found nobody");
        swimmer = (swimmer + 7919) % kSwimmers + 1;
    }
}
BENCHMARK(BM_SearchByLastName)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DeleteAMeetOfFiveThousandSwims(benchmark::State& state) {
    auto& db = district().db;
    for (auto _ : state) {
        // Building the meet is left out of the timing; only the removal is measured.
        state.PauseTiming();
        db::Transaction transaction(db);
        db.execute("INSERT INTO Meets (MeetName, MeetDate, Location, CourseKey) VALUES ('Big', '2024-06-01', 'X', 1)");
        const db::Key meet = db.lastInsertKey();
        // The recursive query counts i from 1 to kBigMeetSwims. Each swim gets swimmer key i and
        // time 100 + i / 100.0.
        db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2) "
                   "INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, ClubKey, SwimTime, "
                   "SplitEventKey) SELECT 6, 200, 1, i, ?1, 1, 100 + i / 100.0, 0 FROM n",
                   meet, kBigMeetSwims);
        // Each swim of the meet gets one relay leg, so the meet's legs equal its swims.
        db.execute("INSERT INTO Relay (EventKey, KidKey, LegNumber) SELECT EventKey, SwimmerKey, 1 FROM Events "
                   "WHERE MeetKey = ?1",
                   meet);
        // Swimmers the meet's import added, each with one swim of the meet only.
        if (!db.tableExists("ImportAdded"))
            db::Schema::createTable(db, "ImportAdded");
        db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                   "INSERT INTO Swimmers (Lastname, Firstname, ClubKey) SELECT 'ADDED' || i, 'NEW', 1 FROM n",
                   kSwimmersTheImportAdded);
        // This assumes the added swimmers got consecutive keys: a last key of 101000 with 1000
        // added gives 100001.
        const db::Key firstAdded = db.lastInsertKey() - kSwimmersTheImportAdded + 1;
        db.execute("INSERT INTO ImportAdded (MeetKey, TableName, RowKey) SELECT ?1, 'Swimmers', SwimmerKey "
                   "FROM Swimmers WHERE SwimmerKey >= ?2",
                   meet, firstAdded);
        // Swims of swimmers 1..kSwimmersTheImportAdded move to the added swimmers, key k going to
        // k - 1 + firstAdded, so 1 becomes 100001. The moved keys are all above the limit, so none
        // is moved twice.
        db.execute("UPDATE Events SET SwimmerKey = SwimmerKey - 1 + ?2 WHERE MeetKey = ?1 AND SwimmerKey <= ?3", meet,
                   firstAdded, kSwimmersTheImportAdded);
        transaction.commit();
        state.ResumeTiming();
        // The check expects every swim, every leg and every added swimmer to be counted as
        // removed.
        const auto removed = db::MeetList::remove(db, meet);
        if (removed.swims != kBigMeetSwims || removed.relayLegs != kBigMeetSwims ||
            removed.swimmers != kSwimmersTheImportAdded)
            state.SkipWithError("the meet's swims, legs and added swimmers were not all deleted");
    }
}
BENCHMARK(BM_DeleteAMeetOfFiveThousandSwims)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
