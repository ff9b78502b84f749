/*
 * Ranks the fastest times for a chosen course, distance, stroke, sex and age range, and makes
 * printed, web and file outputs. Find turns the choices into a RankingRequest, rankingQuery checks
 * it, and RankingList::rank fills a RankingModel shown through a sorting proxy. The last query is
 * kept so that a database change ranks it again and Print reuses it. Opening a meet file keeps a
 * Meet and enables the event outputs (print events, top 3, web pages, zone entry), which rank with
 * the course chooser's key and write their files beside the meet file. Save as CSV writes the
 * ranking rows.
 */
#include "gui/rankings/AgeGrpSwim.h"

#include "db/Codes.h"
#include "db/Dates.h"
#include "db/InputError.h"
#include "gui/common/BusyJob.h"
#include "gui/common/CoreErrors.h"
#include "gui/common/CourseChooser.h"
#include "gui/common/DatabaseChanged.h"
#include "gui/common/DateText.h"
#include "gui/common/FileDialog.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "gui/common/WindowGeometry.h"
#include "gui/rankings/RankingModel.h"
#include "gui/rankings/ReptDepth.h"
#include "meetfile/MeetForReports.h"
#include "printing/TopTimeLists.h"
#include "qtprint/QtPrinter.h"
#include "reports/FastestTimes.h"
#include "reports/RankingCsv.h"
#include "reports/RankingRequest.h"
#include "reports/ReportFile.h"
#include "reports/TopTimesPages.h"
#include "reports/ZoneEntry.h"
#include "settings/ReplacedFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <fstream>
#include <stdexcept>

namespace wavelog::gui {
namespace {

// Offered as text and sent to the request as chosen.
const QStringList distances{"50", "100", "200", "400", "500", "800", "1000", "1500", "1650"};
// The ages box receives these texts as they stand, Senior included.
const QStringList ageGroups{"0-10", "11-12", "13-14", "15-16", "17-18", "Senior"};

// The status line under the grid after a ranking ("1 row", "23 rows").
QString rowsText(int rows) {
    if (rows == 0)
        return QStringLiteral("No times for this ranking.");
    return rows == 1 ? QStringLiteral("1 row") : QStringLiteral("%1 rows").arg(rows);
}

template <typename T> T* named(T* widget, const char* name, const QString& accessibleName = {}) {
    widget->setObjectName(QString::fromLatin1(name));
    if (!accessibleName.isEmpty())
        widget->setAccessibleName(accessibleName);
    return widget;
}

// Row 0 starts current, so each list holds a choice from the start.
QListWidget* choiceList(QWidget* parent, const char* name, const QString& label, const QStringList& entries) {
    auto* list = named(new QListWidget(parent), name, label);
    list->addItems(entries);
    list->setCurrentRow(0);
    return list;
}

// Tab walks the widgets in this order.
void tabChain(std::initializer_list<QWidget*> widgets) {
    const QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous)
            QWidget::setTabOrder(const_cast<QWidget*>(previous), widget);
        previous = widget;
    }
}

// A control under its label, whose mnemonic moves the focus to it.
QVBoxLayout* labelled(QWidget* parent, const QString& text, QWidget* control) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(control);
    auto* column = new QVBoxLayout;
    column->addWidget(label);
    column->addWidget(control, 1);
    return column;
}

