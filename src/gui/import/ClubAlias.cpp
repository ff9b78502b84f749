/*
 * Builds the club alias dialog over a ClubAliasSession. Each button hands the current or marked
 * unknown codes to the session and then calls refresh, which rebuilds the unknown list from the
 * session and accepts the dialog once the session has finished. updateControls enables the buttons
 * and the known-club list only while an unknown code is current. Each unknown item keeps its raw
 * code in Qt::UserRole, while its text may add the other district.
 */
#include "gui/import/ClubAlias.h"

#include "gui/common/QtText.h"
#include "gui/common/SpokenText.h"
#include "import/ClubAliasSession.h"
#include "import/ImportInteraction.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace wavelog::gui {
namespace {

QListWidget* list(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* box = new QListWidget(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(accessibleName);
    return box;
}

// The buttons start disabled and are not auto-default, so Enter reaches only Begin; updateControls
// enables them.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setEnabled(false);
    return b;
}

// The singular is used for one: 1 gives "1 club code waiting…", and 3 gives "3 club codes
// waiting…".
QString waitingText(std::size_t count) {
    return count == 1 ? QStringLiteral("1 club code waiting for a choice")
                      : QStringLiteral("%1 club codes waiting for a choice").arg(count);
}

} // namespace

ClubAlias::ClubAlias(import::ClubAliasSession& session, QWidget* parent) : QDialog(parent), m_session(session) {
    setObjectName(QStringLiteral("ClubAlias"));
    setWindowTitle(toQt(import::prompts::aliasTitle));

    auto* intro = new QLabel(QStringLiteral("The following are not current club symbols. Please select one from the "
                                            "listbox below."),
                             this);
    intro->setObjectName(QStringLiteral("Label2"));
    intro->setWordWrap(true);
    m_waiting = new QLabel(this);
    m_waiting->setObjectName(QStringLiteral("waiting"));
    makeSpoken(m_waiting, QStringLiteral("Club codes waiting"));
    m_bad = list(this, "bad_clublist", QStringLiteral("Unknown club symbols"));
    m_bad->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* badLabel = new QLabel(QStringLiteral("&Unknown club symbols"), this);
    badLabel->setBuddy(m_bad);
    m_clubs = list(this, "clublist", QStringLiteral("Current club symbols"));
    m_clubs->setSortingEnabled(true);
    // The list stays disabled until an unknown code is current, since a known club is only chosen
    // for one.
    m_clubs->setEnabled(false);
    m_clubs->installEventFilter(this);
    for (const auto& code : m_session.knownCodes())
        m_clubs->addItem(toQt(code));
    auto* clubsLabel = new QLabel(QStringLiteral("&Current club symbols"), this);
    clubsLabel->setBuddy(m_clubs);

    m_select = button(this, "Selectclub", QStringLiteral("&Select"));
    m_ignore = button(this, "Ignore", QStringLiteral("&Ignore all members of these clubs"));
    m_addNew = button(this, "AddNewClub", QStringLiteral("&Add as a new club"));
    m_addNew->setToolTip(QStringLiteral("Store the club with the name and address the file gives"));
    m_unattached = new QCheckBox(QStringLiteral("&Treat unknown clubs as UNattached"), this);
    m_unattached->setObjectName(QStringLiteral("TreatUnatt"));
    m_begin = new QPushButton(QStringLiteral("&Begin"), this);
    m_begin->setObjectName(QStringLiteral("Closit"));
    m_begin->setDefault(true);

    // The current line counts as a click, so that the arrow keys do what the mouse does.
    connect(m_bad, &QListWidget::currentRowChanged, this, &ClubAlias::updateControls);
    connect(m_bad, &QListWidget::itemSelectionChanged, this, &ClubAlias::updateControls);
    // The known list's current row decides whether Select can be enabled.
    connect(m_clubs, &QListWidget::currentRowChanged, this, &ClubAlias::updateControls);
    // A double-click on a known club selects it, as the Select button does.
    connect(m_clubs, &QListWidget::itemDoubleClicked, this, &ClubAlias::select);
    connect(m_select, &QPushButton::clicked, this, &ClubAlias::select);
    connect(m_ignore, &QPushButton::clicked, this, &ClubAlias::ignore);
    connect(m_addNew, &QPushButton::clicked, this, &ClubAlias::addAsNew);
    connect(m_begin, &QPushButton::clicked, this, &ClubAlias::begin);

    auto* grid = new QGridLayout(this);
    grid->addWidget(intro, 0, 0, 1, 2);
    grid->addWidget(m_waiting, 1, 0, 1, 2);
    grid->addWidget(badLabel, 2, 0);
    grid->addWidget(clubsLabel, 2, 1);
    grid->addWidget(m_bad, 3, 0);
    grid->addWidget(m_clubs, 3, 1);
    grid->addWidget(m_ignore, 4, 0);
    grid->addWidget(m_select, 4, 1);
    grid->addWidget(m_addNew, 5, 0);
    grid->addWidget(m_unattached, 6, 0);
    grid->addWidget(m_begin, 6, 1);
    // The order of the screen: the two lists, then the buttons row by row.
    setTabOrder(m_bad, m_clubs);
    setTabOrder(m_clubs, m_ignore);
    setTabOrder(m_ignore, m_select);
    setTabOrder(m_select, m_addNew);
    setTabOrder(m_addNew, m_unattached);
    setTabOrder(m_unattached, m_begin);
    resize(720, 380); // wide enough for "TUSC Temple University Club Swimmin (LSC MA)"
    // The first refresh fills the unknown list and may accept at once if the session has already
    // finished.
    refresh();
}

