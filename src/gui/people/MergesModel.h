// The rows of the list of merges done: each merge not taken back, newest first.
#pragma once

#include "people/MergeRecord.h"

#include <QAbstractTableModel>
#include <vector>

namespace wavelog::gui {

// Holds merge entries in the order setEntries gave them and shows them read-only.
class MergesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Column order indexes the header names in headerData; ColumnCount is the number of columns,
    // not a column.
    enum Column { Merge, MergedAt, Kept, Other, Rows, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setEntries(std::vector<people::MergeEntry> entries);
    // at() throws std::out_of_range for a row outside the list.
    const people::MergeEntry& entry(int row) const { return m_entries.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<people::MergeEntry> m_entries;
};

} // namespace wavelog::gui