// The rows of the grid as tab-separated text, for pasting into a spreadsheet.
QString tabSeparated(const QTableView& grid) {
    QString text;
    const auto* model = grid.model();
    for (const QModelIndex& row : grid.selectionModel()->selectedRows()) {
        QStringList fields;
        for (int column = 0; column < model->columnCount(); ++column)
            fields << model->index(row.row(), column).data().toString();
        text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

} // namespace

AgeGrpSwim::AgeGrpSwim(db::dBase& db, qtprint::QtPrinter& printer, QWidget* parent)
    : QDialog(parent), m_db(db), m_printer(printer) {
    setObjectName(QStringLiteral("AgeGrpSwim"));
    setWindowTitle(QStringLiteral("Fastest times by age group"));
    buildControls();
    resize(900, 560);
    // When its result is false, find fits the columns to their contents after each ranking.
    m_columnsKept = WindowGeometry::keep(this, m_grid->horizontalHeader());
    // A ranking on screen is ranked again when the database changes (an import, a deletion, a
    // merge), so the window never shows swims that are gone.
    DatabaseChanged::follow(m_db, this, [this] { rankAgain(); });
}

AgeGrpSwim::~AgeGrpSwim() = default;

QWidget* AgeGrpSwim::buildChoices() {
    auto* choices = new QWidget(this);
    auto* courseFrame = named(new QGroupBox(tr("C&ourse"), choices), "courseFrame", QStringLiteral("Course"));
    auto* courseColumn = new QVBoxLayout(courseFrame);
    CourseChooser::Look look;
    look.orientation = Qt::Vertical;
    look.wordCaptions = true;
    m_course = new CourseChooser(look, courseFrame);
    courseColumn->addWidget(m_course);
    courseColumn->addStretch(1);
    m_distances = choiceList(choices, "Distances", tr("Distance"), distances);
    QStringList strokes;
    for (const auto& name : db::stroke::names())
        strokes << toQt(name);
    m_strokes = choiceList(choices, "Strokes", tr("Stroke"), strokes);

    auto* sexFrame = named(new QGroupBox(tr("Se&x"), choices), "sexFrame", tr("Sex"));
    m_female = named(new QRadioButton(QStringLiteral("F"), sexFrame), "Female", tr("Girls (F)"));
    // F starts checked, so one sex is always chosen.
    m_female->setChecked(true);
    auto* male = named(new QRadioButton(QStringLiteral("M"), sexFrame), "Male", tr("Boys (M)"));
    auto* sexColumn = new QVBoxLayout(sexFrame);
    sexColumn->addWidget(m_female);
    sexColumn->addWidget(male);
    sexColumn->addStretch(1);

    m_ages = named(new QLineEdit(choices), "Ages", tr("Ages"));
    m_ageGroups = choiceList(choices, "AgeGrp", tr("Age group"), ageGroups);
    // The box shows the chosen group: what the list highlights, by keys or mouse, is what Find ranks.
    m_ages->setText(m_ageGroups->currentItem()->text());
    connect(m_ageGroups, &QListWidget::currentTextChanged, this, [this](const QString& group) {
        // The text is empty when the highlight is cleared, which must not clear the box; equal
        // text is not written again.
        if (!group.isEmpty() && m_ages->text() != group)
            m_ages->setText(group);
    });
    // A click on the item already current emits no currentTextChanged: with "senior" typed, Senior
    // is highlighted, and only this click writes "Senior" into the box.
    connect(m_ageGroups, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { m_ages->setText(item->text()); });
    // A typed range that is one of the groups highlights it; any other leaves no group highlighted,
    // so the list never claims a group the box does not hold.
    connect(m_ages, &QLineEdit::textChanged, this, [this](const QString& typed) {
        // Trimmed and matched without regard to case, so " 13-14 " highlights 13-14.
        const auto found = m_ageGroups->findItems(typed.trimmed(), Qt::MatchFixedString);
        // Blocked so that moving the highlight does not write back into the box through
        // currentTextChanged.
        const QSignalBlocker quiet(m_ageGroups);
        if (found.isEmpty()) {
            m_ageGroups->clearSelection();
            // The current row is cleared as well as the selection, since Qt keeps the two apart
            // and a current item would otherwise remain.
            m_ageGroups->setCurrentRow(-1);
        } else {
            m_ageGroups->setCurrentItem(found.front());
        }
    });

    auto* row = new QHBoxLayout(choices);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(courseFrame);
    row->addLayout(labelled(choices, tr("&Distance"), m_distances));
    row->addLayout(labelled(choices, tr("&Stroke"), m_strokes));
    row->addWidget(sexFrame);
    auto* ages = labelled(choices, tr("&Ages"), m_ages);
    ages->addLayout(labelled(choices, tr("Age &group"), m_ageGroups), 1);
    row->addLayout(ages);
    // Caps the choices at 220 pixels so the grid takes the spare height.
    choices->setMaximumHeight(220);
    tabChain({m_course->button(0), m_course->button(1), m_course->button(2), m_distances, m_strokes, m_female, male,
              m_ages, m_ageGroups});
    return choices;
}

void AgeGrpSwim::buildControls() {
    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("&File"));
    file->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    QAction* open = file->addAction(QStringLiteral("&Open meet file"));
    open->setObjectName(QStringLiteral("mnumeetfile"));
    m_zone = file->addAction(QStringLiteral("Create &Zone Entry (top 5)"));
    m_zone->setObjectName(QStringLiteral("makeZone"));
    // Zone entry and top 3, like the two event buttons below, stay disabled until openMeetFile
    // succeeds.
    m_zone->setEnabled(false);
    m_top3 = file->addAction(QStringLiteral("Print &top 3"));
    m_top3->setObjectName(QStringLiteral("top3"));
    m_top3->setEnabled(false);
    connect(open, &QAction::triggered, this, &AgeGrpSwim::openMeetFile);
    connect(m_top3, &QAction::triggered, this, [this] { printEvents(true); });
    connect(m_zone, &QAction::triggered, this, &AgeGrpSwim::makeZoneEntry);

    // Find goes on: Enter anywhere but on another button ranks what the choices say.
    auto* findButton = named(new QPushButton(QStringLiteral("Find"), this), "Find");
    findButton->setDefault(true);
    auto* printButton = named(new QPushButton(QStringLiteral("&Print"), this), "Printit", QStringLiteral("Print"));
    m_printEvents =
        named(new QPushButton(QStringLiteral("Print &events"), this), "GetMeet", QStringLiteral("Print events"));
    m_printEvents->setEnabled(false);
    m_webPages =
        named(new QPushButton(QStringLiteral("Make &web pages"), this), "Webpages", QStringLiteral("Make web pages"));
    m_webPages->setEnabled(false);
    auto* csvButton = named(new QPushButton(tr("Save as CS&V"), this), "saveCsv", tr("Save as CSV"));
    auto* close = named(new QPushButton(QStringLiteral("Close"), this), "Closit");
    connect(findButton, &QPushButton::clicked, this, &AgeGrpSwim::find);
    connect(printButton, &QPushButton::clicked, this, &AgeGrpSwim::print);
    connect(m_printEvents, &QPushButton::clicked, this, [this] { printEvents(false); });
    connect(csvButton, &QPushButton::clicked, this, &AgeGrpSwim::saveCsv);
    connect(m_webPages, &QPushButton::clicked, this, &AgeGrpSwim::makeWebPages);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    buildGrid();

    // The meet and status lines are read by their text (a label without an accessible name of its
    // own is named by its text, and Qt announces each new text); the description says which line.
    m_meetName = named(new QLabel(tr("No meet file is open."), this), "lbmeetname");
    m_meetName->setAccessibleDescription(tr("Meet"));
    m_status = named(new QLabel(tr("Choose an event and press Find."), this), "Status");
    m_status->setAccessibleDescription(tr("Status"));

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {findButton, printButton, m_printEvents, m_webPages, csvButton})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(buildChoices());
    layout->addWidget(m_gridCaption);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_meetName);
    layout->addWidget(m_status);
    // The screen's order: the choices, the grid, then the buttons.
    tabChain({m_ageGroups, m_grid, findButton, printButton, m_printEvents, m_webPages, csvButton, close});
    m_course->button(0)->setFocus();
}

