/*
 * Tests TextPrinter by driving its text, tab, page and font calls and comparing the accumulated
 * text() with expected strings. A stream given to the constructor receives the same text, and a
 * second argument sets the page height in twips, so a page of 3 * 240 holds three lines of 240.
 */
#include "printing/TextPrinter.h"

#include <gtest/gtest.h>
#include <sstream>

namespace wavelog::printing {
namespace {

TEST(TextPrinterTest, ColumnsPadOrMoveToTheNextLine) {
    TextPrinter printer;
    printer.printText("Ann Archer");
    // tab(n) pads to 1-based column n: "Ann Archer" fills 10 columns, so 4 spaces put "AAA" at
    // column 15.
    printer.tab(15);
    printer.printText("AAA");
    printer.tab(5); // already past column 5: column 5 of the next line
    printer.printLine("x");
    printer.tab(4); // exactly at a fresh line's column: only padding
    // "Zoë" counts as three columns, not four bytes, so the later tab(7) after 3 + 3 columns adds
    // no padding.
    printer.printText("Zoë");
    printer.tab(7);
    printer.printLine("|");
    printer.endDoc();
    EXPECT_EQ(printer.text(), "Ann Archer    AAA\n    x\n   Zoë|\n");
}

TEST(TextPrinterTest, PagesAreSeparatedByFormFeedsAndAnEmptyLastPageIsNotPrinted) {
    std::ostringstream out;
    TextPrinter printer(&out);
    printer.printLine("one");
    printer.newPage();
    printer.printLine("two");
    // The form feed of a newPage is written only when more text follows, so endDoc adds no empty
    // page, and text() keeps accumulating across documents.
    printer.newPage();
    printer.endDoc();
    printer.printLine("second document");
    printer.endDoc();
    EXPECT_EQ(printer.text(), "one\n\ftwo\n\fsecond document\n");
    EXPECT_EQ(out.str(), printer.text());
}

TEST(TextPrinterTest, MeasuresFollowTheFontAndAFullPageBreaksByItself) {
    TextPrinter printer(nullptr, 3 * 240); // three 10-point lines
    printer.setFontSize(10);
    EXPECT_DOUBLE_EQ(printer.textHeight("W"), 240);
    EXPECT_DOUBLE_EQ(printer.textWidth("Zoë"), 3 * TextPrinter::columnTwips);
    // The fourth line overflows the three-line page, so a form feed goes before "d" and currentY
    // restarts at one line height.
    for (const char* line : {"a", "b", "c", "d"})
        printer.printLine(line);
    EXPECT_DOUBLE_EQ(printer.currentY(), 240);
    printer.printText("e");
    // One single-column character advances currentX by exactly columnTwips.
    EXPECT_DOUBLE_EQ(printer.currentX(), TextPrinter::columnTwips);
    printer.endDoc();
    EXPECT_EQ(printer.text(), "a\nb\nc\n\fd\ne\n");
}

TEST(TextPrinterTest, FontAttributesAreSetOnTheirOwnAndUnknownPrintersAreRefused) {
    TextPrinter printer;
    printer.setFontName("Arial");
    // Each setter changes only its own attribute, so italic stays false.
    printer.setFontBold(true);
    printer.setFontSize(11.5);
    EXPECT_EQ(printer.fontName(), "Arial");
    EXPECT_TRUE(printer.fontBold());
    EXPECT_FALSE(printer.fontItalic());
    EXPECT_DOUBLE_EQ(printer.fontSize(), 11.5);
    // An unknown device name throws PrinterError, while the current printer's own name is
    // accepted.
    EXPECT_THROW(printer.setCurrentPrinter("No Such Printer"), PrinterError);
    EXPECT_NO_THROW(printer.setCurrentPrinter(printer.currentPrinter().deviceName));
}

} // namespace
} // namespace wavelog::printing
