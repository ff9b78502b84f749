// Speed of "Print events" as the desktop program prints it: the top-time lists of a 100-event meet
// on a district of 2,000,000 swims, painted through Qt's printing into a PDF file.
#include "BenchDistrict.h"
#include "meetfile/Meet.h"
#include "printing/TopTimeLists.h"
#include "qtprint/QtPrinter.h"
#include "reports/FastestTimes.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace wavelog;

void BM_PrintEventsHundredEventsToPdf(benchmark::State& state) {
    auto& db = bench::district();
    meetfile::Meet meet;
    meet.setDB(db);
    meet.readMeet(bench::meetFile().string());
    const auto pdf = bench::benchFolder() / "events.pdf";
    const auto keys = bench::benchFolder() / "topkeys.txt";
    for (auto _ : state) {
        qtprint::QtPrinter printer;
        printer.setOutput(qtprint::QtPrinter::Output::Pdf);
        printer.setPdfFile(QString::fromStdString(pdf.string()));
        reports::FastestTimes ranking(db);
        printing::TopTimeLists lists(printer);
        lists.printEvents(ranking, meet, keys);
    }
    state.counters["events"] = meet.numEvents();
    state.counters["PDF bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
}
BENCHMARK(BM_PrintEventsHundredEventsToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
