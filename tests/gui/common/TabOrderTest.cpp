// Tab walks every window's controls in the order a reader meets them: top to bottom, and left to
// right along a row; it reaches every enabled control that takes focus, and a grid is one stop.
#include "gui/GuiFixture.h"
#include "gui/import/ClubAlias.h"
#include "gui/import/ImportMeet.h"
#include "gui/import/StoredClubAliases.h"
#include "gui/import/UnmatchedSwmrs.h"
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
#include "gui/printing/Printerdata.h"
#include "gui/rankings/AgeGrpSwim.h"
#include "gui/rankings/ReptDepth.h"
#include "import/ClubAliasSession.h"
#include "import/MatchingSession.h"
#include "printing/clsPrinters.h"
#include "qtprint/QtPrinter.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QTest>
#include <algorithm>
#include <functional>

namespace wavelog::gui::test {
namespace {

// How a window is read: by rows across the whole window, or (a window laid out in two columns) the
// left column, then the right one, each by rows.
enum class Reading { Rows, Columns };

// One window to walk: how to make it (nullptr: the main window itself), and how it is read.
struct WindowCase {
    const char* name;
    std::function<QWidget*(Menu&, const settings::Setup&)> make;
    Reading reading = Reading::Rows;
};

// A dialog over an object that must outlive it: the object goes when the dialog does.
template <typename Dialog, typename Held> QWidget* holding(Held* held, std::function<Dialog*(Held&)> make) {
    Dialog* dialog = make(*held);
    QObject::connect(dialog, &QObject::destroyed, [held] { delete held; });
    return dialog;
}

std::ostream& operator<<(std::ostream& out, const WindowCase& c) {
    return out << c.name;
}

// Controls that are one stop although they hold widgets of their own (a combo box's line edit, a
// spin box's editor, a list's viewport).
bool isCompound(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w);
}

// The control a focused widget belongs to: the outermost compound control around it, if any.
QWidget* controlOf(QWidget* w, const QWidget& window) {
    QWidget* control = w;
    for (QWidget* up = w ? w->parentWidget() : nullptr; up && up != &window; up = up->parentWidget())
        if (isCompound(up))
            control = up;
    return control;
}

// Option buttons of one exclusive group are one stop: Tab reaches the group, arrows move inside it.
const QObject* stopOf(QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control); button && button->isCheckable()) {
        if (button->group() && button->group()->exclusive())
            return button->group();
        if (button->autoExclusive())
            return button->parentWidget();
    }
    return control;
}

QString nameOf(const QObject* stop) {
    if (const auto* group = qobject_cast<const QButtonGroup*>(stop))
        return QStringLiteral("group of ") +
               (group->buttons().isEmpty() ? QString() : group->buttons()[0]->objectName());
    const auto* w = qobject_cast<const QWidget*>(stop);
    const QString name = stop->objectName().isEmpty() && w ? w->accessibleName() : stop->objectName();
    return name.isEmpty() ? QString::fromLatin1(stop->metaObject()->className()) : name;
}

// Controls by rows (controls whose tops lie within half the smaller height, at least 8 pixels, are on
// one row), each row from left to right.
QList<QWidget*> byRows(QList<QWidget*> controls, QWidget& window) {
    auto topLeft = [&window](const QWidget* w) { return w->mapTo(&window, QPoint(0, 0)); };
    std::stable_sort(controls.begin(), controls.end(),
                     [&](const QWidget* a, const QWidget* b) { return topLeft(a).y() < topLeft(b).y(); });
    QList<QWidget*> ordered;
    for (qsizetype first = 0; first < controls.size();) {
        const int rowTop = topLeft(controls[first]).y();
        const int rowHeight = controls[first]->height();
        qsizetype end = first + 1;
        while (end < controls.size() &&
               topLeft(controls[end]).y() - rowTop <= std::max(8, std::min(rowHeight, controls[end]->height()) / 2))
            ++end;
        QList<QWidget*> row = controls.mid(first, end - first);
        std::stable_sort(row.begin(), row.end(),
                         [&](const QWidget* a, const QWidget* b) { return topLeft(a).x() < topLeft(b).x(); });
        ordered << row;
        first = end;
    }
    return ordered;
}

