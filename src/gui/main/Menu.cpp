/*
 * Builds the main window: a club list, a swimmer list with two buttons, a status line, and the
 * full menu bar. The menu items are wired to four command objects, which all share one Workspace
 * that the window owns. The Workspace holds the session and is given the window and status label
 * before the menus are built. Its change announcements refill the club list while keeping the
 * current club and swimmer. Its databaseReplaced signal sets the caption and chooses the first
 * club. Choosing a club lists that club's swimmers, and each item carries its swimmer key in
 * Qt::UserRole. The show commands check that the key is still stored before opening a window.
 */
#include "gui/main/Menu.h"

#include "gui/common/BusyWait.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "gui/common/SpokenText.h"
#include "gui/main/DatabaseCommands.h"
#include "gui/main/ExportCommands.h"
#include "gui/main/FirstStart.h"
#include "gui/main/MaintenanceCommands.h"
#include "gui/main/WindowCommands.h"
#include "gui/meets/ShowSwamMeets.h"
#include "gui/meets/swmrEvents.h"
#include "gui/people/SwimmerData.h"
#include "gui/people/swmrSearch.h"
#include "people/Clubs.h"
#include "people/Swimmers.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace wavelog::gui {
namespace {

// A list with a label above it that names it for screen readers too.
QListWidget* labelledList(QWidget* parent, QVBoxLayout* column, const QString& label, const QString& name,
                          const QString& tip) {
    // Both widgets are parented to the given widget, and the list takes the column's stretch, so
    // it grows while the caption keeps its height.
    auto* caption = new QLabel(label, parent);
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setToolTip(tip);
    // The accessible name drops the mnemonic marker, so "S&wimmers" is read as "Swimmers".
    list->setAccessibleName(QString(label).remove(QLatin1Char('&')));
    list->setAccessibleDescription(tip);
    // The buddy makes the caption's mnemonic (Alt+C for "&Clubs") move the focus into the list.
    caption->setBuddy(list);
    column->addWidget(caption);
    column->addWidget(list, 1);
    return list;
}

QAction* addItem(QMenu* menu, const QString& text, const QString& name) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

// A menu item whose window is not in the program yet: it stays in its place, greyed, and runs
// nothing.
QAction* addAbsentItem(QMenu* menu, const QString& text, const QString& name) {
    QAction* action = addItem(menu, text, name);
    action->setEnabled(false);
    return action;
}

} // namespace

// The Workspace is made from the setup and owned through unique_ptr; each command object takes a
// reference to it and is a Qt child of this window.
Menu::Menu(settings::Setup setup, QWidget* parent)
    : QMainWindow(parent), m_workspace(std::make_unique<Workspace>(std::move(setup))) {
    setObjectName(QStringLiteral("Menu"));
    setWindowTitle(baseCaption);
    m_databaseCommands = new DatabaseCommands(*m_workspace, this);
    m_maintenance = new MaintenanceCommands(*m_workspace, this);
    m_exports = new ExportCommands(*m_workspace, this);
    m_windows = new WindowCommands(*m_workspace, this);
    buildWindow();
    // setWindow needs m_status, which buildWindow creates, so buildWindow has to come first.
    m_workspace->setWindow(this, m_status);
    buildMenus();
    // The lists follow every change of the database, keeping the chosen club and swimmer.
    m_workspace->follow(this, [this] { fillClubs(ClubChoice::Same); });
    connect(m_workspace.get(), &Workspace::databaseReplaced, this, &Menu::databaseReplaced);
    // Another program holding the file is said at once, over this window, with a Cancel.
    m_busyWait = new BusyWait(session(), this);
    // Runs last, once the lists, the status label and both connections to the workspace exist.
    startUp();
}

Menu::~Menu() {
    // Deleted by hand because Qt deletes children only in the base destructor, which runs after
    // the m_workspace member is already destroyed.
    delete m_busyWait; // before the session it waits in goes
}

