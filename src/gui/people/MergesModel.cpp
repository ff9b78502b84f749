/*
 * Serves a vector of merge entries as a five-column, display-only table. setEntries swaps in the
 * whole list under a model reset, and data formats each entry when asked.
 */
#include "gui/people/MergesModel.h"

#include "gui/common/QtText.h"

namespace wavelog::gui {

void MergesModel::setEntries(std::vector<people::MergeEntry> entries) {
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int MergesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int MergesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Only the display role has values, so the grid shows no tooltips or edit text.
QVariant MergesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    const auto& m = entry(index.row());
    switch (index.column()) {
    case Merge:
        return m.mergeKey;
    case MergedAt:
        return toQt(m.mergedAt);
    case Kept:
        // Kept and Other show name and key together, e.g. "NAME (12)", so two swimmers of one name
        // stay apart.
        return QStringLiteral("%1 (%2)").arg(toQt(m.keptName)).arg(m.keptKey);
    case Other:
        return QStringLiteral("%1 (%2)").arg(toQt(m.otherName)).arg(m.otherKey);
    case Rows:
        return static_cast<qlonglong>(m.rowsMoved);
    default:
        return {};
    }
}

QVariant MergesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Order follows the Column enum.
    static const char* const names[] = {"Merge", "Merged at (UTC)", "Kept", "Merged into it", "Rows moved"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(names[section]) : QVariant();
}

} // namespace wavelog::gui
