// The rows of the meets list: every stored meet, with its name, date, location, meet type and
// course editable in place, and the number of swims it holds. Each change is checked and stored at once; a refused
// change is reported by the refused signal (the window shows it) and the row keeps its stored values.
#pragma once

#include "db/MeetList.h"

#include <QAbstractTableModel>
#include <map>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::gui {

class MeetsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { MeetName, MeetDate, MeetType, Location, Course, Swims, ColumnCount };

    // The session must outlive the model. Reads the meets and meet types at once.
    explicit MeetsModel(db::dBase& db, QObject* parent = nullptr);

    // Reads the meets and their swim counts again.
    void reload();
    const db::MeetHeading& meet(int row) const { return m_meets.at(static_cast<std::size_t>(row)); }
    // The names offered for the meet type and course cells.
    QStringList meetTypeNames() const;
    static QStringList courseNames();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

signals:
    // A change the database refused: the cell, what the user typed, and why.
    void refused(const QModelIndex& index, const QString& typed, const QString& reason);

private:
    QString meetTypeName(db::Key key) const;

    db::dBase& m_db;
    std::vector<db::MeetHeading> m_meets;
    std::map<db::Key, long> m_swims; // swims by meet key; a meet without swims is not in it
    std::vector<std::pair<db::Key, std::string>> m_meetTypes;
};

} // namespace wavelog::gui