void Menu::buildWindow() {
    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);

    auto* clubColumn = new QVBoxLayout;
    m_clubList = labelledList(central, clubColumn, tr("&Clubs"), QStringLiteral("ClubList"),
                              QStringLiteral("Select club to show its swimmers"));
    // Caps the club column at 160 pixels; the swimmer column takes the remaining width.
    m_clubList->setMaximumWidth(160);
    columns->addLayout(clubColumn);

    auto* swimmerColumn = new QVBoxLayout;
    m_swimmerList = labelledList(central, swimmerColumn, tr("S&wimmers"), QStringLiteral("Swmrlist"),
                                 QStringLiteral("Double click to show times"));
    // Replaces the description that labelledList copied from the tooltip, to name the Enter key as
    // well.
    m_swimmerList->setAccessibleDescription(QStringLiteral("Enter or a double click shows the swimmer's times"));
    auto* buttons = new QHBoxLayout;
    m_showMeets = new QPushButton(QStringLiteral("ShowMeets"), central);
    m_showMeets->setObjectName(QStringLiteral("Showmeets"));
    m_showTimes = new QPushButton(QStringLiteral("Show times"), central);
    m_showTimes->setObjectName(QStringLiteral("showTimes"));
    m_showTimes->setToolTip(QStringLiteral("Show /edit all swimmer times"));
    // Enabled only while a swimmer is selected, through the selection connection below.
    m_showTimes->setEnabled(false);
    buttons->addWidget(m_showMeets);
    buttons->addWidget(m_showTimes);
    buttons->addStretch(1);
    swimmerColumn->addLayout(buttons);
    columns->addLayout(swimmerColumn, 1);
    setCentralWidget(central);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Status"));
    // A long message (a file name in it) takes a second line instead of running past the window.
    m_status->setWordWrap(true);
    makeSpoken(m_status, tr("Status"));
    statusBar()->addWidget(m_status, 1);

    // The club code passes to listSwimmers; fillClubs blocks this signal while it rebuilds the
    // list.
    connect(m_clubList, &QListWidget::currentTextChanged, this, &Menu::listSwimmers);
    connect(m_swimmerList, &QListWidget::itemSelectionChanged, this,
            [this] { m_showTimes->setEnabled(!m_swimmerList->selectedItems().isEmpty()); });
    connect(m_swimmerList, &QListWidget::itemDoubleClicked, this, &Menu::showSwimmerTimes);
    // Enter on the chosen swimmer does what the double click does.
    m_swimmerList->installEventFilter(this);
    connect(m_showTimes, &QPushButton::clicked, this, &Menu::showSwimmerTimes);
    connect(m_showMeets, &QPushButton::clicked, this, &Menu::showSwimmerMeets);
    // Tab then runs clubs, swimmers, ShowMeets, Show times.
    orderFocus();
    resize(640, 480);
}

void Menu::orderFocus() {
    QWidget::setTabOrder(m_clubList, m_swimmerList);
    QWidget::setTabOrder(m_swimmerList, m_showMeets);
    QWidget::setTabOrder(m_showMeets, m_showTimes);
}

