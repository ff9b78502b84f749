// The "Set up parameters" dialog over a list file and settings of the test's own.
#include "gui/main/frmSetup.h"

#include "gui/GuiFixture.h"

#include <QPushButton>
#include <QRadioButton>

namespace wavelog::gui::test {
namespace {

// The list file has four CRLF lines. The last, "X", is shorter than a two-letter code.
class frmSetupTest : public GuiTest {
protected:
    std::filesystem::path lscList() const {
        const auto file = m_dir / "lsclist.dat";
        wavelog::test::writeFile(file, "AD Adirondack\r\nKY Kentucky\r\nNE New England\r\nX\r\n");
        return file;
    }
};

// A stored "KY" preselects row 1 and the stored year checks its radio button. Choosing row 2 and
// OK then stores "NE", the first two characters of "NE New England", along with "2000".
TEST_F(frmSetupTest, PreselectsTheStoredLscAndStoresTheChoiceOnOk) {
    setup().setLSC("KY");
    setup().setFmtyear("1999");
    frmSetup dialog(setup(), nullptr, lscList());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Set up parameters"));
    auto* list = child<QListWidget>(dialog, "lsclist");
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(child<QRadioButton>(dialog, "fmt1999")->isChecked());
    EXPECT_TRUE(child<QPushButton>(dialog, "Ok")->isEnabled());

    list->setCurrentRow(2);
    child<QRadioButton>(dialog, "fmt2000")->setChecked(true);
    child<QPushButton>(dialog, "Ok")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(setup().getLSC(), "NE");
    EXPECT_EQ(setup().getFormatYear(), "2000");
}

// Row 3 holds only "X", so the single character is stored as it is.
TEST_F(frmSetupTest, ALineShorterThanTwoCharactersStoresWhatItHas) {
    frmSetup dialog(setup(), nullptr, lscList());
    child<QListWidget>(dialog, "lsclist")->setCurrentRow(3);
    child<QPushButton>(dialog, "Ok")->click();
    EXPECT_EQ(setup().getLSC(), "X");
}

// "ky" matches no line, so nothing is preselected and OK stays disabled until a row is chosen. The
// 2000 format is checked, since no year was stored. Cancel leaves the stored code untouched.
TEST_F(frmSetupTest, CancelAndALowerCaseCodeChangeAndPreselectNothing) {
    setup().setLSC("ky");
    frmSetup dialog(setup(), nullptr, lscList());
    auto* list = child<QListWidget>(dialog, "lsclist");
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_FALSE(child<QPushButton>(dialog, "Ok")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(dialog, "fmt2000")->isChecked());

    list->setCurrentRow(0);
    EXPECT_TRUE(child<QPushButton>(dialog, "Ok")->isEnabled());
    child<QPushButton>(dialog, "Cancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(setup().getLSC(), "ky");
}

// A list file that does not exist gives an empty list, so OK can never be enabled.
TEST_F(frmSetupTest, WithoutAListFileOnlyCancelIsPossible) {
    frmSetup dialog(setup(), nullptr, m_dir / "no-lsclist.dat");
    EXPECT_EQ(child<QListWidget>(dialog, "lsclist")->count(), 0);
    EXPECT_FALSE(child<QPushButton>(dialog, "Ok")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(dialog, "Cancel")->isEnabled());
}

} // namespace
} // namespace wavelog::gui::test
