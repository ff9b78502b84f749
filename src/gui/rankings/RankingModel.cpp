/*
 * Feeds a ranking to a Qt view. setRows replaces the rows and turns each one into its text fields
 * once, through rankingFields. data then shows that stored text, while sortKey reads the typed
 * values from m_rows. Both vectors are indexed by the same row number, and only setRows keeps them
 * in step. The column count and the headers both come from RankingList::captions.
 */
#include "gui/rankings/RankingModel.h"

#include "gui/common/QtText.h"
#include "reports/RankingCsv.h"

namespace wavelog::gui {

RankingModel::RankingModel(QObject* parent) : QAbstractTableModel(parent) {}

// The reset brackets tell attached views and proxies to drop their old indexes before the rows
// change. m_fields is rebuilt in the same order, so row i means the same swim in both vectors.
void RankingModel::setRows(std::vector<reports::RankingRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    m_fields.clear();
    for (const auto& row : m_rows)
        m_fields.push_back(reports::rankingFields(row));
    endResetModel();
}

int RankingModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int RankingModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(reports::RankingList::captions().size());
}

QVariant RankingModel::data(const QModelIndex& index, int role) const {
    // The row and column are checked against the model's size, so a stale index yields an empty
    // QVariant rather than reading past the vectors.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const auto& fields = m_fields[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole)
        return toQt(fields[static_cast<std::size_t>(index.column())]);
    if (role == SortRole)
        return sortKey(index);
    if (role == Qt::TextAlignmentRole) {
        // Place, age and time read best right-aligned.
        const int column = index.column();
        const bool number = column == 0 || column == 2 || column == 4;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    return {};
}

QVariant RankingModel::sortKey(const QModelIndex& index) const {
    const auto& row = m_rows[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case 0:
    case 4: // a time sorts by its place: "NT" and "DQ" come after every real time
        return row.place;
    case 2:
        return row.age;
    case 6:
        // Packs the date as year*10000 + month*100 + day, so comparing the integers gives calendar
        // order.
        return row.date.year * 10000 + row.date.month * 100 + row.date.day;
    default:
        // Every other column compares its lower-cased display text, so letter case does not change
        // the order.
        return data(index, Qt::DisplayRole).toString().toLower();
    }
}

QVariant RankingModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers, roles other than display, and out-of-range sections are left to the base
    // class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return toQt(reports::RankingList::captions()[static_cast<std::size_t>(section)]);
}

} // namespace wavelog::gui