// Only Return and Enter on the swimmer list are taken, and returning true keeps the list from
// handling them; every other event goes to the base class.
bool Menu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_swimmerList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The focus coming into the list makes a line current (the one a screen reader says)
            // without choosing it: Enter chooses it, as a click would.
            if (QListWidgetItem* current = m_swimmerList->currentItem(); current && !current->isSelected())
                current->setSelected(true);
            // Does nothing if no swimmer is selected, e.g. on an empty list.
            showSwimmerTimes();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Menu::buildMenus() {
    auto* commands = m_databaseCommands;
    auto* maintenance = m_maintenance;
    auto* windows = m_windows;

    QMenu* file = menuBar()->addMenu(tr("&File"));
    connect(addItem(file, QStringLiteral("&Open"), QStringLiteral("mnuopen")), &QAction::triggered, commands,
            &DatabaseCommands::open);
    connect(addItem(file, QStringLiteral("&Create"), QStringLiteral("mnuCreate")), &QAction::triggered, commands,
            &DatabaseCommands::create);
    QMenu* update = file->addMenu(QStringLiteral("&Update from USS Files"));
    connect(addItem(update, QStringLiteral("Update &Clubs"), QStringLiteral("updateClubs")), &QAction::triggered,
            commands, &DatabaseCommands::updateClubs);
    connect(addItem(update, QStringLiteral("Update &Swimmers"), QStringLiteral("updateSwimmers")), &QAction::triggered,
            commands, &DatabaseCommands::updateSwimmers);
    QMenu* convert = file->addMenu(QStringLiteral("Con&vert"));
    connect(addItem(convert, QStringLiteral("&Swimmer names to mixed case"), QStringLiteral("mnuconvert")),
            &QAction::triggered, maintenance, &MaintenanceCommands::convertSwimmers);
    connect(addItem(convert, QStringLiteral("&Club names to mixed case"), QStringLiteral("mnucnvclubs")),
            &QAction::triggered, maintenance, &MaintenanceCommands::convertClubs);
    connect(addItem(file, QStringLiteral("Add &meet to list"), QStringLiteral("mnuaddmeet")), &QAction::triggered,
            windows, &WindowCommands::addMeet);
    connect(addItem(file, QStringLiteral("Import &history"), QStringLiteral("mnuImportHistory")), &QAction::triggered,
            maintenance, &MaintenanceCommands::importHistory);
    QMenu* upkeep = file->addMenu(QStringLiteral("Maintena&nce"));
    connect(addItem(upkeep, QStringLiteral("Remove &duplicate times"), QStringLiteral("mnuremovedupes")),
            &QAction::triggered, maintenance, &MaintenanceCommands::removeDuplicates);
    connect(addItem(upkeep, QStringLiteral("Remove &Zero times"), QStringLiteral("mnuRemoveZero")), &QAction::triggered,
            maintenance, &MaintenanceCommands::removeZeroTimes);
    connect(addItem(upkeep, QStringLiteral("Com&pact database"), QStringLiteral("mnuCompact")), &QAction::triggered,
            maintenance, &MaintenanceCommands::compact);
    connect(addItem(upkeep, QStringLiteral("C&ount swimmers in txt file"), QStringLiteral("mnuCountSwim")),
            &QAction::triggered, maintenance, &MaintenanceCommands::countSwimmers);
    connect(addItem(upkeep, QStringLiteral("Compute &ages for each swim"), QStringLiteral("mnuComputeAges")),
            &QAction::triggered, maintenance, &MaintenanceCommands::computeAges);
    file->addSeparator();
    // Exit quits the whole application through qApp rather than closing this window alone.
    connect(addItem(file, QStringLiteral("E&xit"), QStringLiteral("mnuExit")), &QAction::triggered, qApp,
            &QApplication::quit);

    QMenu* import = menuBar()->addMenu(QStringLiteral("&Import"));
    connect(addItem(import, QStringLiteral("Import &Tarn Files"), QStringLiteral("ImportTarn")), &QAction::triggered,
            windows, &WindowCommands::importTarn);
    connect(addItem(import, QStringLiteral("Import &SDI Files"), QStringLiteral("importSDI")), &QAction::triggered,
            windows, &WindowCommands::importSdif);
    connect(addItem(import, QStringLiteral("Import &Email addresses"), QStringLiteral("mnuEmail")), &QAction::triggered,
            maintenance, &MaintenanceCommands::importEmails);

    QMenu* exports = menuBar()->addMenu(QStringLiteral("&Export"));
    connect(addItem(exports, QStringLiteral("&Club/Team lists"), QStringLiteral("mnuclublist")), &QAction::triggered,
            m_exports, &ExportCommands::clubLists);
    connect(addItem(exports, QStringLiteral("&Team files"), QStringLiteral("mnuteam")), &QAction::triggered, m_exports,
            &ExportCommands::teamFiles);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    connect(addItem(view, QStringLiteral("&Meets imported"), QStringLiteral("viewMeets")), &QAction::triggered, windows,
            &WindowCommands::meetsImported);
    connect(addItem(view, QStringLiteral("Meet t&ypes"), QStringLiteral("vewMeetTypes")), &QAction::triggered, windows,
            &WindowCommands::meetTypes);
    connect(addItem(view, QStringLiteral("&Best times"), QStringLiteral("mnubest")), &QAction::triggered, windows,
            &WindowCommands::bestTimes);
    connect(addItem(view, QStringLiteral("&Swimmer details"), QStringLiteral("mnuswimmer_details")),
            &QAction::triggered, this, &Menu::showSwimmerData);
    connect(addItem(view, QStringLiteral("&Teams"), QStringLiteral("mnuViewTeams")), &QAction::triggered, windows,
            &WindowCommands::teams);
    connect(addItem(view, QStringLiteral("Possible &duplicates"), QStringLiteral("mnuDuplicates")), &QAction::triggered,
            windows, &WindowCommands::possibleDuplicates);
    connect(addItem(view, QStringLiteral("St&atistics"), QStringLiteral("mnuStats")), &QAction::triggered, maintenance,
            &MaintenanceCommands::statistics);
    connect(addItem(view, QStringLiteral("Sea&rch"), QStringLiteral("mnusearch")), &QAction::triggered, this,
            &Menu::search);

    QMenu* print = menuBar()->addMenu(QStringLiteral("&Print"));
    // The two Print items are greyed and connected to nothing.
    addAbsentItem(print, QStringLiteral("Print &Club members"), QStringLiteral("mnuPrintMembers"));
    addAbsentItem(print, QStringLiteral("Print &List of clubs"), QStringLiteral("mnuPrintClubs"));

    QMenu* setupMenu = menuBar()->addMenu(QStringLiteral("&Setup"));
    connect(addItem(setupMenu, QStringLiteral("Set up &LSC parameters"), QStringLiteral("setupLSC")),
            &QAction::triggered, windows, &WindowCommands::setupLsc);
    connect(addItem(setupMenu, QStringLiteral("Setup &Printers"), QStringLiteral("setupPrinters")), &QAction::triggered,
            windows, &WindowCommands::setupPrinters);
    connect(addItem(setupMenu, QStringLiteral("&relations"), QStringLiteral("relationships")), &QAction::triggered,
            commands, &DatabaseCommands::relations);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    connect(addItem(help, QStringLiteral("&Using Wavelog"), QStringLiteral("mnuUsing")), &QAction::triggered, windows,
            &WindowCommands::usingWavelog);
    connect(addItem(help, QStringLiteral("&About"), QStringLiteral("mnuabout")), &QAction::triggered, windows,
            &WindowCommands::about);
}

