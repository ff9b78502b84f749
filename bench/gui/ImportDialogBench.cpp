// Speed of an import through the desktop program against the core alone: the 20,000-D0
// championship file imported into the district of 100,000 swimmers, once as the command line runs it
// (the core's import in one transaction, nothing shown) and once through the import dialog (Begin
// Import, progress in the status label and bar, the summary and the confirmation). Every swimmer of
// the file is stored already, so no question is left but the confirmation, which is answered No:
// each run rolls back and starts alike.
#include "../BenchScale.h"
#include "../SdifBenchData.h"
#include "gui/common/MessageBox.h"
#include "gui/import/ImportFileChooser.h"
#include "gui/import/ImportMeet.h"
#include "import/ImportInteraction.h"
#include "import/ImportRun.h"
#include "import/SDIFile.h"
#include "printing/TextPrinter.h"
#include "settings/Setup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QThread>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using wavelog::bench::scaled;

using namespace wavelog;

const int kD0Count = wavelog::bench::scaled(20000) / wavelog::bench::kD0PerSwimmer * wavelog::bench::kD0PerSwimmer;

class Declining : public import::ImportInteraction {
public:
    bool confirmCommit() override { return false; }
};

const std::filesystem::path& benchFile() {
    static const std::filesystem::path file = [] {
        const auto path = bench::writeFile(kD0Count);
        std::atexit([] { std::filesystem::remove(benchFile()); });
        return path;
    }();
    return file;
}

void BM_ImportCore(benchmark::State& state) {
    db::dBase& db = bench::sdifDistrict();
    const std::string file = benchFile().string();
    Declining interaction;
    for (auto _ : state) {
        import::SDIFile sdif;
        sdif.readMeet(file);
        import::ImportOptions options;
        options.meetName = sdif.Meetname();
        options.location = sdif.MeetLocation();
        options.lsc = "KV";
        const auto result =
            import::ImportRun::run(db, interaction, file, [&] { return sdif.Import(db, file, options, interaction); });
        if (result.summary.individualSwims != kD0Count)
            state.SkipWithError("the generated swimmers were not all found");
    }
    state.SetItemsProcessed(state.iterations() * kD0Count);
}

void BM_ImportDialog(benchmark::State& state) {
    db::dBase& db = bench::sdifDistrict();
    const auto file = benchFile();
    const auto ini =
        std::filesystem::temp_directory_path() / ("wavelog-import-bench-" + std::to_string(::getpid()) + ".ini");
    const settings::Setup setup(ini);
    setup.setLSC("KV");
    printing::TextPrinter printer;
    gui::MessageBox::setTestMode(true); // the confirmation, unanswered, is a No
    for (auto _ : state) {
        state.PauseTiming();
        gui::ImportMeet dialog(db, setup, printer);
        dialog.setsdi();
        dialog.chooser().setFolder(QString::fromStdString(file.parent_path().string()));
        dialog.chooser().chooseFile(QString::fromStdString(file.filename().string()));
        dialog.show();
        // The folder tree reads the folders in the background; a user chooses the file long after
        // that has ended, so it is let end here too.
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 500) {
            QApplication::processEvents();
            QThread::msleep(5);
        }
        state.ResumeTiming();
        dialog.findChild<QPushButton*>(QStringLiteral("Import"))->click();
        state.PauseTiming();
        const auto shown = gui::MessageBox::takeShown();
        if (shown.size() != 1 || !shown.front().details.contains(QStringLiteral("Individual swims: %1").arg(kD0Count)))
            state.SkipWithError("the import did not run to its confirmation");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kD0Count);
    std::filesystem::remove(ini);
}

BENCHMARK(BM_ImportCore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
