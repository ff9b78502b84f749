// The rows of the swimmer dialog: one club's swimmers as the core reads them, edited in memory by
// the dialog's text boxes until the dialog stores a changed row.
#pragma once

#include "people/SwimmerDetails.h"

#include <QAbstractTableModel>
#include <vector>

namespace wavelog::gui {

class SwimmerDetailsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Firstname,
        Nickname,
        Lastname,
        Middle,
        Address,
        Sex,
        Birthday,
        Town,
        State,
        Zip,
        Phone,
        USSID,
        Cbirth,
        ClubCode,
        ColumnCount
    };

    explicit SwimmerDetailsModel(QObject* parent = nullptr);

    // Replaces every row with rows as read from the database.
    void reset(std::vector<people::SwimmerDetail> rows);
    // Appends an empty row for a swimmer not stored yet; returns its row number.
    int appendNew();
    // Drops the last row when it is a swimmer not stored yet.
    void dropNew();

    const people::SwimmerDetail& row(int row) const { return m_rows.at(static_cast<std::size_t>(row)); }
    // True when the row differs from what was read (always for a new row that holds any text).
    bool changed(int row) const;
    // The row as the database holds it after a store (the birth code and the birthday as the store
    // made them of what was typed): shown from now on and the base of the next change.
    void markStored(int row, const people::SwimmerDetail& stored);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<people::SwimmerDetail> m_rows;
    std::vector<people::SwimmerDetail> m_read; // as read or last stored, one per row
};

} // namespace wavelog::gui