// The database the settings name is opened even when its file is missing; the status then says so.
void Menu::startUp() {
    const QString fullName = settingsDatabase();
    openAndList(fullName);
    // Said at once, so that nobody takes the empty lists for an empty district, nor makes a new
    // database over a name that was meant to hold one.
    if (!QFileInfo::exists(fullName))
        setStatus(QStringLiteral("No such results database file: ") + fullName +
                  QStringLiteral(" (File > Open opens one, File > Create makes one)"));
}

void Menu::openAndList(const QString& fullName) {
    // The workspace does the opening; this method only passes the full name on.
    m_workspace->useDatabase(fullName);
}

// The question is shown only while no database is open; FirstStart::offer keeps asking while none
// is.
void Menu::offerFirstStart() {
    if (!session().opened())
        FirstStart::offer(*m_workspace, *m_databaseCommands);
}

// For a new database the lists are emptied and the first club is chosen, because the club chosen
// before belonged to the old one.
void Menu::databaseReplaced(const QString& caption) {
    setWindowTitle(caption);
    clearLists();
    fillClubs(ClubChoice::First);
}

void Menu::clearLists() {
    m_clubList->clear();
    m_swimmerList->clear();
    m_showTimes->setEnabled(false);
}

void Menu::fillClubs(ClubChoice choice) {
    // The club text and the swimmer key are read before clearLists wipes both lists.
    const QString before = m_clubList->currentItem() ? m_clubList->currentItem()->text() : QString();
    const QListWidgetItem* swimmer = chosenSwimmer();
    // 0 when no swimmer was chosen, and the swimmer is then not chosen again below.
    const qlonglong swimmerBefore = swimmer ? swimmer->data(Qt::UserRole).toLongLong() : 0;
    // Blocks currentTextChanged during the rebuild, so listSwimmers runs once, for the row chosen
    // below, and not for each change while items are cleared and added.
    QSignalBlocker quiet(m_clubList);
    clearLists();
    // With no database open both lists stay empty.
    if (!session().opened())
        return;
    QStringList codes;
    // If the read fails part way, codes keeps the clubs read before the failure, and those are
    // still listed.
    m_workspace->run(tr("Clubs"), [&] {
        for (const auto& code : people::Clubs(session()).codes())
            codes << toQt(code);
    });
    m_clubList->addItems(codes);
    // Example: with Same and club "ABC" at row 3 of the new codes, row is 3; if "ABC" is gone,
    // indexOf gives -1 and no club is chosen, so the swimmer list stays empty.
    int row = -1;
    if (choice == ClubChoice::First && !codes.isEmpty())
        row = 0;
    else if (choice == ClubChoice::Same && !before.isEmpty())
        row = static_cast<int>(codes.indexOf(before));
    if (row < 0)
        return;
    m_clubList->setCurrentRow(row);
    // Called directly because the blocker above keeps the list's signal from doing it.
    listSwimmers(codes[row]);
    // The swimmer is found again by key, after its club's list has been read.
    if (choice == ClubChoice::Same && swimmerBefore != 0)
        chooseSwimmer(swimmerBefore);
}

