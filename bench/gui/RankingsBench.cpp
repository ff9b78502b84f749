// Speed of the fastest-times window on a district of 100,000 swimmers and 2,000,000 swims: Find
// with the grid shown (and the same ranking by the core alone), and the web pages of a 100-event
// meet written through the window. The district is generated once, on the first benchmark that
// needs it; every swimmer swims all five strokes at 50, 100 and 200, so every ranking is crowded.
#include "../BenchScale.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "gui/common/FileDialog.h"
#include "gui/common/MessageBox.h"
#include "gui/rankings/AgeGrpSwim.h"
#include "qtprint/QtPrinter.h"
#include "reports/RankingList.h"
#include "reports/RankingRequest.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using wavelog::bench::scaled;

using namespace wavelog;

const int kSwimmers = scaled(100000);
constexpr int kSwimsPerSwimmer = 20;
const int kMeets = scaled(1200, 20);
constexpr int kMeetEvents = 100;

class RankedDistrict {
public:
    RankedDistrict() {
        folder = std::filesystem::temp_directory_path() / ("wavelog-rank-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        db.createDB((folder / "district").string());
        db::Schema::createAll(db);
        db::Transaction transaction(db);
        db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES ('C1', 'CLUB ONE'), ('C2', 'CLUB TWO')");
        db.execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 - 1) "
                   "INSERT INTO Meets (MeetName, MeetDate, Location, CourseKey, MeetTypeKey) "
                   "SELECT 'Meet ' || i, date('2010-01-01', '+' || (i * 3) || ' days'), 'Pool', 1, 1 FROM n",
                   kMeets);
        // Birthdays over 12 years, so that every age group has its swimmers; both sexes.
        db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                   "INSERT INTO Swimmers (Lastname, Firstname, Sex, Birthday, ClubKey) "
                   "SELECT 'LAST' || i, 'FIRST', CASE i % 2 WHEN 0 THEN 'F' ELSE 'M' END, "
                   "date('1998-01-01', '+' || (i % 4380) || ' days'), 1 + i % 2 FROM n",
                   kSwimmers);
        // Strokes 1 to 5 at 50, 100 and 200 yards.
        db.execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 * ?2 - 1) "
                   "INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, ClubKey, SwimTime, "
                   "SplitEventKey) SELECT 1 + i % 5, CASE (i / 5) % 3 WHEN 0 THEN 50 WHEN 1 THEN 100 ELSE 200 END, "
                   "1, 1 + i / ?2, 1 + (i * 13) % ?3, 1, 25.0 + (i % 9973) / 100.0, 0 FROM n",
                   kSwimmers, kSwimsPerSwimmer, kMeets);
        transaction.commit();
        writeMeetFile();
    }
    ~RankedDistrict() {
        db.CloseDB();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    db::dBase db;
    std::filesystem::path folder;
    std::filesystem::path meetFile;

private:
    // 100 individual events: both sexes, five age groups, five strokes, 50 and 100 yards.
    void writeMeetFile() {
        meetFile = folder / "big.mt4";
        std::ofstream out(meetFile, std::ios::binary);
        out << "Kelp 4.0\r\nBig Meet\r\nPool\r\n20200701\r\nYDS\r\nSessions: 1\r\nSaturday\r\n100 F\r\n";
        const char* strokes[] = {"Free", "Back", "Breast", "Fly", "IM"};
        const int ages[][2] = {{0, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}};
        int number = 0;
        for (const auto& group : ages)
            for (const char* sex : {"F", "M"})
                for (const char* stroke : strokes)
                    for (int distance : {50, 100})
                        out << ++number << "\r\n"
                            << sex << "\r\n"
                            << group[0] << "\r\n"
                            << group[1] << "\r\n"
                            << distance << "\r\n"
                            << stroke << "\r\n0\r\n0\r\n0\r\n\r\n";
    }
};

RankedDistrict& district() {
    static RankedDistrict shared;
    return shared;
}

void choose(QListWidget* list, const QString& entry) {
    list->setCurrentItem(list->findItems(entry, Qt::MatchExactly).front());
}

// Find as the user runs it: the event chosen, Find clicked, the grid filled and painted.
void BM_FindShowsTheGrid(benchmark::State& state) {
    auto& district = ::district();
    qtprint::QtPrinter printer;
    gui::AgeGrpSwim window(district.db, printer);
    window.show();
    choose(window.findChild<QListWidget*>(QStringLiteral("Strokes")), QStringLiteral("Free"));
    window.findChild<QLineEdit*>(QStringLiteral("Ages"))->setText(QStringLiteral("11-12"));
    auto* grid = window.findChild<QTableView*>(QStringLiteral("Swimtimes"));
    const QStringList distances{"50", "100", "200"};
    int turn = 0;
    for (auto _ : state) {
        choose(window.findChild<QListWidget*>(QStringLiteral("Distances")), distances[turn++ % 3]);
        window.find();
        QApplication::processEvents();
        if (grid->model()->rowCount() < 25)
            state.SkipWithError("the ranking has fewer than 25 rows");
    }
}
BENCHMARK(BM_FindShowsTheGrid)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same ranking by the core alone, to tell the window's share of Find from the ranking's.
void BM_FindCoreAlone(benchmark::State& state) {
    auto& district = ::district();
    const auto query = reports::rankingQuery({"Free", "50", "F", "11-12", "YDS"});
    for (auto _ : state) {
        auto rows = reports::RankingList::rank(district.db, query);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_FindCoreAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

// Make web pages of a 100-event meet, from the click to the last file written.
void BM_WebPagesOfAHundredEventMeet(benchmark::State& state) {
    auto& district = ::district();
    gui::MessageBox::setTestMode(true);
    gui::FileDialog::setTestMode(true);
    qtprint::QtPrinter printer;
    gui::AgeGrpSwim window(district.db, printer);
    window.show();
    gui::FileDialog::setNextFileName(QString::fromStdString(district.meetFile.string()));
    window.openMeetFile();
    const auto site = district.folder / "site";
    for (auto _ : state) {
        gui::FileDialog::setNextFileName(QString::fromStdString((site / "frset.htm").string()));
        window.findChild<QPushButton*>(QStringLiteral("Webpages"))->click();
        if (!gui::MessageBox::takeShown().empty() || !std::filesystem::exists(site / "frindex.htm"))
            state.SkipWithError("the web pages were not written");
    }
    gui::FileDialog::setTestMode(false);
    gui::MessageBox::setTestMode(false);
}
BENCHMARK(BM_WebPagesOfAHundredEventMeet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
