// Every window of the program opened offscreen, every control walked: each one a screen reader can
// reach has a name, and a label that shows text reads that text.
#include "gui/GuiFixture.h"
#include "gui/import/ImportMeet.h"
#include "gui/main/About.h"
#include "gui/main/frmSetup.h"
#include "gui/main/getCourse.h"
#include "gui/meets/Addevent.h"
#include "gui/meets/ShowSwamMeets.h"
#include "gui/meets/addMeet.h"
#include "gui/meets/swmrEvents.h"
#include "gui/meets/viewMeetTypes.h"
#include "gui/meets/vwMeets.h"
#include "gui/people/MergeWith.h"
#include "gui/people/PossibleDuplicates.h"
#include "gui/people/SwimmerData.h"
#include "gui/people/editTeams.h"
#include "gui/people/swmrSearch.h"
#include "gui/rankings/AgeGrpSwim.h"
#include "gui/rankings/ReptDepth.h"
#include "qtprint/QtPrinter.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <functional>

namespace wavelog::gui::test {
namespace {

class AccessibleNamesTest : public GuiTest {
protected:
    AccessibleNamesTest() {
        makeDatabase("Results", {"ABSC"}, {{"ABSC", "SMITH", "ANN"}, {"ABSC", "SMITH", "BEA"}});
        pointSettingsAt("Results");
        m_window = openWindow();
    }

    // A grid's header is read through the grid (its column headers), not as a control of its own.
    static bool isControl(const QWidget* w) {
        if (qobject_cast<const QHeaderView*>(w))
            return false;
        return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
               qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w) ||
               qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QProgressBar*>(w);
    }

    // The controls of a shown window without the name a screen reader would say, and the labels
    // showing text that they do not give.
    static QStringList silentControls(QWidget& window) {
        QStringList silent;
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&window))
                continue;
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(w);
            const QString name = reader ? reader->text(QAccessible::Name) : QString();
            const QString what = window.objectName() + QLatin1Char('/') + w->objectName() + QLatin1Char(' ') +
                                 QString::fromLatin1(w->metaObject()->className());
            if (isControl(w) && name.trimmed().isEmpty())
                silent << what + QStringLiteral(": no name");
            // A combo box is read by its current choice ("/", "Local"); what it chooses comes from
            // the label that names it, as a form's label does.
            if (qobject_cast<const QComboBox*>(w) && reader && reader->relations(QAccessible::Label).isEmpty())
                silent << what + QStringLiteral(": no label names it");
            if (const auto* label = qobject_cast<const QLabel*>(w)) {
                const QString shown = label->text().remove(QLatin1Char('&'));
                const QString read = name + QLatin1Char(' ') + (reader ? reader->text(QAccessible::Description) : "");
                if (!shown.isEmpty() && !shown.startsWith(QLatin1Char('<')) && !read.contains(shown))
                    silent << what + QStringLiteral(": shows \"") + shown + QStringLiteral("\" but reads \"") + name +
                                  QLatin1Char('"');
            }
        }
        return silent;
    }

    std::unique_ptr<Menu> m_window;
};

TEST_F(AccessibleNamesTest, EveryControlOfEveryWindowHasANameAndEveryLabelReadsItsText) {
    db::dBase& db = m_window->session();
    m_window->setStatus(QStringLiteral("Database compacted"));
    std::vector<std::pair<const char*, std::function<QWidget*()>>> windows = {
        {"main window", [&]() -> QWidget* { return nullptr; }},
        {"Swimmer Data", [&] { return new SwimmerData(db, "ABSC", "SMITH, ANN"); }},
        {"Teams", [&] { return new editTeams(db); }},
        {"Search", [&] { return new swmrSearch(db); }},
        {"Meets imported", [&] { return new vwMeets(db); }},
        {"Meet types", [&] { return new viewMeetTypes(db); }},
        {"Swimmer Events", [&] { return new swmrEvents(db, "ANN", "SMITH"); }},
        {"ShowMeets", [&] { return new ShowSwamMeets(db, 1); }},
        {"Add meet", [&] { return new addMeet(db); }},
        {"Add event", [&] { return new Addevent(db, 1); }},
        {"Possible duplicates", [&] { return new PossibleDuplicates(db); }},
        {"Merge with", [&] { return new MergeWith(db, 1, "SMITH, ANN", "SMITH"); }},
        {"Set up LSC parameters", [&] { return new frmSetup(setup()); }},
        {"About", [&] { return new About(); }},
        {"Course", [&] { return new getCourse(); }},
        {"Best times", [&] { return new AgeGrpSwim(db, m_window->printer()); }},
        {"Report depth", [&] { return new ReptDepth(); }},
        {"Import", [&] { return new ImportMeet(db, m_window->setup(), m_window->printer()); }},
    };
    for (auto& [title, make] : windows) {
        std::unique_ptr<QWidget> made(make());
        QWidget& window = made ? *made : static_cast<QWidget&>(*m_window);
        window.show();
        const QStringList silent = silentControls(window);
        EXPECT_TRUE(silent.isEmpty()) << title << ":\n  " << silent.join(QStringLiteral("\n  ")).toStdString();
        window.hide();
    }
}

} // namespace
} // namespace wavelog::gui::test
