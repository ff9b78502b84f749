/*
 * Runs the review of swimmer rows that may be one person. reload fills the pair list from
 * DuplicateFinder and the list of merges done from MergeRecord, then makes current again the pair
 * and merge chosen before; showPair fills the two side headings and swim lists for the current
 * pair and sets which buttons work. Merging goes through askAndMerge, undoing through
 * MergeRecord::undo, and each success ends in tellChanged, which emits swimmersChanged and then
 * reloads. Marking a pair as two people saves that and drops the row without reloading; keeping
 * the other swimmer changes only the list.
 */
#include "gui/people/PossibleDuplicates.h"

#include "gui/common/BusyJob.h"
#include "gui/common/CoreErrors.h"
#include "gui/common/DatabaseChanged.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "gui/people/DuplicatePairsModel.h"
#include "gui/people/MergeQuestion.h"
#include "gui/people/MergesModel.h"
#include "gui/people/SwimListModel.h"
#include "people/DuplicateFinder.h"
#include "people/MergeRecord.h"
#include "people/NotDuplicates.h"
#include "people/SwimsOfSwimmer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace wavelog::gui {
namespace {

// Two lines for a side heading, e.g. "Keep: NAME (key 12)" and then the details line from
// DuplicatePairsModel.
QString heading(const people::DuplicateSwimmer& s, const QString& role) {
    return QStringLiteral("%1: %2 (key %3)\n%4")
        .arg(role, toQt(s.name()))
        .arg(s.key)
        .arg(DuplicatePairsModel::details(s));
}

QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// Not auto-default, so Enter in a grid never presses these; only Close is made the default below.
QPushButton* button(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

PossibleDuplicates::PossibleDuplicates(db::dBase& db, QWidget* parent) : QDialog(parent), m_db(db) {
    setObjectName(QStringLiteral("PossibleDuplicates"));
    setWindowTitle(QStringLiteral("Possible duplicates"));

    m_pairs = new DuplicatePairsModel(this);
    m_merges = new MergesModel(this);
    m_keepSwims = new SwimListModel(this);
    m_otherSwims = new SwimListModel(this);

    m_pairGrid = makeGrid("PairList", QStringLiteral("Possible duplicates"));
    m_pairGrid->setModel(m_pairs);
    m_keepGrid = makeGrid("KeepSwims", QStringLiteral("Swims of the swimmer to keep"));
    m_keepGrid->setModel(m_keepSwims);
    m_otherGrid = makeGrid("OtherSwims", QStringLiteral("Swims of the swimmer to merge"));
    m_otherGrid->setModel(m_otherSwims);
    m_mergeGrid = makeGrid("MergeList", QStringLiteral("Merges done"));
    m_mergeGrid->setModel(m_merges);

    m_keepLabel = buddyLabel({}, m_keepGrid, this);
    m_keepLabel->setObjectName(QStringLiteral("KeepSwimmer"));
    m_otherLabel = buddyLabel({}, m_otherGrid, this);
    m_otherLabel->setObjectName(QStringLiteral("OtherSwimmer"));
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("PairCount"));

    m_merge = button(QStringLiteral("&Merge..."), "Merge", this);
    m_merge->setToolTip(QStringLiteral("Move the swims of the second swimmer to the first and remove its row"));
    m_notDuplicate = button(QStringLiteral("&Not a duplicate"), "NotDuplicate", this);
    m_notDuplicate->setToolTip(QStringLiteral("Two people: never list this pair again"));
    m_swap = button(QStringLiteral("&Keep the other"), "SwapKeep", this);
    m_undo = button(QStringLiteral("&Undo merge..."), "UndoMerge", this);
    auto* close = button(QStringLiteral("Close"), "Closit", this);
    close->setDefault(true);

    connect(m_pairGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &PossibleDuplicates::showPair);
    // Activating a pair, by double-click or Enter, asks to merge it just as the Merge button does.
    connect(m_pairGrid, &QTableView::activated, this, &PossibleDuplicates::mergeCurrent);
    connect(m_merge, &QPushButton::clicked, this, &PossibleDuplicates::mergeCurrent);
    connect(m_notDuplicate, &QPushButton::clicked, this, &PossibleDuplicates::notDuplicate);
    connect(m_swap, &QPushButton::clicked, this, &PossibleDuplicates::swapCurrent);
    connect(m_undo, &QPushButton::clicked, this, &PossibleDuplicates::undoMerge);
    // Activating a merge asks to undo it.
    connect(m_mergeGrid, &QTableView::activated, this, &PossibleDuplicates::undoMerge);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* pairButtons = new QHBoxLayout;
    pairButtons->addWidget(m_merge);
    pairButtons->addWidget(m_notDuplicate);
    pairButtons->addWidget(m_swap);
    pairButtons->addStretch(1);
    pairButtons->addWidget(m_count);
    auto* sides = new QGridLayout;
    sides->addWidget(m_keepLabel, 0, 0);
    sides->addWidget(m_otherLabel, 0, 1);
    sides->addWidget(m_keepGrid, 1, 0);
    sides->addWidget(m_otherGrid, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_undo);
    bottom->addStretch(1);
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buddyLabel(QStringLiteral("&Pairs that may be one swimmer"), m_pairGrid, this));
    layout->addWidget(m_pairGrid, 3);
    layout->addLayout(sides, 2);
    layout->addLayout(pairButtons);
    layout->addWidget(buddyLabel(QStringLiteral("Merges &done"), m_mergeGrid, this));
    layout->addWidget(m_mergeGrid, 1);
    layout->addLayout(bottom);
    // Tab walks the window top to bottom: pairs, both swim lists, pair buttons, merges, Undo,
    // Close.
    setTabOrder(m_pairGrid, m_keepGrid);
    setTabOrder(m_keepGrid, m_otherGrid);
    setTabOrder(m_otherGrid, m_merge);
    setTabOrder(m_merge, m_notDuplicate);
    setTabOrder(m_notDuplicate, m_swap);
    setTabOrder(m_swap, m_mergeGrid);
    setTabOrder(m_mergeGrid, m_undo);
    setTabOrder(m_undo, close);
    resize(980, 640);
    reload();
    // While tellChanged is emitting swimmersChanged a change notice is ignored here, since
    // tellChanged reloads once itself right after.
    DatabaseChanged::follow(m_db, this, [this] {
        if (!m_telling)
            reload();
    });
}

