// The fastest-times window by keyboard and by screen reader: a ranking and its print preview by
// key events alone, the age group shown is the one ranked, the grid is one tab stop in the
// screen's order, the texts that change are read and announced, columns sort, and the window's
// sizes come back.
#include "gui/common/DatabaseChanged.h"
#include "gui/common/FileDialog.h"
#include "gui/common/MessageBox.h"
#include "gui/common/WindowGeometry.h"
#include "gui/rankings/AgeGrpSwim.h"
#include "qtprint/QtPrinter.h"
#include "reports/MeetReportsFixture.h"
#include "reports/RankingList.h"
#include "reports/RankingRequest.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace wavelog::reports::test {
namespace {

using gui::MessageBox;

class AgeGrpSwimKeysTest : public MeetReportsTest {
protected:
    AgeGrpSwimKeysTest() {
        MessageBox::setTestMode(true);
        gui::FileDialog::setTestMode(true);
        m_printer.setOutput(qtprint::QtPrinter::Output::Pdf);
        m_printer.setPdfFile(QString::fromStdString((m_out / "printed.pdf").string()));
    }
    ~AgeGrpSwimKeysTest() override { gui::WindowGeometry::setSettingsFile({}); }

    template <typename T> T* child(gui::AgeGrpSwim& window, const char* name) {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    // Shows the window and waits until it has the keyboard.
    static void showActive(gui::AgeGrpSwim& window) {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    static void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ASSERT_NE(focused(), nullptr);
        QTest::keyClick(focused(), static_cast<Qt::Key>(k), modifiers);
    }
    static QStringList column(gui::AgeGrpSwim& window, int c) {
        QStringList texts;
        const auto* model = window.findChild<QTableView*>(QStringLiteral("Swimtimes"))->model();
        for (int r = 0; r < model->rowCount(); ++r)
            texts << model->index(r, c).data().toString();
        return texts;
    }
    static QStringList names(const std::vector<RankingRow>& rows) {
        QStringList texts;
        for (const auto& row : rows)
            texts << QString::fromStdString(row.name);
        return texts;
    }

    wavelog::test::TempDir m_out;
    qtprint::QtPrinter m_printer;
};

TEST_F(AgeGrpSwimKeysTest, RanksAnAgeGroupAndOpensThePrintPreviewByKeysAlone) {
    m_printer.setOutput(qtprint::QtPrinter::Output::Preview);
    gui::AgeGrpSwim window(m_db, m_printer);
    QWidget mainWindow; // the program hands the printer its main window
    m_printer.setPreviewParent(&mainWindow);
    showActive(window);

    key(Qt::Key_G, Qt::AltModifier); // "Age &group"
    EXPECT_EQ(focused(), child<QListWidget>(window, "AgeGrp"));
    key(Qt::Key_Down); // 0-10 -> 11-12
    EXPECT_EQ(child<QLineEdit>(window, "Ages")->text(), QStringLiteral("11-12"));
    key(Qt::Key_Return); // Find is the default button
    const auto expected = RankingList::rank(m_db, rankingQuery({"Free", "50", "F", "11-12", "YDS"}));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(column(window, 1), names(expected));
    EXPECT_EQ(child<QLabel>(window, "gridCaption")->text(), QStringLiteral("Girls 11-12, 50 Free, Yds"));

    // The preview is modal: a timer answers it by key once it is up.
    QString previewShown;
    const QWidget* previewOver = nullptr;
    QStringList silent; // controls of the preview a screen reader cannot name
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* preview = QApplication::activeModalWidget();
        if (!preview)
            return;
        answer.stop();
        previewShown = preview->objectName();
        previewOver = preview->parentWidget();
        for (QWidget* control : preview->findChildren<QWidget*>()) {
            const bool takesFocus = control->focusPolicy() != Qt::NoFocus && control->isVisibleTo(preview);
            if (takesFocus && control->accessibleName().isEmpty() && control->accessibleDescription().isEmpty() &&
                (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
                 qobject_cast<QAbstractScrollArea*>(control)))
                silent << QString::fromLatin1(control->metaObject()->className());
        }
        QTest::keyClick(preview, Qt::Key_Escape);
    });
    answer.start(20);
    key(Qt::Key_P, Qt::AltModifier); // "&Print" (a mnemonic presses its button a moment later)
    EXPECT_TRUE(QTest::qWaitFor([&] { return !previewShown.isEmpty(); }, 5000));
    answer.stop();
    EXPECT_EQ(previewShown, QStringLiteral("printPreview"));
    // Over the ranking window, which the window system gives the keyboard back to once the preview
    // is closed (scripts/check-atspi.sh sees that on a real X server).
    EXPECT_EQ(previewOver, &window);
    EXPECT_TRUE(silent.isEmpty()) << silent.join(QStringLiteral(", ")).toStdString();
    ASSERT_FALSE(m_printer.lastDocument().pages.empty());
    EXPECT_TRUE(m_printer.lastDocument().pages.front().front().text.startsWith(QStringLiteral("11-12 Girls")));
    EXPECT_TRUE(MessageBox::takeShown().empty());
}

