// The rows of the swimmer's meets window: a place and date per row, read-only.
#pragma once

#include "people/SwimmerResults.h"

#include <QAbstractTableModel>
#include <vector>

namespace wavelog::gui {

class SwimmerMeetsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { MeetName, Location, MeetDate, ColumnCount };

    explicit SwimmerMeetsModel(std::vector<people::SwimmerMeet> rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<people::SwimmerMeet> m_rows;
};

} // namespace wavelog::gui
