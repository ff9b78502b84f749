/*
 * Shows swim rows read elsewhere and lets only the time cell be edited. setRows replaces all rows
 * with a model reset. setData parses the typed text with readTypedTime and stores it through
 * SwimmerResults::setSwimTime. It updates the row only after the store succeeds, and reports a bad
 * time or a store failure through refused. data builds the time, age, split and swimmer cells from
 * each row, and splitOfText looks up the containing swim among the same rows.
 */
#include "gui/meets/SwimmerSwimsModel.h"

#include "db/TypedTime.h"
#include "db/times.h"
#include "gui/common/DateText.h"
#include "gui/common/QtText.h"

#include <exception>

namespace wavelog::gui {
namespace {

// The swimmer as the main list names them, with the birthday that tells two of one name apart.
QString swimmerText(const people::SwimmerSwim& swim) {
    const QString name = toQt(swim.last) + QStringLiteral(", ") + toQt(swim.first);
    // With a birthday the text reads "Last, First (born ...)"; without one, it is just "Last,
    // First".
    return swim.birthday ? name + QStringLiteral(" (born %1)").arg(dateText(*swim.birthday)) : name;
}

} // namespace

SwimmerSwimsModel::SwimmerSwimsModel(db::dBase& db, std::vector<people::SwimmerSwim> rows, QObject* parent)
    : QAbstractTableModel(parent), m_db(db), m_rows(std::move(rows)) {}

void SwimmerSwimsModel::setRows(std::vector<people::SwimmerSwim> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

Qt::ItemFlags SwimmerSwimsModel::flags(const QModelIndex& index) const {
    auto flags = QAbstractTableModel::flags(index);
    // Only the Time column gains ItemIsEditable; the other columns keep the base flags.
    return index.column() == Time ? flags | Qt::ItemIsEditable : flags;
}

bool SwimmerSwimsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != Time || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    const QString typed = value.toString();
    const auto time = db::readTypedTime(fromQt(typed));
    // An empty packed value means the text did not parse. The reason from readTypedTime is shown
    // after "Time: " and nothing is stored.
    if (!time.packed) {
        emit refused(index, typed, QStringLiteral("Time: ") + toQt(time.problem));
        return false;
    }
    auto& swim = m_rows[static_cast<std::size_t>(index.row())];
    try {
        people::SwimmerResults::setSwimTime(m_db, swim.eventKey, *time.packed);
    } catch (const std::exception& e) {
        emit refused(index, typed, toQt(e.what()));
        return false;
    }
    // The row changes only after the store returned without throwing, so the grid never shows an
    // unsaved time.
    swim.swimTime = *time.packed;
    emit dataChanged(index, index);
    return true;
}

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
        // Distance, time and age are right-aligned; the other columns are left-aligned.
        const bool number = index.column() == Distance || index.column() == Time || index.column() == Age;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role == Qt::EditRole && index.column() == Time) {
        // Edited as shown ("1:05.32" reads back as typed); NT, DQ and SCR as the number stored, so
        // that leaving the cell unchanged stores what was there.
        const bool marker = swim.swimTime >= db::times::NT();
        // For values at or above NT, the edit text is the stored number with two decimals instead
        // of the formatted marker.
        return marker ? QString::number(swim.swimTime, 'f', 2) : toQt(db::formatTime(swim.swimTime));
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Distance:
        return swim.distance;
    case Stroke:
        return toQt(swim.stroke);
    case Time:
        return toQt(db::formatTime(swim.swimTime));
    case Age:
        // Two digits, as the age has always been shown here ("09").
        return swim.age ? QStringLiteral("%1").arg(*swim.age, 2, 10, QLatin1Char('0')) : QString();
    case Club:
        return toQt(swim.clubCode);
    case Meet:
        return toQt(swim.meetName);
    case SplitOf:
        return splitOfText(swim);
    case Swimmer:
        return swimmerText(swim);
    default:
        return {};
    }
}

// A split names the swim it is part of as the user knows it ("200 Free"), never by its key.
QVariant SwimmerSwimsModel::splitOfText(const people::SwimmerSwim& swim) const {
    // A split key of 0 means the swim is not a split, so the cell stays empty.
    if (swim.splitEventKey == 0)
        return {};
    // This is a linear scan over the rows held, so the containing swim is named only if it is one
    // of them.
    for (const auto& whole : m_rows)
        if (whole.eventKey == swim.splitEventKey)
            return QStringLiteral("%1 %2").arg(whole.distance).arg(toQt(whole.stroke));
    // This text is used when no row held has the split's key.
    return QStringLiteral("a longer swim");
}

QVariant SwimmerSwimsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const headers[ColumnCount] = {"Distance", "Stroke", "Time",     "Age",
                                                     "Club",     "Meet",   "Split of", "Swimmer"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(headers[section]) : QVariant();
}

} // namespace wavelog::gui