// Each grid made here is read-only, with whole-row single selection and one tab stop.
QTableView* PossibleDuplicates::makeGrid(const char* name, const QString& accessibleName) {
    auto* grid = new QTableView(this);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setAccessibleName(accessibleName);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTabKeyNavigation(false); // a grid is one tab stop
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

void PossibleDuplicates::reload() {
    // What was chosen, to choose it again: a pair by its two swimmers (either kept), a merge by its key.
    std::pair<db::Key, db::Key> chosenPair;
    // Read before the models are reset, since setPairs and setEntries clear the current indexes;
    // with nothing chosen the keys stay 0.
    if (const QModelIndex current = m_pairGrid->currentIndex(); current.isValid())
        chosenPair = {m_pairs->pair(current.row()).keep.key, m_pairs->pair(current.row()).other.key};
    db::Key chosenMerge = 0;
    if (const QModelIndex current = m_mergeGrid->currentIndex(); current.isValid())
        chosenMerge = m_merges->entry(current.row()).mergeKey;

    std::vector<people::DuplicatePair> pairs;
    std::vector<people::MergeEntry> merges;
    {
        // The job object is scoped to the reading only; the models are filled after it ends.
        BusyJob job(this, nullptr, windowTitle());
        // Both lists are read before either model changes, so a failure in either leaves both
        // lists as they were.
        if (!runGuarded(this, windowTitle(), [&] {
                pairs = people::DuplicateFinder(m_db).find();
                merges = people::MergeRecord::list(m_db);
            }))
            return; // the lists shown stay as they were
    }
    m_pairs->setPairs(std::move(pairs));
    m_merges->setEntries(std::move(merges));
    m_pairGrid->resizeColumnsToContents();
    m_mergeGrid->resizeColumnsToContents();
    m_count->setText(QStringLiteral("%1 pairs").arg(m_pairs->rowCount()));
    // Falls back to the first pair, or to none on an empty list, when the chosen pair is gone.
    int pairRow = m_pairs->rowCount() > 0 ? 0 : -1;
    for (int row = 0; row < m_pairs->rowCount(); ++row) {
        const auto& pair = m_pairs->pair(row);
        // Pairs match whatever their order: chosen keep 12, other 7 against a listed keep 7, other
        // 12 gives (7, 12) on both sides, and since 7 is not 12 the row is swapped back to keep
        // 12. Only the current pair's orientation survives a reload.
        if (std::minmax(pair.keep.key, pair.other.key) == std::minmax(chosenPair.first, chosenPair.second)) {
            pairRow = row;
            if (pair.keep.key != chosenPair.first) // the user chose to keep the other one
                m_pairs->swap(row);
        }
    }
    // The merge list likewise falls back to its first row when the chosen merge is gone.
    int mergeRow = m_merges->rowCount() > 0 ? 0 : -1;
    for (int row = 0; row < m_merges->rowCount(); ++row)
        if (m_merges->entry(row).mergeKey == chosenMerge)
            mergeRow = row;
    if (pairRow >= 0)
        m_pairGrid->setCurrentIndex(m_pairs->index(pairRow, 0));
    if (mergeRow >= 0)
        m_mergeGrid->setCurrentIndex(m_merges->index(mergeRow, 0));
    // Called even when no row was made current, so an empty list still clears the sides and
    // disables the buttons.
    showPair();
}

void PossibleDuplicates::tellChanged() {
    m_telling = true;
    emit swimmersChanged();
    // The flag is cleared before reloading, so only notices raised during the emit are skipped.
    m_telling = false;
    reload();
}

void PossibleDuplicates::showPair() {
    const QModelIndex current = m_pairGrid->currentIndex();
    const bool chosen = current.isValid();
    m_merge->setEnabled(chosen);
    m_notDuplicate->setEnabled(chosen);
    m_swap->setEnabled(chosen);
    // Undo depends on the merge list having rows, not on the pair chosen; undoMerge itself returns
    // when no merge is current.
    m_undo->setEnabled(m_merges->rowCount() > 0);
    if (!chosen) {
        m_keepLabel->setText(QStringLiteral("Keep: no pair chosen"));
        m_otherLabel->setText(QStringLiteral("Merge into it: no pair chosen"));
        // Emptying both swim lists keeps them from showing the pair chosen before.
        m_keepSwims->setSwims({});
        m_otherSwims->setSwims({});
        return;
    }
    const auto& pair = m_pairs->pair(current.row());
    m_keepLabel->setText(heading(pair.keep, QStringLiteral("Keep")));
    m_otherLabel->setText(heading(pair.other, QStringLiteral("Merge into it")));
    // Each side's swims are read from the database again on every change of current pair.
    runGuarded(this, windowTitle(), [&] {
        m_keepSwims->setSwims(people::swimsOfSwimmer(m_db, pair.keep.key));
        m_otherSwims->setSwims(people::swimsOfSwimmer(m_db, pair.other.key));
    });
    m_keepGrid->resizeColumnsToContents();
    m_otherGrid->resizeColumnsToContents();
}

// False when refused, failed or answered No; only a merge that happened tells the others and
// reloads.
bool PossibleDuplicates::mergeSwimmers(db::Key kept, db::Key other) {
    if (!askAndMerge(this, m_db, windowTitle(), kept, other))
        return false;
    tellChanged();
    return true;
}

void PossibleDuplicates::mergeCurrent() {
    const QModelIndex current = m_pairGrid->currentIndex();
    if (!current.isValid())
        return;
    const auto pair = m_pairs->pair(current.row());
    mergeSwimmers(pair.keep.key, pair.other.key);
}

void PossibleDuplicates::notDuplicate() {
    const QModelIndex current = m_pairGrid->currentIndex();
    if (!current.isValid())
        return;
    const auto pair = m_pairs->pair(current.row());
    // The row leaves only after the mark is saved; the list is not read again, so the other rows
    // and their order stay.
    if (runGuarded(this, windowTitle(), [&] { people::NotDuplicates::mark(m_db, pair.keep.key, pair.other.key); })) {
        m_pairs->removePair(current.row());
        m_count->setText(QStringLiteral("%1 pairs").arg(m_pairs->rowCount()));
        showPair();
    }
}

void PossibleDuplicates::swapCurrent() {
    const QModelIndex current = m_pairGrid->currentIndex();
    if (!current.isValid())
        return;
    // Swapping is not saved; it changes which swimmer the next merge keeps.
    m_pairs->swap(current.row());
    showPair();
}

void PossibleDuplicates::undoMerge() {
    const QModelIndex current = m_mergeGrid->currentIndex();
    if (!current.isValid())
        return;
    const auto entry = m_merges->entry(current.row());
    const QString question = QStringLiteral("Take back merge %1: %2 (key %3) comes back out of %4 (key %5)?")
                                 .arg(entry.mergeKey)
                                 .arg(toQt(entry.otherName))
                                 .arg(entry.otherKey)
                                 .arg(toQt(entry.keptName))
                                 .arg(entry.keptKey);
    const QString details = QStringLiteral("%1 swims, splits, relay legs and aliases move back.").arg(entry.rowsMoved);
    // Answering No leaves everything untouched.
    if (!MessageBox::ask(this, QStringLiteral("Undo merge?"), question, details))
        return;
    // After a successful undo the lists are read again through tellChanged, so the merge list
    // shows only merges not taken back.
    if (!runGuarded(this, windowTitle(), [&] { people::MergeRecord::undo(m_db, entry.mergeKey); }))
        return;
    tellChanged();
}

} // namespace wavelog::gui