bool ClubAlias::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a known club is Select, not Begin: the list would pass the key on to the dialog.
    if (watched == m_clubs && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            select();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::vector<std::string> ClubAlias::markedCodes() const {
    std::vector<std::string> marked;
    // Codes are taken from UserRole, not from the item text, which may have a district added.
    for (const QListWidgetItem* item : m_bad->selectedItems())
        marked.push_back(fromQt(item->data(Qt::UserRole).toString()));
    // With nothing selected the current line stands in, so a keyboard user can act on one code
    // without selecting it.
    if (marked.empty() && m_bad->currentItem())
        marked.push_back(fromQt(m_bad->currentItem()->data(Qt::UserRole).toString()));
    return marked;
}

void ClubAlias::select() {
    const QListWidgetItem* unknown = m_bad->currentItem();
    const QListWidgetItem* known = m_clubs->currentItem();
    // A disabled known list means no unknown code is current; Select, double-click and Enter all
    // pass through this check.
    if (!unknown || !known || !m_clubs->isEnabled())
        return;
    m_session.select(fromQt(unknown->data(Qt::UserRole).toString()), fromQt(known->text()));
    refresh();
}

void ClubAlias::ignore() {
    m_session.ignore(markedCodes());
    refresh();
}

void ClubAlias::addAsNew() {
    m_session.addAsNew(markedCodes());
    refresh();
}

void ClubAlias::begin() {
    // The session is not begun a second time when it has already finished; the dialog is accepted
    // either way.
    if (!m_session.finished())
        m_session.begin(m_unattached->isChecked());
    accept();
}

void ClubAlias::reject() {
    // Closing the window therefore applies the check box just as the Begin button does.
    begin();
}

void ClubAlias::refresh() {
    // A finished session accepts the dialog instead of showing an empty list.
    if (m_session.finished()) {
        accept();
        return;
    }
    // The current row is remembered before clearing, and -1 becomes 0: with row 4 current and 3
    // codes left, row min(4, 2) = 2 becomes current.
    const int row = std::max(0, m_bad->currentRow());
    m_bad->clear();
    for (const auto& code : m_session.unknownCodes()) {
        QString shown = toQt(m_session.shownCode(code));
        const std::string lsc = m_session.otherDistrict(code);
        if (!lsc.empty())
            shown += QStringLiteral(" (LSC %1)").arg(toQt(lsc));
        auto* item = new QListWidgetItem(shown, m_bad);
        item->setData(Qt::UserRole, toQt(code));
    }
    // The next code is current at once, so that the keyboard user goes on where they were.
    if (m_bad->count() > 0)
        m_bad->setCurrentRow(std::min(row, m_bad->count() - 1));
    // The count goes through setSpokenText, so screen readers hear it fall as codes are settled.
    setSpokenText(m_waiting, waitingText(m_session.unknownCodes().size()));
    updateControls();
}

void ClubAlias::updateControls() {
    // code is true only while an unknown line is current; Select also needs a current known club.
    const bool code = m_bad->currentItem() != nullptr;
    m_ignore->setEnabled(code);
    m_addNew->setEnabled(code);
    m_clubs->setEnabled(code);
    m_select->setEnabled(code && m_clubs->currentItem() != nullptr);
}

} // namespace wavelog::gui
