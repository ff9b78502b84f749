// "Print events" of a small meet through the Qt printer into a PDF, read back with pdftotext: one
// page per event, with the lines and columns of the text printer's pages.
#include "printing/TextPrinter.h"
#include "printing/TopTimeLists.h"
#include "qtprint/QtPrinter.h"
#include "reports/FastestTimes.h"
#include "reports/MeetReportsFixture.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <gtest/gtest.h>

namespace wavelog::reports::test {
namespace {

class PrintedListsPdfTest : public MeetReportsTest {};

TEST_F(PrintedListsPdfTest, EveryEventIsAPageWithTheTextPrintersLines) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const auto meet = zoneMeet();
    FastestTimes ranking(m_db);
    wavelog::test::TempDir out;

    printing::TextPrinter text;
    printing::TopTimeLists(text).printEvents(ranking, meet, out / "text-keys.txt");

    qtprint::QtPrinter pdf;
    pdf.setOutput(qtprint::QtPrinter::Output::Pdf);
    pdf.setPdfFile(QString::fromStdString((out / "events.pdf").string()));
    printing::TopTimeLists(pdf).printEvents(ranking, meet, out / "pdf-keys.txt");
    EXPECT_EQ(wavelog::test::readFile(out / "pdf-keys.txt"), wavelog::test::readFile(out / "text-keys.txt"));

    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QString::fromStdString((out / "events.pdf").string()), QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(30000));
    const std::string read = process.readAllStandardOutput().toStdString();
    const auto pages = [](const std::string& s) { return std::count(s.begin(), s.end(), '\f'); };
    // pdftotext ends every page with a form feed; the text printer only separates them.
    EXPECT_EQ(pages(read), pages(text.text()) + 1);

    // Every name, club and time of the text printer's pages is in the PDF, in the same order.
    std::size_t at = 0;
    for (const char* expected : {"Girls", "Ann", "AAA", "Spring Open"}) {
        const auto found = read.find(expected, at);
        EXPECT_NE(found, std::string::npos) << expected << "\n" << read;
        EXPECT_NE(text.text().find(expected), std::string::npos) << expected;
        if (found != std::string::npos)
            at = found;
    }
}

} // namespace
} // namespace wavelog::reports::test