// The window's enabled, shown controls that Tab should reach, in reading order.
QList<QWidget*> readingOrder(QWidget& window, Reading reading) {
    QList<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        if (controlOf(w, window) != w)
            continue;
        controls << w;
    }
    if (reading == Reading::Rows)
        return byRows(controls, window);
    const int middle = window.width() / 2;
    QList<QWidget*> left;
    QList<QWidget*> right;
    for (QWidget* w : controls)
        (w->mapTo(&window, QPoint(0, 0)).x() < middle ? left : right) << w;
    return byRows(left, window) + byRows(right, window);
}

// The stops in order, each once (the first option button of a group stands for it).
QList<const QObject*> stopsOf(const QList<QWidget*>& controls) {
    QList<const QObject*> stops;
    for (QWidget* w : controls)
        if (!stops.contains(stopOf(w)))
            stops << stopOf(w);
    return stops;
}

QString namesOf(const QList<const QObject*>& stops) {
    QStringList names;
    for (const QObject* stop : stops)
        names << nameOf(stop);
    return names.join(QStringLiteral(", "));
}

// One lap of Tab presses on the focused control from the first stop until focus comes back to it;
// returns the stops met, or why the lap could not be finished.
struct Lap {
    QList<const QObject*> walked;
    QString problem;
};

Lap walkLap(QWidget& window, QWidget* first, qsizetype stops) {
    first->setFocus(Qt::TabFocusReason);
    Lap lap{{stopOf(controlOf(QApplication::focusWidget(), window))}, {}};
    for (qsizetype step = 0; step <= stops + 2; ++step) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused) {
            lap.problem = QStringLiteral("focus left the window after ") + namesOf(lap.walked);
            return lap;
        }
        QTest::keyClick(focused, Qt::Key_Tab);
        const QObject* now = stopOf(controlOf(QApplication::focusWidget(), window));
        if (now == lap.walked.back() && stops > 1) {
            lap.problem =
                QStringLiteral("Tab stays in ") + nameOf(now) + QStringLiteral(" (a grid or text must be one stop)");
            return lap;
        }
        if (now == lap.walked.front())
            break;
        lap.walked << now;
    }
    return lap;
}

// Walks the window by Tab and compares with the reading order; empty when they agree. Reaching a
// list may enable the buttons that act on its current item, so a lap that changed which controls
// are enabled is walked once more against the new reading order.
QString walkProblem(QWidget& window, Reading reading) {
    QList<QWidget*> controls = readingOrder(window, reading);
    if (controls.isEmpty())
        return {};
    Lap lap = walkLap(window, controls.front(), controls.size());
    if (const QList<QWidget*> after = readingOrder(window, reading); after != controls) {
        controls = after;
        lap = walkLap(window, controls.front(), controls.size());
    }
    const QList<const QObject*> expected = stopsOf(controls);
    if (!lap.problem.isEmpty() || lap.walked == expected)
        return lap.problem;
    return QStringLiteral("Tab walks:     ") + namesOf(lap.walked) + QStringLiteral("\nreading order: ") +
           namesOf(expected);
}

class TabOrderTest : public GuiTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    TabOrderTest() {
        makeDatabase("Results", {"ABSC", "ZZSC"},
                     {{"ABSC", "SMITH", "ANN"}, {"ZZSC", "SMITH", "ANN"}, {"ABSC", "JONES", "BEA"}});
        pointSettingsAt("Results");
        m_window = openWindow();
        // A meet with swims, and a pair of swimmers that may be one child, so that every list has
        // rows and every button that needs a chosen row is enabled.
        m_window->session().executeScript(
            "UPDATE Swimmers SET Birthday = '2010-06-01', Sex = 'F';\n"
            "INSERT INTO Meets (MeetName, MeetDate, Location, CourseKey, MeetTypeKey) VALUES ('Spring Open', "
            "'2024-03-02', 'Lexington', 1, 1);\n"
            "INSERT INTO Events (SwimmerKey, MeetKey, CourseKey, ClubKey, StrokeKey, Distance, SwimTime, "
            "SplitEventKey) VALUES (1, 1, 1, 1, 1, 50, 31.25, 0), (2, 1, 1, 2, 2, 50, 35.5, 0);");
        m_window->setClub(QStringLiteral("ABSC"));
    }

    std::unique_ptr<Menu> m_window;
};

