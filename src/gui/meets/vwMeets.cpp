/*
 * Lists the imported meets in an editable grid over MeetsModel and deletes one meet on request.
 * The model is built inside a guarded call; when that fails the pointer stays null, no model,
 * delegate, refusal handler or change follower is set, and deleteMeet does nothing. Edits the
 * model turns down come back through its refused signal. A deletion is counted first, confirmed by
 * the user, then carried out and announced to every window following the database, this one
 * included.
 */
#include "gui/meets/vwMeets.h"

#include "gui/common/BusyJob.h"
#include "gui/common/CoreErrors.h"
#include "gui/common/DatabaseChanged.h"
#include "gui/common/GridDelegate.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "gui/meets/MeetsModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace wavelog::gui {

vwMeets::vwMeets(db::dBase& db, QWidget* parent) : QDialog(parent), m_db(db) {
    setObjectName(QStringLiteral("vwMeets"));
    setWindowTitle(QStringLiteral("View Currently Imported Meets"));

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("tdb"));
    m_grid->setAccessibleName(tr("Meets"));
    // A throwing constructor leaves m_model null; the later uses check it.
    runGuarded(this, windowTitle(), [&] { m_model = new MeetsModel(m_db, this); });
    if (m_model) {
        m_grid->setModel(m_model);
        m_delegate = new GridDelegate(m_grid);
        m_delegate->setChoices(MeetsModel::MeetType, m_model->meetTypeNames());
        m_delegate->setChoices(MeetsModel::Course, MeetsModel::courseNames());
        m_grid->setItemDelegate(m_delegate);
        // A refused edit shows the model's reason and hands the index and the refused text to the
        // delegate's editAgain, so the cell is edited again starting from what was typed.
        connect(m_model, &MeetsModel::refused, this,
                [this](const QModelIndex& index, const QString& typed, const QString& reason) {
                    MessageBox::warning(this, windowTitle(), reason);
                    m_delegate->editAgain(index, typed);
                });
    }
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setTabKeyNavigation(false); // a grid is one tab stop: arrows move inside it
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->resizeColumnsToContents();

    auto* remove = new QPushButton(QStringLiteral("&Delete"), this);
    remove->setObjectName(QStringLiteral("Delete"));
    remove->setAutoDefault(false); // Enter never deletes a meet
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(remove, &QPushButton::clicked, this, &vwMeets::deleteMeet);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(remove);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(720, 420);
    // The reload is guarded too, so a failing read is reported under this window's title.
    if (m_model)
        DatabaseChanged::follow(m_db, this, [this] { runGuarded(this, windowTitle(), [this] { m_model->reload(); }); });
}

void vwMeets::deleteMeet() {
    const QModelIndex current = m_grid->currentIndex();
    if (!m_model || !current.isValid())
        return;
    const int row = current.row();
    // The meet is read from the row before any dialog opens; its key is what both the count and
    // the removal use.
    const auto meet = m_model->meet(row);
    db::MeetDeletion planned;
    // Counting only reads: nothing is removed if the count fails or the user answers No.
    if (!runGuarded(this, windowTitle(), [&] { planned = db::MeetList::count(m_db, meet.meetKey); }))
        return;
    // What goes is said in the command line's words, from the same count.
    QString question = QStringLiteral("Do you really want to totally obliterate all traces of entries for \n") +
                       toQt(meet.meetName) + QStringLiteral("\n\nGoing with it: ") + toQt(planned.goesText());
    if (!planned.keptSwimmers.empty())
        question += QStringLiteral("\n") + toQt(planned.keptText());
    if (!MessageBox::ask(this, QStringLiteral("Delete meet?"), question))
        return;
    // The job object lives until the function returns, so it covers the removal, the announcement
    // and any message after it.
    BusyJob job(this, nullptr, windowTitle());
    db::MeetDeletion done;
    // A failed removal returns before the announcement, so no window reads again.
    if (!runGuarded(this, windowTitle(), [&] { done = db::MeetList::remove(m_db, meet.meetKey); }))
        return;
    DatabaseChanged::announce(m_db); // this grid and every list read again
    if (!done.keptSwimmers.empty())
        MessageBox::information(this, windowTitle(),
                                toQt(meet.meetName) + QStringLiteral(" was deleted.\n") + toQt(done.keptText()));
}

} // namespace wavelog::gui
