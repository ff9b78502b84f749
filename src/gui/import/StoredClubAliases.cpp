/*
 * Lists the club codes of result files that earlier imports stored, each with the stored club it
 * is read as, and lets the user forget one. listAliases rebuilds the whole list from the database,
 * both at construction and after every forget. It keeps each row's file code as the item's user
 * data, and forget reads that code back. The Forget button is enabled only while a row is current.
 */
#include "gui/import/StoredClubAliases.h"

#include "gui/common/CoreErrors.h"
#include "gui/common/QtText.h"
#include "people/ClubAliases.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace wavelog::gui {

StoredClubAliases::StoredClubAliases(db::dBase& db, QWidget* parent) : QDialog(parent), m_db(db) {
    setObjectName(QStringLiteral("StoredClubAliases"));
    setWindowTitle(QStringLiteral("Club codes of result files"));

    auto* caption = new QLabel(QStringLiteral("&Codes read as a stored club in every import:"), this);
    m_aliases = new QListWidget(this);
    m_aliases->setObjectName(QStringLiteral("aliasList"));
    m_aliases->setAccessibleName(QStringLiteral("Codes read as a stored club in every import"));
    caption->setBuddy(m_aliases);
    m_forget = new QPushButton(QStringLiteral("&Forget"), this);
    m_forget->setObjectName(QStringLiteral("Forget"));
    m_forget->setAutoDefault(false);
    m_forget->setToolTip(QStringLiteral("The next import with this code asks again"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Close"));
    close->setDefault(true);
    connect(m_forget, &QPushButton::clicked, this, &StoredClubAliases::forget);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // currentRow is -1 when the list has no current item (after clear(), for example), so Forget
    // goes disabled then.
    connect(m_aliases, &QListWidget::currentRowChanged, this, [this](int row) { m_forget->setEnabled(row >= 0); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_forget);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(m_aliases, 1);
    layout->addLayout(buttons);
    resize(420, 300);
    // Filled last, after m_forget exists, because listAliases sets the button's enabled state.
    listAliases();
}

void StoredClubAliases::listAliases() {
    m_aliases->clear();
    std::vector<people::ClubAliasRow> rows;
    // If all() does not return, rows stays empty, and the list stays empty with Forget disabled.
    runGuarded(this, windowTitle(), [&] { rows = people::ClubAliases(m_db).all(); });
    for (const auto& row : rows) {
        auto* item = new QListWidgetItem(
            QStringLiteral("%1 is read as %2 %3").arg(toQt(row.fileCode), toQt(row.clubCode), toQt(row.clubName)),
            m_aliases);
        // forget reads this code back instead of parsing the shown sentence.
        item->setData(Qt::UserRole, toQt(row.fileCode));
    }
    if (m_aliases->count() > 0)
        m_aliases->setCurrentRow(0);
    // Set explicitly because with no rows setCurrentRow is never called, so the row-changed
    // handler may not run.
    m_forget->setEnabled(m_aliases->currentItem() != nullptr);
}

void StoredClubAliases::forget() {
    const QListWidgetItem* item = m_aliases->currentItem();
    if (!item)
        return;
    // Taken before listAliases rebuilds the list and moves the current row to 0.
    const int row = m_aliases->currentRow();
    runGuarded(this, windowTitle(),
               [&] { people::ClubAliases(m_db).forget(fromQt(item->data(Qt::UserRole).toString())); });
    listAliases();
    if (m_aliases->count() > 0)
        m_aliases->setCurrentRow(std::min(row, m_aliases->count() - 1));
}

} // namespace wavelog::gui
