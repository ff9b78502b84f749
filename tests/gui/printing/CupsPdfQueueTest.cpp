// Printing on a real CUPS queue: a queue of the CUPS-PDF driver (package printer-driver-cups-pdf)
// writes each job as a PDF into ~/PDF, so a list printed through it can be read back. Runs when
// such a queue exists (scripts/cups-pdf-queue.sh sets one up) and says it was skipped otherwise.
#include "qtprint/QtPrinter.h"

#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace wavelog::gui::test {
namespace {

using qtprint::QtPrinter;
namespace fs = std::filesystem;

QString cupsPdfQueue() {
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        if (info.makeAndModel().contains(QStringLiteral("CUPS-PDF"), Qt::CaseInsensitive))
            return info.printerName();
    return {};
}

std::set<fs::path> pdfsIn(const fs::path& folder) {
    std::set<fs::path> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".pdf")
            found.insert(entry.path());
    return found;
}

// The PDF the queue writes for the job: the first file in the folder that was not there before.
fs::path awaitNewPdf(const fs::path& folder, const std::set<fs::path>& before) {
    for (int tries = 0; tries < 300; ++tries) {
        for (const auto& pdf : pdfsIn(folder))
            if (!before.contains(pdf) && fs::file_size(pdf) > 0)
                return pdf;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

TEST(CupsPdfQueue, AListPrintedOnTheQueueComesOutAsItsPdf) {
    const QString queue = cupsPdfQueue();
    if (queue.isEmpty())
        GTEST_SKIP() << "no CUPS-PDF print queue on this machine (scripts/cups-pdf-queue.sh sets one up)";
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const fs::path folder = fs::path(QDir::homePath().toStdString()) / "PDF";
    const auto before = pdfsIn(folder);

    QtPrinter printer;
    printer.setCurrentPrinter(queue.toStdString());
    ASSERT_EQ(printer.currentPrinter().deviceName, queue.toStdString());
    printer.setOutput(QtPrinter::Output::Printer);
    printer.printText("Wavelog queue test");
    printer.tab(30);
    printer.printLine("29.87");
    printer.endDoc();

    const fs::path pdf = awaitNewPdf(folder, before);
    ASSERT_FALSE(pdf.empty()) << "the queue wrote no PDF into " << folder << " within 30 s";
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    text.waitForFinished(30000);
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    std::error_code ignored;
    fs::remove(pdf, ignored);
    // The queue's filters (PDF to PostScript and back) keep the glyphs and their places but drop
    // the fonts' map back to letters, so the line is compared by its shape: four words of the
    // lengths printed, "queue" with its repeated letters, on one line.
    const QStringList lines = printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty()) << "the PDF holds no text";
    const QStringList words = lines.front().simplified().split(QLatin1Char(' '));
    ASSERT_EQ(words.size(), 4) << printed.toStdString();
    EXPECT_EQ(words[1].size(), 5);
    EXPECT_EQ(words[1][1], words[1][3]);
    EXPECT_EQ(words[1][2], words[1][4]);
    EXPECT_EQ(words[2].size(), 4);
    EXPECT_EQ(words[2][0], words[2][3]);
    EXPECT_EQ(words[3].size(), 5);
}

} // namespace
} // namespace wavelog::gui::test
