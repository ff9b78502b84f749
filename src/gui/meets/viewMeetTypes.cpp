#include "gui/meets/viewMeetTypes.h"

#include "db/MeetList.h"
#include "gui/common/CoreErrors.h"
#include "gui/common/QtText.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace wavelog::gui {

viewMeetTypes::viewMeetTypes(db::dBase& db, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("viewMeetTypes"));
    setWindowTitle(QStringLiteral("View Meet Types"));

    std::vector<std::pair<db::Key, std::string>> types;
    runGuarded(this, windowTitle(), [&] { types = db::MeetList::meetTypes(db); });
    auto* grid = new QTableWidget(static_cast<int>(types.size()), 2, this);
    grid->setObjectName(QStringLiteral("TDBGrid1"));
    grid->setAccessibleName(tr("Meet types"));
    grid->setHorizontalHeaderLabels({QStringLiteral("MeetTypeKey"), QStringLiteral("MeetTypeName")});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < grid->rowCount(); ++row) {
        const auto& [key, name] = types[static_cast<std::size_t>(row)];
        grid->setItem(row, 0, new QTableWidgetItem(QString::number(key)));
        grid->setItem(row, 1, new QTableWidgetItem(toQt(name)));
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addWidget(ok, 0, Qt::AlignRight);
    resize(420, 300);
}

} // namespace wavelog::gui