// A key that is not in the current list changes nothing.
void Menu::chooseSwimmer(qlonglong swimmerKey) {
    for (int row = 0; row < m_swimmerList->count(); ++row) {
        if (m_swimmerList->item(row)->data(Qt::UserRole).toLongLong() == swimmerKey) {
            m_swimmerList->setCurrentRow(row);
            return;
        }
    }
}

// The first club whose text contains the given text is chosen, so "AB" picks "ABC" if it comes
// first; with no match, the club choice and the swimmer list are cleared.
void Menu::setClub(const QString& text) {
    for (int row = 0; row < m_clubList->count(); ++row) {
        if (m_clubList->item(row)->text().contains(text)) {
            // The signal is not blocked here, so this also lists the club's swimmers.
            m_clubList->setCurrentRow(row);
            return;
        }
    }
    m_clubList->setCurrentRow(-1);
    m_swimmerList->clear();
}

void Menu::refreshSwimmers() {
    if (const QListWidgetItem* club = m_clubList->currentItem())
        listSwimmers(club->text());
}

void Menu::listSwimmers(const QString& clubCode) {
    // Painting is held off while items are added, so the list repaints once.
    m_swimmerList->setUpdatesEnabled(false);
    m_swimmerList->clear();
    m_showTimes->setEnabled(false);
    // With an empty code (no club current) or no open database, the list stays empty.
    if (!clubCode.isEmpty() && session().opened()) {
        m_workspace->run(tr("Swimmers"), [&] {
            auto swimmers = people::Swimmers(session()).listOfClub(fromQt(clubCode));
            // Walks the record set to eof; each entry reads "Lastname, Firstname" and keeps
            // SwimmerKey in Qt::UserRole, which the other methods read back.
            for (; !swimmers.eof(); swimmers.moveNext()) {
                auto* entry = new QListWidgetItem(toQt(swimmers.text("Lastname")) + QStringLiteral(", ") +
                                                  toQt(swimmers.text("Firstname")));
                entry->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(swimmers.integer("SwimmerKey")));
                m_swimmerList->addItem(entry);
            }
        });
    }
    m_swimmerList->setUpdatesEnabled(true);
}