TEST_F(AgeGrpSwimKeysTest, TheAgeGroupShownIsTheOneRanked) {
    gui::AgeGrpSwim window(m_db, m_printer);
    showActive(window);
    auto* groups = child<QListWidget>(window, "AgeGrp");
    auto* ages = child<QLineEdit>(window, "Ages");
    EXPECT_EQ(ages->text(), groups->currentItem()->text()); // the first group at start

    groups->setFocus();
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Down); // 0-10 -> 15-16
    EXPECT_EQ(groups->currentItem()->text(), QStringLiteral("15-16"));
    EXPECT_EQ(ages->text(), QStringLiteral("15-16"));
    key(Qt::Key_Return);
    EXPECT_TRUE(child<QLabel>(window, "gridCaption")->text().contains(QStringLiteral("15-16")));

    // A typed group highlights it; any other range highlights none.
    ages->setFocus();
    ages->selectAll();
    QTest::keyClicks(ages, QStringLiteral("11-12"));
    EXPECT_EQ(groups->currentItem()->text(), QStringLiteral("11-12"));
    ages->selectAll();
    QTest::keyClicks(ages, QStringLiteral("9-12"));
    EXPECT_EQ(groups->currentItem(), nullptr);
    EXPECT_TRUE(groups->selectedItems().isEmpty());
    key(Qt::Key_Return);
    EXPECT_TRUE(child<QLabel>(window, "gridCaption")->text().contains(QStringLiteral("9-12")));

    // An empty box says what to do, not ": use an age range".
    ages->clear();
    key(Qt::Key_Return);
    const auto shown = MessageBox::takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("Ages: choose an age group"))) << shown[0].text.toStdString();
    EXPECT_EQ(focused(), groups);
}

TEST_F(AgeGrpSwimKeysTest, TabFollowsTheScreenAndTheGridIsOneTabStop) {
    gui::AgeGrpSwim window(m_db, m_printer);
    showActive(window);
    child<QLineEdit>(window, "Ages")->setText(QStringLiteral("11-12"));
    child<QPushButton>(window, "Find")->click();
    ASSERT_GT(child<QTableView>(window, "Swimtimes")->model()->rowCount(), 2);

    QStringList order;
    for (int i = 0; i < 20 && !order.contains(focused()->objectName()); ++i) {
        order << focused()->objectName();
        key(Qt::Key_Tab);
    }
    // The choices top to bottom, left to right, then the grid, then the buttons (the disabled ones
    // are passed over).
    const QStringList choices = {"Distances", "Strokes", "Ages",    "AgeGrp", "Swimtimes",
                                 "Find",      "Printit", "saveCsv", "Closit"};
    QStringList seen;
    for (const auto& name : order)
        if (choices.contains(name))
            seen << name;
    EXPECT_EQ(seen, choices) << order.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(order.front().startsWith(QStringLiteral("course")));

    // Inside the grid the arrows move; Tab and Ctrl+Tab leave it.
    auto* grid = child<QTableView>(window, "Swimtimes");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    key(Qt::Key_Down);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("Find"));
    grid->setFocus();
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("Find"));
    grid->setFocus();
    key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("AgeGrp"));
}

