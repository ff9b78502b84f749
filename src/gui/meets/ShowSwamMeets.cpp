/*
 * Shows one swimmer's meets in a read-only grid. The rows are read once through
 * SwimmerResults::meets and handed to a SwimmerMeetsModel that the grid owns. The Close button
 * accepts the dialog.
 */
#include "gui/meets/ShowSwamMeets.h"

#include "gui/common/CoreErrors.h"
#include "gui/meets/SwimmerMeetsModel.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace wavelog::gui {

ShowSwamMeets::ShowSwamMeets(db::dBase& db, db::Key swimmerKey, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ShowSwamMeets"));
    setWindowTitle(QStringLiteral("View meets"));

    std::vector<people::SwimmerMeet> rows;
    // If the read fails, runGuarded reports it and rows stays empty, so the grid opens with no
    // rows.
    runGuarded(this, windowTitle(), [&] { rows = people::SwimmerResults::meets(db, swimmerKey); });

    auto* grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("TDBGrid1"));
    grid->setAccessibleName(windowTitle());
    grid->setModel(new SwimmerMeetsModel(std::move(rows), grid));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setTabKeyNavigation(false); // a grid is one tab stop: arrows move inside it
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    // This runs after the model is set, so the column widths fit the rows just read.
    grid->resizeColumnsToContents();

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("closit"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(520, 320);
}

} // namespace wavelog::gui