void AgeGrpSwim::buildGrid() {
    m_model = new RankingModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    // Sorting compares RankingModel::SortRole values rather than the shown text.
    m_sorted->setSortRole(RankingModel::SortRole);
    m_grid = named(new QTableView(this), "Swimtimes", tr("Fastest times"));
    m_grid->setModel(m_sorted);
    m_grid->setSortingEnabled(true);
    // The first column sorts ascending from the start.
    m_grid->sortByColumn(0, Qt::AscendingOrder);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One tab stop: the arrows move inside, Tab and Ctrl+Tab leave.
    m_grid->setTabKeyNavigation(false);
    // The filter below gives Ctrl+Tab its meaning inside the grid.
    m_grid->installEventFilter(this);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // The platform's Copy key copies the selected rows as tab-separated text.
    auto* copy = new QShortcut(QKeySequence::Copy, m_grid);
    connect(copy, &QShortcut::activated, this, [this] { QApplication::clipboard()->setText(tabSeparated(*m_grid)); });
    m_gridCaption = named(new QLabel(tr("No ranking yet: choose an event and press Find."), this), "gridCaption");
    m_gridCaption->setBuddy(m_grid);
}

bool AgeGrpSwim::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Ctrl+Tab moves forward and Ctrl+Shift+Tab back; the backward key may arrive as Backtab
        // or as Tab with Shift. The event is consumed so the grid does not act on it.
        if (tab && (key->modifiers() & Qt::ControlModifier)) {
            const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            focusNextPrevChild(!back);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString AgeGrpSwim::rankingCaption(const reports::RankingRequest& request) const {
    // Any sex other than "F" is captioned Boys.
    const QString sex = request.sex == "F" ? tr("Girls") : tr("Boys");
    return tr("%1 %2, %3 %4, %5")
        .arg(sex, toQt(request.ages), toQt(request.distance), toQt(request.stroke), m_course->courseCaption());
}

void AgeGrpSwim::find() {
    reports::RankingRequest request;
    // No current stroke or distance sends an empty text for rankingQuery to judge.
    request.stroke = fromQt(m_strokes->currentItem() ? m_strokes->currentItem()->text() : QString());
    request.distance = fromQt(m_distances->currentItem() ? m_distances->currentItem()->text() : QString());
    request.sex = m_female->isChecked() ? "F" : "M";
    request.ages = fromQt(m_ages->text().trimmed());
    request.course = fromQt(m_course->courseName());
    // An empty ages box is turned down before any query is built.
    if (request.ages.empty()) {
        MessageBox::warning(this, windowTitle(),
                            tr("Ages: choose an age group or type an age range such as 11-12, then press Find."));
        m_ageGroups->setFocus();
        return;
    }
    reports::RankingQuery query;
    try {
        query = reports::rankingQuery(request);
    } catch (const db::InputError& refused) {
        MessageBox::warning(this, windowTitle(), toQt(refused.what()));
        // Only a refusal of the ages field moves the focus; others only warn.
        if (refused.field() == "ages")
            m_ages->setFocus();
        return;
    }
    BusyJob job(this, m_status, windowTitle());
    std::vector<reports::RankingRow> rows;
    // A failure is reported and leaves the grid, caption and last query as they were.
    if (!runGuarded(this, windowTitle(), [&] { rows = reports::RankingList::rank(m_db, query); }))
        return;
    // Kept only after a successful ranking, so rankAgain and Print work on what is shown.
    m_lastQuery = query;
    m_lastAges = toQt(request.ages);
    m_model->setRows(std::move(rows));
    if (!m_columnsKept)
        m_grid->resizeColumnsToContents();
    const QString caption = rankingCaption(request);
    m_gridCaption->setText(caption);
    m_grid->setAccessibleDescription(caption);
    m_status->setText(rowsText(m_model->rowCount()));
}

void AgeGrpSwim::rankAgain() {
    // Nothing happens before the first Find; the caption stays, since the query is the same.
    if (!m_lastQuery)
        return;
    std::vector<reports::RankingRow> rows;
    if (!runGuarded(this, windowTitle(), [&] { rows = reports::RankingList::rank(m_db, *m_lastQuery); }))
        return;
    m_model->setRows(std::move(rows));
    m_status->setText(rowsText(m_model->rowCount()));
}

void AgeGrpSwim::print() {
    // Nothing is printed before a Find or when the ranking is empty.
    if (!m_lastQuery || m_model->rowCount() == 0)
        return;
    // The rows as the grid shows them, in its order (a click on a header sorts them).
    std::vector<reports::RankingRow> rows;
    for (int r = 0; r < m_sorted->rowCount(); ++r)
        rows.push_back(m_model->rows()[static_cast<std::size_t>(m_sorted->mapToSource(m_sorted->index(r, 0)).row())]);
    runGuarded(this, QStringLiteral("Print"),
               [&] { printing::TopTimeLists(m_printer).printRanking(rows, *m_lastQuery, fromQt(m_lastAges)); });
}

void AgeGrpSwim::openMeetFile() {
    const QString chosen = FileDialog::choose(
        this,
        {FileDialog::Kind::Open, QStringLiteral("Open meet file"), QStringLiteral("Meet files|*.mt4;*.mt6"), {}, {}});
    // Cancelling the file dialog keeps the meet open before, if any.
    if (chosen.isEmpty())
        return;
    std::unique_ptr<meetfile::Meet> meet;
    if (!runGuarded(this, QStringLiteral("Open meet file"), [&] {
            meet = std::make_unique<meetfile::Meet>(meetfile::readMeetForReports(fromQt(chosen), m_db));
        }))
        return;
    // Replaced only after the file was read, so a failed read keeps the earlier meet, file and
    // buttons.
    m_meet = std::move(meet);
    m_meetFile = chosen;
    m_printEvents->setEnabled(true);
    m_webPages->setEnabled(true);
    m_top3->setEnabled(true);
    m_zone->setEnabled(true);
    // The course chooser moves to the meet's course, so the event outputs rank on that course
    // unless the user changes it.
    m_course->chooseName(toQt(m_meet->getCourse()));
    m_meetName->setText(dateText(m_meet->MeetDate()) + QLatin1Char(' ') + toQt(m_meet->Meetname()) + QLatin1Char(' ') +
                        toQt(m_meet->getCourse()));
    m_status->setText(QStringLiteral(" %1 Events").arg(m_meet->numEvents()));
}

std::filesystem::path AgeGrpSwim::besideMeet(const QString& name) const {
    // Names are resolved by besideMeetFile against the open meet file, which openMeetFile keeps in
    // m_meetFile.
    return meetfile::besideMeetFile(fromQt(m_meetFile), fromQt(name));
}

std::filesystem::path AgeGrpSwim::keyFile() const {
    return besideMeet(QString::fromLatin1(printing::TopTimeLists::keyFileName));
}

void AgeGrpSwim::printEvents(bool top3) {
    // Needs an open meet, like the web pages and the zone entry.
    if (!m_meet)
        return;
    const QString command = top3 ? QStringLiteral("Print top 3") : QStringLiteral("Print events");
    // Offers a cancel, and reports each event through the progress callback as it is reached.
    BusyJob job(this, m_status, command, BusyJob::Cancel::Yes);
    bool stopped = false;
    runGuarded(this, command, [&] {
        reports::FastestTimes ranking(m_db);
        ranking.setCourseKey(m_course->courseKey());
        printing::TopTimeLists lists(m_printer);
        lists.setProgress([&job](const std::string& event) { job.progress(event); });
        // The job's cancel state is polled through this callback.
        lists.setStopRequested([&job] { return job.cancelRequested(); });
        try {
            if (top3)
                lists.printTop3(ranking, *m_meet, keyFile());
            else
                lists.printEvents(ranking, *m_meet, keyFile());
        } catch (const printing::PrintingStopped&) {
            stopped = true;
        }
    });
    if (stopped)
        m_status->setText(command + tr(" stopped: nothing was printed and no key was written."));
}

void AgeGrpSwim::saveCsv() {
    // An empty ranking gives a message instead of an empty file.
    if (m_model->rowCount() == 0) {
        MessageBox::information(this, tr("Save as CSV"), tr("There is no ranking to save: Find one first."));
        return;
    }
    const QString chosen = FileDialog::choose(this, {FileDialog::Kind::Save,
                                                     tr("Save as CSV"),
                                                     QStringLiteral("CSV files|*.csv"),
                                                     {},
                                                     QStringLiteral("ranking.csv")});
    if (chosen.isEmpty())
        return;
    runGuarded(this, tr("Save as CSV"), [&] {
        // Written whole under a temporary name and put in place when complete.
        settings::ReplacedFile out(fromQt(chosen));
        // Written in the model's order, not the order the grid is sorted in.
        reports::writeRankingCsv(out.stream(), m_model->rows());
        out.commit();
    });
}

void AgeGrpSwim::makeWebPages() {
    if (!m_meet)
        return;
    const QString command = QStringLiteral("Make web pages");
    // Proposes frset.htm in the folder used last.
    const QString chosen =
        FileDialog::choose(this, {FileDialog::Kind::Save, command, {}, m_webFolder, QStringLiteral("frset.htm")});
    if (chosen.isEmpty())
        return;
    // Only the folder of the chosen name counts: the site's file names are fixed.
    const QString folder = QFileInfo(chosen).absolutePath();
    // Remembered even when the run then fails or stops.
    m_webFolder = folder;
    BusyJob job(this, m_status, command, BusyJob::Cancel::Yes);
    bool finished = false;
    const bool ran = runGuarded(this, command, [&] {
        reports::FastestTimes ranking(m_db);
        ranking.setCourseKey(m_course->courseKey());
        reports::TopTimesPages pages(ranking, *m_meet);
        pages.setProgress([&](const std::string& event) {
            // Each event's name shows in the status line as well as in the job's progress.
            m_status->setText(toQt(event));
            job.progress(event);
        });
        pages.setStopRequested([&job] { return job.cancelRequested(); });
        // swtext.txt and the key files go beside the pages, not into whatever folder the program
        // was started from.
        const std::filesystem::path target(fromQt(folder));
        // finished is false when the run was stopped.
        finished = pages.makePages(target, target, db::localToday());
    });
    // Three outcomes: a failure runGuarded reported, a full run, or a stop.
    if (!ran)
        m_status->setText(tr("The web pages were not finished."));
    else if (finished)
        m_status->setText(tr("Web pages of %1 events written to %2").arg(m_meet->numEvents()).arg(folder));
    else
        m_status->setText(tr("Stopped: the event pages written so far are whole; the index, swtext.txt and the key "
                             "files were left as they were."));
}

void AgeGrpSwim::makeZoneEntry() {
    if (!m_meet)
        return;
    const QString command = QStringLiteral("Create Zone Entry (top 5)");
    ReptDepth dialog(this);
    // Both the dialog's Accepted result and its OKed flag are needed.
    if (dialog.exec() != QDialog::Accepted || !dialog.OKed())
        return;
    const int depth = dialog.getTop();
    const bool depthAllowed = reports::ZoneEntry::depthAllowed(depth);
    // depthAllowed judges the number, and the message asks for 1 or more; the depth is checked
    // before the file name.
    if (!depthAllowed || dialog.getFile().trimmed().isEmpty()) {
        MessageBox::warning(this, command,
                            !depthAllowed ? tr("Use top: give the number of swimmers per event, 1 or more.")
                                          : tr("Filename: give the name of the zone entry file."));
        return;
    }
    // The trimmed name is placed beside the meet file.
    const std::filesystem::path file = besideMeet(dialog.getFile().trimmed());
    const bool print = dialog.doPrint();
    BusyJob job(this, m_status, command);
    int written = 0;
    const bool ran = runGuarded(this, command, [&] {
        reports::ZoneEntry zone(m_db, *m_meet);
        zone.setProgress([&](const std::string& heading) {
            m_status->setText(toQt(heading));
            job.progress(heading);
        });
        // The printer is passed only when printing was asked for, nullptr otherwise.
        written = zone.make_zone_file(depth, file, print ? &m_printer : nullptr);
    });
    if (ran)
        m_status->setText(tr("%1 swimmer keys written to %2").arg(written).arg(toQt(file.string())));
}

} // namespace wavelog::gui
