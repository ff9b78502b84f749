/*
 * Presents a fixed list of a swimmer's meets, taken by value in the constructor, as three
 * display-only columns. There is no flags or setData override, so no cell can be edited, and the
 * rows change only by building a new model.
 */
#include "gui/meets/SwimmerMeetsModel.h"

#include "db/Dates.h"
#include "gui/common/DateText.h"
#include "gui/common/QtText.h"

namespace wavelog::gui {

SwimmerMeetsModel::SwimmerMeetsModel(std::vector<people::SwimmerMeet> rows, QObject* parent)
    : QAbstractTableModel(parent), m_rows(std::move(rows)) {}

int SwimmerMeetsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SwimmerMeetsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SwimmerMeetsModel::data(const QModelIndex& index, int role) const {
    // Only DisplayRole is answered; alignment, edit and other roles get an empty QVariant.
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    const auto& meet = m_rows[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case MeetName:
        return toQt(meet.meetName);
    case Location:
        return toQt(meet.location);
    case MeetDate:
        return dateText(meet.meetDate);
    default:
        return {};
    }
}

QVariant SwimmerMeetsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The header order must follow the Column enum: "Meet", "Location" and "Date" match MeetName,
    // Location and MeetDate.
    static const char* const headers[ColumnCount] = {"Meet", "Location", "Date"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(headers[section]) : QVariant();
}

} // namespace wavelog::gui
