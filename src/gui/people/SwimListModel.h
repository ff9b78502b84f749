// The swims of one swimmer row, read only, for the two lists side by side in the duplicates window.
#pragma once

#include "people/SwimmerResults.h"

#include <QAbstractTableModel>
#include <vector>

namespace wavelog::gui {

class SwimListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Meet, Event, Time, Club, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setSwims(std::vector<people::SwimmerSwim> swims);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<people::SwimmerSwim> m_swims;
};

} // namespace wavelog::gui
