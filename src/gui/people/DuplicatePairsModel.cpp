/*
 * Turns a vector of duplicate pairs into a four-column table for a view. setPairs replaces the
 * whole list under a model reset, while removePair and swap change one row and tell the view just
 * what changed. Cells show a short name for each swimmer, and the tooltip of either swimmer column
 * shows that swimmer's fuller details.
 */
#include "gui/people/DuplicatePairsModel.h"

#include "gui/common/DateText.h"
#include "gui/common/QtText.h"

namespace wavelog::gui {
namespace {

// A swimmer without a club code shows just the name; otherwise the code follows in parentheses.
QString named(const people::DuplicateSwimmer& s) {
    return s.clubCode.empty() ? toQt(s.name()) : QStringLiteral("%1 (%2)").arg(toQt(s.name()), toQt(s.clubCode));
}

} // namespace

void DuplicatePairsModel::setPairs(std::vector<people::DuplicatePair> pairs) {
    beginResetModel();
    m_pairs = std::move(pairs);
    endResetModel();
}

void DuplicatePairsModel::removePair(int row) {
    // Out-of-range rows are ignored, so a stale row number changes nothing.
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_pairs.erase(m_pairs.begin() + row);
    endRemoveRows();
}

void DuplicatePairsModel::swap(int row) {
    if (row < 0 || row >= rowCount())
        return;
    auto& pair = m_pairs[static_cast<std::size_t>(row)];
    std::swap(pair.keep, pair.other);
    // Only the Keep and Other cells change, and they are adjacent columns, so one range covers
    // both.
    emit dataChanged(index(row, Keep), index(row, Other));
}

QString DuplicatePairsModel::details(const people::DuplicateSwimmer& s) {
    QStringList parts;
    parts << (s.clubCode.empty() ? QStringLiteral("no club") : toQt(s.clubCode));
    parts << (s.birthday.empty() ? QStringLiteral("no birthday") : QStringLiteral("born ") + dateText(s.birthday));
    if (!s.sex.empty())
        parts << toQt(s.sex);
    if (!s.ussId.empty())
        parts << QStringLiteral("USS ") + toQt(s.ussId);
    if (s.regStatus == 3)
        parts << QStringLiteral("unmatched");
    // Singular only for exactly one swim: 0 gives "0 swims".
    parts << (s.swims == 1 ? QStringLiteral("1 swim") : QStringLiteral("%1 swims").arg(s.swims));
    return parts.join(QStringLiteral(", "));
}

int DuplicatePairsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_pairs.size());
}

int DuplicatePairsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DuplicatePairsModel::data(const QModelIndex& index, int role) const {
    // Roles other than display and tooltip get an empty value; Score and Reason give the same text
    // for both roles.
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const auto& p = pair(index.row());
    switch (index.column()) {
    case Score:
        return p.score;
    case Reason:
        return toQt(people::describe(p.reason)) +
               (p.sameMeet ? QStringLiteral(" (swam in one meet: two people)") : QString());
    case Keep:
        return role == Qt::ToolTipRole ? details(p.keep) : named(p.keep);
    case Other:
        return role == Qt::ToolTipRole ? details(p.other) : named(p.other);
    default:
        return {};
    }
}

QVariant DuplicatePairsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Indexed by the Column enum, so its order must follow that enum.
    static const char* const names[] = {"Score", "Reason", "Keep", "Merge into it"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(names[section]) : QVariant();
}

} // namespace wavelog::gui
