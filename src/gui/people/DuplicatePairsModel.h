// The rows of the possible-duplicates list: each pair with its score, reason and both swimmers.
#pragma once

#include "people/DuplicatePair.h"

#include <QAbstractTableModel>
#include <vector>

namespace wavelog::gui {

// The list shows each swimmer as "NAME (CLUB)"; the window shows the rest of the chosen pair.
class DuplicatePairsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Score, Reason, Keep, Other, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setPairs(std::vector<people::DuplicatePair> pairs);
    const people::DuplicatePair& pair(int row) const { return m_pairs.at(static_cast<std::size_t>(row)); }
    // Takes the pair off the list (merged, or said to be two people).
    void removePair(int row);
    // Keeps the other swimmer of the pair instead.
    void swap(int row);

    // "BLU, born 03-04-2010, F, USS 030410CALDUNB, 3 swims": the details shown of one swimmer.
    static QString details(const people::DuplicateSwimmer& swimmer);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<people::DuplicatePair> m_pairs;
};

} // namespace wavelog::gui
