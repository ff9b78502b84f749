// The printer and label profiles: the stored font forms, the choice of the stored printers, and
// the labels on continuous stock and on sheets.
#include "printing/FakePrinters.h"
#include "printing/Labels.h"
#include "printing/PrinterFont.h"
#include "printing/clsPrinters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace wavelog::printing::test {
namespace {

// get_token returns the text before the first comma and leaves what follows the comma in text,
// blanks included. With no comma it returns the whole text and leaves text as it was.
TEST(PrinterFont, GetTokenCutsAtTheFirstCommaOrTakesEverything) {
    std::string text = "Arial, 12,True";
    EXPECT_EQ(get_token(text), "Arial");
    EXPECT_EQ(text, " 12,True");
    EXPECT_EQ(get_token(text), " 12");
    EXPECT_EQ(get_token(text), "True");
    EXPECT_EQ(text, "True"); // no comma left: the text stays
}

// Only "True" in exactly that case reads as a page font flag, and an empty name with size 0 reads
// as Courier 10. The label form ignores the flags of "True", takes "1" as true and rounds 10.5 to
// 11. pageFontValue trims the name and writes "True"/"False".
TEST(PrinterFont, StoredFormsReadAsTheSettingsFileMeansThem) {
    struct Case {
        const char* value;
        PrinterFont page;
        PrinterFont label;
    };
    const Case cases[] = {
        {"Arial, 12,True,False", {"Arial", 12, true, false}, {"Arial", 12, false, false}},
        {"Arial,12,true,False", {"Arial", 12, false, false}, {"Arial", 12, false, false}},
        {",0,True,True", {"Courier", 10, true, true}, {"Courier", 10, false, false}},
        {"Times,10.5,1,1", {"Times", 10.5, false, false}, {"Times", 11, true, true}},
        {"Courier New,10,0,0", {"Courier New", 10, false, false}, {"Courier New", 10, false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readPageFont(c.value), c.page) << c.value;
        EXPECT_EQ(readLabelFont(c.value), c.label) << c.value;
    }
    const PrinterFont font{" Arial ", 10.5, true, false};
    EXPECT_EQ(pageFontValue(font), "Arial, 10.5,True,False");
    EXPECT_EQ(readPageFont(pageFontValue(font)), (PrinterFont{"Arial", 10.5, true, false}));
    EXPECT_EQ(readLabelFont(labelFontValue({"Arial", 12, true, false})), (PrinterFont{"Arial", 12, true, false}));
}

// The entry picked is the first choice not below the size; 36 is above every choice and gets the
// last one, 24.
TEST(PrinterFont, TheSizeListShowsTheFirstSizeNotBelowTheFont) {
    EXPECT_EQ(fontSizeChoices[fontSizeEntry(13)], 14);
    EXPECT_EQ(fontSizeChoices[fontSizeEntry(10)], 10);
    EXPECT_EQ(fontSizeChoices[fontSizeEntry(7.5)], 8);
    EXPECT_EQ(fontSizeChoices[fontSizeEntry(36)], 24);
}

// Each setup() call opens the same settings file in the test's own folder, so a new Setup sees
// what an earlier one stored.
class ProfilesTest : public ::testing::Test {
protected:
    settings::Setup setup() const { return settings::Setup(m_dir / "wavelog.ini"); }
    static std::vector<PrinterInfo> installed() {
        return {{"Office", "cups", "lp0", {"Arial"}}, {"Labeller", "zebra", "usb", {"Courier"}}};
    }
    wavelog::test::TempDir m_dir;
};

// The inner scope ends the first clsPrinters before the checks. Its printer choice is seen on the
// printer and its font on the settings file, and a new clsPrinters over fresh printers selects the
// stored printer.
TEST_F(ProfilesTest, ThePagePrinterAndFontsComeFromTheSettings) {
    FakePrinters printer(installed());
    {
        clsPrinters defaults(printer, setup());
        EXPECT_EQ(defaults.pagePrinter().deviceName, "Office");
        EXPECT_EQ(defaults.HeaderFont(), (PrinterFont{printer.fontName(), 10, false, false}));
        defaults.setPagePrinter(installed()[1]);
        defaults.setSubHeadFontValue({"Arial", 14, true, false});
    }
    EXPECT_EQ(printer.currentPrinter().deviceName, "Labeller");
    EXPECT_EQ(setup().getProfile("Fonts", "SubHead", ""), "Arial, 14,True,False");

    FakePrinters fresh(installed());
    clsPrinters stored(fresh, setup());
    EXPECT_EQ(fresh.currentPrinter().deviceName, "Labeller");
    EXPECT_EQ(stored.subHeadFont(), (PrinterFont{"Arial", 14, true, false}));

    // A stored printer that is gone leaves the current printer as it is.
    setup().putProfile("Printer", "Printername", "Gone");
    FakePrinters other(installed());
    clsPrinters missing(other, setup());
    EXPECT_EQ(other.currentPrinter().deviceName, "Office");
}

// Numbered first names let the tests find where each label landed.
std::vector<LabelAddress> addresses(int count) {
    std::vector<LabelAddress> records;
    for (int i = 1; i <= count; ++i)
        records.push_back({"Ann" + std::to_string(i), "", "Smith", "", "1 Main St", "Lexington", "KY", "40502"});
    return records;
}

TEST_F(ProfilesTest, LabelLines) {
    EXPECT_EQ(Labels::label_name_line({"Ann", "", "Smith", "", "", "", "", ""}), "AnnSmith");
    EXPECT_EQ(Labels::label_name_line({"Ann", "Marie", "Smith", "Jones", "", "", "", ""}), "AnnMarie Smith Jones");
    EXPECT_EQ(Labels::label_town_line({"", "", "", "", "", "Lexington", "KY", "40502"}), "Lexington, KY 40502");
}

// With no label printer stored, labels are not sheet-fed: a form feed goes before every label
// after the first.
TEST_F(ProfilesTest, ContinuousStockPrintsALabelAPage) {
    FakePrinters printer(installed());
    Labels labels(printer, setup());
    EXPECT_FALSE(labels.sheetMode());
    labels.printLabels(addresses(2));
    EXPECT_EQ(printer.text(),
              "Ann1Smith\n1 Main St\nLexington, KY 40502\n\fAnn2Smith\n1 Main St\nLexington, KY 40502\n");
}

// A printer that refuses the tractor bin, with a stored label printer, puts labels on sheets and
// leaves Office current. With 23 labels, page one holds 20 (ten rows of two), and page two has
// labels 21 and 22 at the left and right label columns, with 23 alone in the next row.
TEST_F(ProfilesTest, SheetsHoldTenRowsOfTwoAndAnOddLastLabelIsPrintedAlone) {
    FakePrinters printer(installed(), /*refuseTractor=*/true);
    setup().putProfile("Labels", "Printername", "Labeller");
    setup().putProfile("Labels", "Driver", "zebra");
    Labels labels(printer, setup());
    EXPECT_TRUE(labels.sheetMode());
    EXPECT_EQ(labels.labelPrinter().deviceName, "Labeller");
    EXPECT_EQ(printer.currentPrinter().deviceName, "Office");

    labels.printLabels(addresses(23));
    EXPECT_EQ(printer.currentPrinter().deviceName, "Office");
    const std::string& text = printer.text();
    const auto firstPage = text.substr(0, text.find('\f'));
    const auto secondPage = text.substr(text.find('\f') + 1);
    EXPECT_NE(firstPage.find("Ann19Smith"), std::string::npos);
    EXPECT_NE(firstPage.find("Ann20Smith"), std::string::npos);
    EXPECT_EQ(firstPage.find("Ann21Smith"), std::string::npos);
    // Page two: the 21st and 22nd side by side in the first row, the 23rd alone in the next.
    const auto row = secondPage.substr(0, secondPage.find('\n'));
    EXPECT_EQ(row.find("Ann21Smith"), static_cast<std::size_t>(Labels::leftLabelX / TextPrinter::columnTwips));
    EXPECT_EQ(row.find("Ann22Smith"), static_cast<std::size_t>(Labels::rightLabelX / TextPrinter::columnTwips));
    EXPECT_NE(secondPage.find("Ann23Smith"), std::string::npos);
}

} // namespace
} // namespace wavelog::printing::test