// A current item that has only the focus and is not selected does not count as chosen.
const QListWidgetItem* Menu::chosenSwimmer() const {
    const QListWidgetItem* entry = m_swimmerList->currentItem();
    return entry && entry->isSelected() ? entry : nullptr;
}

void Menu::showSwimmerTimes() {
    const QListWidgetItem* entry = chosenSwimmer();
    if (!entry)
        return;
    // The entry reads "LAST, FIRST": the last name ends at the first comma, the first name starts
    // after the blank that follows it.
    const QString text = entry->text();
    // Checked before the window opens: a swimmer deleted since the list was read gets a message
    // and a refresh instead.
    if (!stillStored(*entry, QStringLiteral("Show times")))
        return;
    // For "SMITH, JOHN" the comma is at 5, so last is "SMITH" and mid(7) gives "JOHN"; with no
    // comma the whole text is the last name and first is empty.
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    const QString last = comma < 0 ? text : text.left(comma);
    const QString first = comma < 0 ? QString() : text.mid(comma + 2).trimmed();
    // The window gets the names rather than the key, and deletes itself when closed.
    auto* window = new swmrEvents(session(), first, last, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

// Returns false both when run fails and when the key is gone; only a missing key shows the message
// and announces a change, which refills the lists.
bool Menu::stillStored(const QListWidgetItem& entry, const QString& command) {
    const auto key = static_cast<db::Key>(entry.data(Qt::UserRole).toLongLong());
    bool stored = true;
    if (!m_workspace->run(command, [&] { stored = !people::Swimmers(session()).findKey(key).empty(); }))
        return false;
    if (stored)
        return true;
    MessageBox::information(this, command,
                            entry.text() + QStringLiteral(" is no longer in the database (deleted since the list was "
                                                          "read). The lists are read again."));
    m_workspace->announceChanged();
    return false;
}

void Menu::showSwimmerMeets() {
    const QListWidgetItem* entry = chosenSwimmer();
    if (!entry || !stillStored(*entry, QStringLiteral("ShowMeets")))
        return;
    // Modal and on the stack, unlike the times window, which runs alongside this one.
    ShowSwamMeets window(session(), static_cast<db::Key>(entry->data(Qt::UserRole).toLongLong()), this);
    window.exec();
}

void Menu::showSwimmerData() {
    // A selected club is required; the swimmer is optional and is passed as empty text when none
    // is chosen.
    const QListWidgetItem* club = m_clubList->currentItem();
    if (!club || !club->isSelected())
        return;
    const QListWidgetItem* swimmer = chosenSwimmer();
    auto* window = new SwimmerData(session(), club->text(), swimmer ? swimmer->text() : QString(), this);
    // Swimmers stored in that window are announced, so the lists here are read again.
    connect(window, &SwimmerData::swimmersStored, m_workspace.get(), &Workspace::announceChanged);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void Menu::search() {
    if (!ensureOpen(QStringLiteral("Search")))
        return;
    swmrSearch search(session(), this);
    // A club chosen in the search lists its swimmers through the club list's signal, and
    // chooseSwimmer then looks only in that list, so a club has to be chosen before its swimmer.
    connect(&search, &swmrSearch::clubChosen, this, &Menu::setClub);
    connect(&search, &swmrSearch::swimmerChosen, this, &Menu::chooseSwimmer);
    search.exec();
}

} // namespace wavelog::gui
