/*
 * Serves one swimmer row's swims as a read-only table of four columns. setSwims replaces the whole
 * list under a model reset, and data turns each swim's meet, event, time and club into display
 * text. Every other role gets an empty QVariant.
 */
#include "gui/people/SwimListModel.h"

#include "db/times.h"
#include "gui/common/QtText.h"

namespace wavelog::gui {

void SwimListModel::setSwims(std::vector<people::SwimmerSwim> swims) {
    beginResetModel();
    m_swims = std::move(swims);
    endResetModel();
}

int SwimListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_swims.size());
}

int SwimListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SwimListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    const auto& s = m_swims[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case Meet:
        return toQt(s.meetName);
    case Event:
        // The event joins the distance and the stroke with a space, e.g. distance 100 and stroke
        // "Free" give "100 Free".
        return QStringLiteral("%1 %2").arg(s.distance).arg(toQt(s.stroke));
    case Time:
        return toQt(db::formatTime(s.swimTime));
    case Club:
        return toQt(s.clubCode);
    default:
        return {};
    }
}

QVariant SwimListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const names[] = {"Meet", "Event", "Time", "Club"};
    // The names follow the order of the Column enum; a section outside 0..3 gets an empty
    // QVariant.
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(names[section]) : QVariant();
}

} // namespace wavelog::gui