TEST_F(AgeGrpSwimKeysTest, ControlsAreNamedAndTheChangingLinesAreReadAndAnnounced) {
    gui::AgeGrpSwim window(m_db, m_printer);
    showActive(window);
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(face, nullptr);
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << widget->objectName().toStdString();
    }

    // The status line has no accessible name of its own, so that a reader names it by its text
    // (and Qt announces each new text of such a label).
    auto* status = child<QLabel>(window, "Status");
    child<QLineEdit>(window, "Ages")->setText(QStringLiteral("11-12"));
    child<QPushButton>(window, "Find")->click();
    EXPECT_TRUE(status->accessibleName().isEmpty());
    // The status line is read by its text, and says which line it is.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(status);
    EXPECT_EQ(face->text(QAccessible::Name), status->text());
    EXPECT_TRUE(status->text().endsWith(QStringLiteral("rows")));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Status"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(child<QLabel>(window, "lbmeetname"))->text(QAccessible::Name),
              QStringLiteral("No meet file is open."));

    // The grid's columns are announced by their headers.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(child<QTableView>(window, "Swimtimes"));
    ASSERT_NE(grid->tableInterface(), nullptr);
    EXPECT_EQ(grid->tableInterface()->columnDescription(1), QStringLiteral("Name"));
    EXPECT_EQ(grid->tableInterface()->columnDescription(4), QStringLiteral("Time"));
}

TEST_F(AgeGrpSwimKeysTest, AClickOnAColumnHeaderSortsByIt) {
    gui::AgeGrpSwim window(m_db, m_printer);
    showActive(window);
    child<QLineEdit>(window, "Ages")->setText(QStringLiteral("11-12"));
    child<QPushButton>(window, "Find")->click();
    auto* header = child<QTableView>(window, "Swimtimes")->horizontalHeader();
    const auto places = column(window, 0);
    const auto clickHeader = [&](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    };
    clickHeader(1); // by name
    auto byName = column(window, 1);
    EXPECT_TRUE(std::is_sorted(byName.begin(), byName.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    }));
    clickHeader(4); // by time: the ranking's order again, numbers as numbers
    EXPECT_EQ(column(window, 0), places);
    clickHeader(4);
    // Equal times share a place, so only the places' order is fixed.
    auto descending = column(window, 0);
    EXPECT_TRUE(std::is_sorted(descending.begin(), descending.end(),
                               [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); }));
}

TEST_F(AgeGrpSwimKeysTest, ARankingOnScreenFollowsTheDatabase) {
    gui::AgeGrpSwim window(m_db, m_printer);
    showActive(window);
    child<QLineEdit>(window, "Ages")->setText(QStringLiteral("11-12"));
    child<QPushButton>(window, "Find")->click();
    const auto before = column(window, 1);
    ASSERT_FALSE(before.isEmpty());
    // The fastest swimmer's swims go, as a meet deletion would take them: the window ranks again.
    m_db.execute("DELETE FROM Events WHERE SwimmerKey = (SELECT SwimmerKey FROM Swimmers WHERE "
                 "Lastname || ', ' || Firstname = ?1 OR Firstname || ' ' || Lastname = ?1)",
                 before.front().toStdString());
    gui::DatabaseChanged::announce(m_db);
    const auto after = column(window, 1);
    EXPECT_FALSE(after.contains(before.front())) << after.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(after.size(), before.size() - before.count(before.front()));
}

TEST_F(AgeGrpSwimKeysTest, TheWindowAndItsColumnsKeepTheirSizesBetweenStarts) {
    const auto ini = m_out / "wavelog.ini";
    gui::WindowGeometry::setSettingsFile(ini);
    {
        gui::AgeGrpSwim window(m_db, m_printer);
        showActive(window);
        window.resize(1000, 640);
        child<QTableView>(window, "Swimtimes")->horizontalHeader()->resizeSection(1, 234);
        window.close();
    }
    gui::AgeGrpSwim again(m_db, m_printer);
    EXPECT_EQ(again.size(), QSize(1000, 640));
    again.show();
    child<QLineEdit>(again, "Ages")->setText(QStringLiteral("11-12"));
    child<QPushButton>(again, "Find")->click(); // a ranking does not size the kept columns anew
    EXPECT_EQ(child<QTableView>(again, "Swimtimes")->horizontalHeader()->sectionSize(1), 234);
}

} // namespace
} // namespace wavelog::reports::test
