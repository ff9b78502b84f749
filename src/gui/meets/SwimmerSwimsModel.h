// The rows of the swims window: one swimmer's swims (or those of every swimmer of that name), as the
// core reads them. The time can be corrected in place; the change is checked and stored at once, and
// a refused one is reported by the refused signal (the window shows it).
#pragma once

#include "people/SwimmerResults.h"

#include <QAbstractTableModel>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::gui {

class SwimmerSwimsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Distance, Stroke, Time, Age, Club, Meet, SplitOf, Swimmer, ColumnCount };

    // The session must outlive the model.
    SwimmerSwimsModel(db::dBase& db, std::vector<people::SwimmerSwim> rows, QObject* parent = nullptr);

    const std::vector<people::SwimmerSwim>& rows() const { return m_rows; }
    void setRows(std::vector<people::SwimmerSwim> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void refused(const QModelIndex& index, const QString& typed, const QString& reason);

private:
    QVariant splitOfText(const people::SwimmerSwim& swim) const;

    db::dBase& m_db;
    std::vector<people::SwimmerSwim> m_rows;
};

} // namespace wavelog::gui
