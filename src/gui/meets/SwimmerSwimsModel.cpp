#include "gui/meets/SwimmerSwimsModel.h"

#include "db/times.h"
#include "gui/common/QtText.h"

namespace wavelog::gui {
namespace {

QString timeText(double packed) {
    db::times time;
    time.setTime(packed);
    return toQt(time.formatTime());
}

} // namespace

SwimmerSwimsModel::SwimmerSwimsModel(std::vector<people::SwimmerSwim> rows, QObject* parent)
    : QAbstractTableModel(parent), m_rows(std::move(rows)) {}

int SwimmerSwimsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SwimmerSwimsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SwimmerSwimsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto& swim = m_rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::TextAlignmentRole) {
        const bool number = index.column() == Distance || index.column() == Time || index.column() == Age;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Distance:
        return swim.distance;
    case Stroke:
        return toQt(swim.stroke);
    case Time:
        return timeText(swim.swimTime);
    case Age:
        // Two digits, as the age has always been shown here ("09").
        return swim.age ? QStringLiteral("%1").arg(*swim.age, 2, 10, QLatin1Char('0')) : QString();
    case Club:
        return toQt(swim.clubCode);
    case Meet:
        return toQt(swim.meetName);
    case SplitOf:
        return swim.splitEventKey == 0 ? QVariant() : QVariant(swim.splitEventKey);
    case Swimmer:
        return swim.swimmerKey;
    default:
        return {};
    }
}

QVariant SwimmerSwimsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const headers[ColumnCount] = {"Distance", "Stroke", "Time",     "Age",
                                                     "Club",     "Meet",   "Split of", "Swimmer"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(headers[section]) : QVariant();
}

} // namespace wavelog::gui
