#include "gui/meets/swmrEvents.h"

#include "gui/common/BusyJob.h"
#include "gui/common/CoreErrors.h"
#include "gui/common/QtText.h"
#include "gui/meets/SwimmerSwimsModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace wavelog::gui {

swmrEvents::swmrEvents(db::dBase& db, const QString& first, const QString& last, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("swmrEvents"));
    setWindowTitle(QStringLiteral("Swimmer Events"));

    std::vector<people::SwimmerSwim> rows;
    {
        BusyJob job(this, nullptr, windowTitle());
        runGuarded(this, windowTitle(), [&] { rows = people::SwimmerResults::swims(db, fromQt(first), fromQt(last)); });
    }
    if (!rows.empty())
        m_swimmerKey = rows.front().swimmerKey;
    m_model = new SwimmerSwimsModel(std::move(rows), this);

    auto* grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("TDBGrid1"));
    grid->setAccessibleName(QStringLiteral("Swims of %1 %2").arg(first, last));
    grid->setModel(m_model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->resizeColumnsToContents();

    // Adding and deleting swims by hand is done in a dialog that is not in the program yet.
    auto* add = new QPushButton(QStringLiteral("Add event"), this);
    add->setObjectName(QStringLiteral("btAddevent"));
    add->setToolTip(QStringLiteral("Add or delete events"));
    add->setEnabled(false);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Closit"));
    close->setToolTip(QStringLiteral("Close window"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
    resize(640, 400);
}

} // namespace wavelog::gui
