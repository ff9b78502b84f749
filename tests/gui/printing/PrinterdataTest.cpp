// The printer set-up dialog over the program's printer and a settings file of the test's own.
#include "gui/printing/Printerdata.h"

#include "gui/GuiFixture.h"
#include "qtprint/QtPrinter.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace wavelog::gui::test {
namespace {

using qtprint::QtPrinter;

// Each test builds its dialog over this fixture's printer and the settings file that setup()
// returns, so what OK writes can be read back through setup().
class PrinterdataTest : public GuiTest {
protected:
    // The dialog lists this printer, and OK stores its current device name under
    // Printer/Printername.
    QtPrinter m_printer;
};

// Returns the first item whose text equals the given text exactly, or null when no item matches.
QListWidgetItem* entry(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

TEST_F(PrinterdataTest, ShowsTheStoredFontsAndStoresTheEditedOnesOnOk) {
    // The fields of a font entry are name, size, bold and italic: the Bold box later turns the
    // header's third field True, and the page's Italic box shows its fourth.
    setup().putProfile("Fonts", "Header", "DejaVu Sans, 13,False,False");
    setup().putProfile("Fonts", "Page", "DejaVu Serif, 10,False,True");
    // The profile reads the stored entries before the dialog opens, and the dialog shows what the
    // profile read.
    printing::clsPrinters profile(m_printer, setup());
    Printerdata dialog(profile, m_printer, setup());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Set Fonts for Printers"));

    auto* printers = child<QListWidget>(dialog, "prlist");
    ASSERT_GT(printers->count(), 0);
    EXPECT_TRUE(printers->item(0)->text().contains(QStringLiteral(" on ")));
    auto* fonts = child<QListWidget>(dialog, "prfonts");
    auto* sizes = child<QListWidget>(dialog, "prfontsize");
    ASSERT_NE(fonts->currentItem(), nullptr);
    EXPECT_EQ(fonts->currentItem()->text(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(sizes->currentItem()->text(), QStringLiteral("14")); // 13 shows as the next size up
    EXPECT_EQ(child<QLabel>(dialog, "prnPict")->text(), QStringLiteral("DejaVu Sans"));

    // The header edited; the main page font looked at, and so the header kept; OK stores both.
    child<QCheckBox>(dialog, "Bold")->setChecked(true);
    // Switching to the page font shows that font's stored values while the header's edit is held,
    // so both entries reach OK.
    child<QRadioButton>(dialog, "opPage")->click();
    EXPECT_EQ(fonts->currentItem()->text(), QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(child<QCheckBox>(dialog, "Italic")->isChecked());
    sizes->setCurrentItem(entry(sizes, QStringLiteral("12")));
    auto* labelFonts = child<QListWidget>(dialog, "lbfonts");
    labelFonts->setCurrentItem(entry(labelFonts, QStringLiteral("DejaVu Sans Mono")));
    auto* labelSizes = child<QListWidget>(dialog, "lblfontsize");
    labelSizes->setCurrentItem(entry(labelSizes, QStringLiteral("9")));
    child<QPushButton>(dialog, "OK")->click();

    // The header is written with the size it showed (14, not the stored 13) and with Bold from the
    // checkbox.
    EXPECT_EQ(setup().getProfile("Fonts", "Header", ""), "DejaVu Sans, 14,True,False");
    EXPECT_EQ(setup().getProfile("Fonts", "Page", ""), "DejaVu Serif, 12,False,True");
    EXPECT_EQ(setup().getProfile("Printer", "Printername", ""), m_printer.currentPrinter().deviceName);
    // The label font is written in its own form: no space after the name, and 0 for each unset
    // flag.
    EXPECT_EQ(setup().getProfile("Labels", "Font", ""), "DejaVu Sans Mono,9,0,0");
}

TEST_F(PrinterdataTest, CancelStoresNothing) {
    printing::clsPrinters profile(m_printer, setup());
    Printerdata dialog(profile, m_printer, setup());
    child<QCheckBox>(dialog, "Italic")->setChecked(true);
    child<QPushButton>(dialog, "Cancel")->click();
    // The default "none" comes back only because Cancel left the keys unwritten.
    EXPECT_EQ(setup().getProfile("Fonts", "Header", "none"), "none");
    EXPECT_EQ(setup().getProfile("Labels", "Font", "none"), "none");
}

} // namespace
} // namespace wavelog::gui::test
