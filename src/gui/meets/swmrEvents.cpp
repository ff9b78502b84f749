/*
 * Lists every swim read for a first and last name in an editable grid. A refused time edit shows a
 * warning and reopens the editor with the typed text. reload reads the swims under a busy
 * indicator, keeps the first row's swimmer key and resets the model. It runs at construction and
 * again whenever DatabaseChanged reports a change. Add event opens Addevent for that key and then
 * announces a change.
 */
#include "gui/meets/swmrEvents.h"

#include "gui/common/BusyJob.h"
#include "gui/common/CoreErrors.h"
#include "gui/common/DatabaseChanged.h"
#include "gui/common/GridDelegate.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "gui/meets/Addevent.h"
#include "gui/meets/SwimmerSwimsModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace wavelog::gui {

swmrEvents::swmrEvents(db::dBase& db, const QString& first, const QString& last, QWidget* parent)
    : QDialog(parent), m_db(db), m_first(first), m_last(last) {
    setObjectName(QStringLiteral("swmrEvents"));
    // Titled with the swimmer's name: several of these windows may be open at once.
    setWindowTitle(QStringLiteral("Swimmer Events: %1, %2").arg(last, first));

    // The model starts empty, and reload below fills it.
    m_model = new SwimmerSwimsModel(m_db, {}, this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("TDBGrid1"));
    m_grid->setAccessibleName(QStringLiteral("Swims of %1 %2").arg(first, last));
    m_grid->setModel(m_model);
    m_delegate = new GridDelegate(m_grid);
    m_grid->setItemDelegate(m_delegate);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setWordWrap(false);
    m_grid->setTabKeyNavigation(false); // a grid is one tab stop
    connect(m_model, &SwimmerSwimsModel::refused, this,
            [this](const QModelIndex& index, const QString& typed, const QString& reason) {
                MessageBox::warning(this, windowTitle(), reason);
                // The delegate reopens the cell with what was typed, so the user can correct it
                // instead of typing it all again.
                m_delegate->editAgain(index, typed);
            });

    auto* add = new QPushButton(QStringLiteral("Add event"), this);
    add->setObjectName(QStringLiteral("btAddevent"));
    add->setToolTip(QStringLiteral("Add or delete events"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Closit"));
    close->setToolTip(QStringLiteral("Close window"));
    add->setAutoDefault(false);
    close->setDefault(true);
    connect(add, &QPushButton::clicked, this, &swmrEvents::addEvents);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    // Rows are read before sizing, so the header length below reflects the real column widths.
    reload();
    // Wide enough for every column as read, up to the screen's width.
    const int columns = m_grid->horizontalHeader()->length() + 2 * m_grid->frameWidth() +
                        m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + layout->contentsMargins().left() +
                        layout->contentsMargins().right();
    const QRect screen = this->screen()->availableGeometry();
    // The width is held between 640 and the screen width less 40, with 640 as the floor even on
    // narrow screens. For example, needing 700 on a 1920-wide screen gives 700, and needing 2000
    // gives 1880.
    resize(std::clamp(columns, 640, std::max(640, screen.width() - 40)), 400);
    DatabaseChanged::follow(m_db, this, [this] { reload(); });
}

void swmrEvents::reload() {
    std::vector<people::SwimmerSwim> rows;
    {
        // The busy indicator lasts only for this block and ends before the model is refilled.
        BusyJob job(this, nullptr, windowTitle());
        runGuarded(this, windowTitle(),
                   [&] { rows = people::SwimmerResults::swims(m_db, fromQt(m_first), fromQt(m_last)); });
    }
    // When the rows hold several swimmers of one name, the key is that of the first row's swimmer.
    // With no rows it is 0, which addEvents refuses.
    m_swimmerKey = rows.empty() ? 0 : rows.front().swimmerKey;
    m_model->setRows(std::move(rows));
    m_grid->resizeColumnsToContents();
}

void swmrEvents::addEvents() {
    // A key of 0 means no swim was read, so there is no swimmer to hand to Addevent.
    if (m_swimmerKey == 0) {
        MessageBox::information(this, windowTitle(),
                                tr("There is no swimmer to add swims to: this window lists no swim."));
        return;
    }
    Addevent dialog(m_db, m_swimmerKey, this);
    // The dialog is modal, and the swims it adds or removes reach this grid only through the
    // announcement that follows.
    dialog.exec();
    DatabaseChanged::announce(m_db); // this window reads its swims again with the others
}

} // namespace wavelog::gui
