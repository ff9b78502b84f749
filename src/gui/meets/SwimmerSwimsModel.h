// The rows of the swims window: one swimmer's swims (or those of every swimmer of that name), as the
// core reads them, shown read-only.
#pragma once

#include "people/SwimmerResults.h"

#include <QAbstractTableModel>
#include <vector>

namespace wavelog::gui {

class SwimmerSwimsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Distance, Stroke, Time, Age, Club, Meet, SplitOf, Swimmer, ColumnCount };

    explicit SwimmerSwimsModel(std::vector<people::SwimmerSwim> rows, QObject* parent = nullptr);

    const std::vector<people::SwimmerSwim>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<people::SwimmerSwim> m_rows;
};

} // namespace wavelog::gui
