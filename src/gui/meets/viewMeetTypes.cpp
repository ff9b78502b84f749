/*
 * Shows the meet types as a two-column, read-only table of key and name. The constructor builds
 * the grid and the OK button, fills the grid once through reload, then has DatabaseChanged call
 * reload on each change, so reload is the one place the rows are written.
 */
#include "gui/meets/viewMeetTypes.h"

#include "db/MeetList.h"
#include "gui/common/CoreErrors.h"
#include "gui/common/DatabaseChanged.h"
#include "gui/common/QtText.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace wavelog::gui {

viewMeetTypes::viewMeetTypes(db::dBase& db, QWidget* parent) : QDialog(parent), m_db(db) {
    setObjectName(QStringLiteral("viewMeetTypes"));
    setWindowTitle(QStringLiteral("View Meet Types"));

    m_grid = new QTableWidget(0, 2, this);
    m_grid->setObjectName(QStringLiteral("TDBGrid1"));
    m_grid->setAccessibleName(tr("Meet types"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("MeetTypeKey"), QStringLiteral("MeetTypeName")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setTabKeyNavigation(false); // a grid is one tab stop
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    // OK rejects: the window edits nothing, so closing it has no result to hand back.
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(ok, 0, Qt::AlignRight);
    resize(420, 300);
    reload();
    DatabaseChanged::follow(m_db, this, [this] { reload(); });
}

void viewMeetTypes::reload() {
    std::vector<std::pair<db::Key, std::string>> types;
    if (!runGuarded(this, windowTitle(), [&] { types = db::MeetList::meetTypes(m_db); }))
        return; // the rows shown stay as they were
    // The row count is set to the new list first, so rows left from a longer earlier list are
    // dropped; each cell then gets a new item in place of the old one.
    m_grid->setRowCount(static_cast<int>(types.size()));
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        const auto& [key, name] = types[static_cast<std::size_t>(row)];
        m_grid->setItem(row, 0, new QTableWidgetItem(QString::number(key)));
        m_grid->setItem(row, 1, new QTableWidgetItem(toQt(name)));
    }
}

} // namespace wavelog::gui
