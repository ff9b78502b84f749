// The rows of the fastest-times grid: a ranking as the core lays it out for people (place, name,
// age, club, time, meet, date, and what the time is), read-only.
#pragma once

#include "reports/RankingList.h"

#include <QAbstractTableModel>
#include <vector>

namespace wavelog::gui {

class RankingModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // What a click on a column header sorts by: numbers as numbers, times by their place (equal
    // times share one), dates by the day.
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit RankingModel(QObject* parent = nullptr);

    void setRows(std::vector<reports::RankingRow> rows);
    const std::vector<reports::RankingRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant sortKey(const QModelIndex& index) const;

    std::vector<reports::RankingRow> m_rows;
    std::vector<std::vector<std::string>> m_fields;
};

} // namespace wavelog::gui