TEST_P(TabOrderTest, TabWalksEveryControlInReadingOrder) {
    const WindowCase& c = GetParam();
    std::unique_ptr<QWidget> made(c.make(*m_window, setup()));
    QWidget& window = made ? *made : static_cast<QWidget&>(*m_window);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QString problem = walkProblem(window, c.reading);
    window.hide();
    EXPECT_TRUE(problem.isEmpty()) << c.name << ":\n" << problem.toStdString();
}

// Named for the test's name: letters and digits only.
std::string caseName(const ::testing::TestParamInfo<WindowCase>& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)))
            name += *p;
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    PeopleAndMeetsWindows, TabOrderTest,
    ::testing::Values(
        WindowCase{"Swimmer Data", [](Menu& m, auto&) { return new SwimmerData(m.session(), "ABSC", "SMITH, ANN"); }},
        WindowCase{"Teams", [](Menu& m, auto&) { return new editTeams(m.session()); }},
        WindowCase{"Search", [](Menu& m, auto&) { return new swmrSearch(m.session()); }},
        WindowCase{"Merge with", [](Menu& m, auto&) { return new MergeWith(m.session(), 1, "SMITH, ANN", "SMITH"); }},
        WindowCase{"Possible duplicates", [](Menu& m, auto&) { return new PossibleDuplicates(m.session()); }},
        WindowCase{"Meets imported", [](Menu& m, auto&) { return new vwMeets(m.session()); }},
        WindowCase{"Meet types", [](Menu& m, auto&) { return new viewMeetTypes(m.session()); }},
        WindowCase{"Swimmer Events", [](Menu& m, auto&) { return new swmrEvents(m.session(), "ANN", "SMITH"); }},
        WindowCase{"ShowMeets", [](Menu& m, auto&) { return new ShowSwamMeets(m.session(), 1); }},
        WindowCase{"Add meet", [](Menu& m, auto&) { return new addMeet(m.session()); }},
        WindowCase{"Add event", [](Menu& m, auto&) { return new Addevent(m.session(), 1); }}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    OtherWindows, TabOrderTest,
    ::testing::Values(
        WindowCase{"Main window", [](Menu&, auto&) -> QWidget* { return nullptr; }},
        WindowCase{"Set up LSC parameters", [](Menu&, const settings::Setup& s) { return new frmSetup(s); }},
        WindowCase{"About", [](Menu&, auto&) { return new About(); }},
        WindowCase{"Course", [](Menu&, auto&) { return new getCourse(); }},
        WindowCase{"Best times", [](Menu& m, auto&) { return new AgeGrpSwim(m.session(), m.printer()); }},
        WindowCase{"Report depth", [](Menu&, auto&) { return new ReptDepth(); }},
        WindowCase{"Club codes of result files", [](Menu& m, auto&) { return new StoredClubAliases(m.session()); }},
        WindowCase{"Club choice",
                   [](Menu&, auto&) {
                       return holding<ClubAlias, import::ClubAliasSession>(
                           new import::ClubAliasSession({"P1", "P2"}, {"ABSC", "ZZSC", "UN"}),
                           [](import::ClubAliasSession& session) { return new ClubAlias(session); });
                   }},
        WindowCase{"Unmatched swimmers",
                   [](Menu& m, auto&) {
                       return holding<UnmatchedSwmrs, import::MatchingSession>(
                           new import::MatchingSession(
                               import::MatchingSession::forSdif(m.session(),
                                                                {import::UnmatchedEntry::sdif("SMITH, ANNA", "ABSC"),
                                                                 import::UnmatchedEntry::sdif("NEWMAN, LUKE", "ZZSC")},
                                                                nullptr)),
                           [&m](import::MatchingSession& session) {
                               return new UnmatchedSwmrs(session, m.printer(), "Spring Open", {});
                           });
                   }},
        WindowCase{"Printer setup",
                   [](Menu& m, const settings::Setup& s) {
                       return holding<Printerdata, printing::clsPrinters>(
                           new printing::clsPrinters(m.printer(), s), [&m, &s](printing::clsPrinters& profile) {
                               return new Printerdata(profile, m.printer(), s);
                           });
                   }},
        // The file chooser on the left, where the work starts; the meet heading and options on
        // the right; Begin Import and Cancel below them.
        WindowCase{"Import", [](Menu& m, auto&) { return new ImportMeet(m.session(), m.setup(), m.printer()); },
                   Reading::Columns}),
    caseName);

} // namespace
} // namespace wavelog::gui::test
