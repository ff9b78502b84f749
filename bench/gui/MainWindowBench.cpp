// Speed of the desktop program's main window on a district of 100,000 swimmers in 500 clubs: from
// start-up to a shown window with the first club's swimmers listed, and a click on a club of 2,000
// swimmers. Runs on the offscreen platform; the figures leave out what a real screen adds.
#include "../BenchScale.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "gui/main/Menu.h"

#include <QApplication>
#include <QListWidget>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using wavelog::bench::scaled;

using namespace wavelog;

constexpr int kClubs = 500;
const int kSwimmers = scaled(100000);
const int kBigClubSwimmers = scaled(2000, 20);

std::string clubCode(int i) {
    return "C" + std::to_string(1000 + i);
}

// The district in a temporary folder, with its settings file; removed at exit. Club C1000 has
// 2,000 swimmers, the others share the rest; C1001 is a small club to click between.
class District {
public:
    District() {
        m_folder = std::filesystem::temp_directory_path() / ("wavelog-gui-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        db::dBase db;
        db.createDB((m_folder / "district").string());
        db::Schema::createAll(db);
        db::Transaction transaction(db);
        for (int c = 0; c < kClubs; ++c)
            db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES (?1, ?2)", clubCode(c), "CLUB " + clubCode(c));
        for (int i = 0; i < kSwimmers; ++i) {
            const int club = i < kBigClubSwimmers ? 1 : 2 + i % (kClubs - 1);
            const std::string last = "LAST" + std::to_string((i * 7919) % kSwimmers);
            const std::string first = "FIRST" + std::to_string(i);
            db.execute("INSERT INTO Swimmers (Lastname, Firstname, Name, ClubKey) VALUES (?1, ?2, ?3, ?4)", last, first,
                       last + ", " + first, club);
        }
        transaction.commit();
        settings::Setup setup(m_folder / "wavelog.ini");
        setup.setPath(m_folder.string() + "/");
        setup.setFilename("district");
    }
    ~District() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    settings::Setup setup() const { return settings::Setup(m_folder / "wavelog.ini"); }

private:
    std::filesystem::path m_folder;
};

District& district() {
    static District shared;
    return shared;
}

void BM_StartUpToShownWindow(benchmark::State& state) {
    const auto setup = district().setup();
    for (auto _ : state) {
        auto window = std::make_unique<gui::Menu>(setup);
        window->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToShownWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClubClickListsTwoThousandSwimmers(benchmark::State& state) {
    gui::Menu window(district().setup());
    window.show();
    QApplication::processEvents();
    auto* clubs = window.findChild<QListWidget*>(QStringLiteral("ClubList"));
    auto* swimmers = window.findChild<QListWidget*>(QStringLiteral("Swmrlist"));
    for (auto _ : state) {
        state.PauseTiming();
        clubs->setCurrentRow(1);
        QApplication::processEvents();
        state.ResumeTiming();
        clubs->setCurrentRow(0);
        QApplication::processEvents();
    }
    if (swimmers->count() != kBigClubSwimmers)
        state.SkipWithError("the big club's swimmers were not all listed");
}
BENCHMARK(BM_ClubClickListsTwoThousandSwimmers)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
