// The Qt printer: layout in twips and character columns, pages, and the PDF it writes, read back
// with pdftotext.
#include "qtprint/QtPrinter.h"

#include "support/TestSupport.h"

#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace wavelog::gui::test {
namespace {

using qtprint::QtPrinter;

// The text of a PDF, pages separated by form feeds, with the columns kept; empty when pdftotext is
// not installed.
std::string pdfText(const std::filesystem::path& pdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return {};
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    process.waitForFinished(30000);
    return process.readAllStandardOutput().toStdString();
}

TEST(QtPrinter, LaysTextOutInColumnsAndWritesThePagesAsPdf) {
    wavelog::test::TempDir dir;
    const auto pdf = dir / "events.pdf";
    QtPrinter printer;
    printer.setOutput(QtPrinter::Output::Pdf);
    printer.setPdfFile(QString::fromStdString(pdf.string()));
    printer.setFontName("DejaVu Sans");
    printer.setFontSize(11);
    EXPECT_DOUBLE_EQ(printer.fontSize(), 11);
    EXPECT_GT(printer.textWidth("WWW"), printer.textWidth("i"));
    EXPECT_GT(printer.textHeight("W"), 11 * 20 * 0.9); // about the font's size in twips

    printer.printText("Ann Smith");
    printer.tab(33);
    printer.printText("ABSC");
    const double y = printer.currentY();
    printer.tab(2); // the line already reaches past column 2: the next line's column 2
    EXPECT_GT(printer.currentY(), y);
    printer.printLine("Bea Jones");
    printer.newPage();
    printer.newPage(); // asked twice, still one page
    printer.printLine("Second page");
    printer.newPage(); // left empty: not printed
    printer.endDoc();

    ASSERT_EQ(printer.lastDocument().pages.size(), 2u);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = pdfText(pdf);
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed; the PDF was written but not read back";
    const auto firstPage = text.substr(0, text.find('\f'));
    EXPECT_NE(firstPage.find("Ann Smith"), std::string::npos) << text;
    EXPECT_NE(firstPage.find("ABSC"), std::string::npos) << text;
    EXPECT_NE(firstPage.find("Bea Jones"), std::string::npos) << text;
    EXPECT_NE(text.find("Second page", text.find('\f')), std::string::npos) << text;
}

TEST(QtPrinter, ATextRunningPastThePageBottomStartsANewPage) {
    QtPrinter printer;
    printer.setOutput(QtPrinter::Output::Pdf);
    wavelog::test::TempDir dir;
    printer.setPdfFile(QString::fromStdString((dir / "long.pdf").string()));
    const int linesPerPage = static_cast<int>(printer.pageHeight() / printer.textHeight("W"));
    for (int i = 0; i < linesPerPage + 5; ++i)
        printer.printLine("line " + std::to_string(i));
    printer.endDoc();
    EXPECT_EQ(printer.lastDocument().pages.size(), 2u);
}

TEST(QtPrinter, WithoutPrintQueuesAPdfPrinterStandsIn) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has print queues";
    QtPrinter printer;
    ASSERT_EQ(printer.printers().size(), 1u);
    EXPECT_EQ(printer.currentPrinter().deviceName, QtPrinter::pdfPrinterName);
    EXPECT_FALSE(printer.currentPrinter().fonts.empty());
    EXPECT_DOUBLE_EQ(printer.pageHeight(), 10 * 1440); // Letter less half-inch margins
    EXPECT_THROW(printer.setCurrentPrinter("No such queue"), printing::PrinterError);
    EXPECT_THROW(printer.setPaperBin(printing::Printer::tractorBin), printing::PrinterError);
}

} // namespace
} // namespace wavelog::gui::test
