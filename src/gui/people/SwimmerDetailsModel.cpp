/*
 * Holds one club's swimmers as rows of text for the Swimmer Data form. Beside each row it keeps a
 * copy as read, so changed can tell typed edits from stored values. reset loads both copies,
 * appendNew and dropNew add and remove a blank last row in both, and markStored sets both to what
 * the store returned. The club code is shown but can't be edited.
 */
#include "gui/people/SwimmerDetailsModel.h"

#include "gui/common/QtText.h"

namespace wavelog::gui {
namespace {

// The text of one column; const or not as the row is.
template <typename Row> auto field(Row& s, int column) -> decltype(&s.firstname) {
    // Maps a column to its string member, so data and setData share one switch; a column with no
    // member gives nullptr.
    switch (column) {
    case SwimmerDetailsModel::Firstname:
        return &s.firstname;
    case SwimmerDetailsModel::Nickname:
        return &s.nickname;
    case SwimmerDetailsModel::Lastname:
        return &s.lastname;
    case SwimmerDetailsModel::Middle:
        return &s.middle;
    case SwimmerDetailsModel::Address:
        return &s.address;
    case SwimmerDetailsModel::Sex:
        return &s.sex;
    case SwimmerDetailsModel::Birthday:
        return &s.birthday;
    case SwimmerDetailsModel::Town:
        return &s.town;
    case SwimmerDetailsModel::State:
        return &s.state;
    case SwimmerDetailsModel::Zip:
        return &s.zip;
    case SwimmerDetailsModel::Phone:
        return &s.phone;
    case SwimmerDetailsModel::USSID:
        return &s.ussid;
    case SwimmerDetailsModel::Cbirth:
        return &s.cbirth;
    case SwimmerDetailsModel::ClubCode:
        return &s.clubCode;
    default:
        return nullptr;
    }
}

} // namespace

SwimmerDetailsModel::SwimmerDetailsModel(QObject* parent) : QAbstractTableModel(parent) {}

void SwimmerDetailsModel::reset(std::vector<people::SwimmerDetail> rows) {
    beginResetModel();
    // Copied before the move, so that m_read keeps its own rows as read for changed to compare
    // against.
    m_read = rows;
    m_rows = std::move(rows);
    endResetModel();
}

int SwimmerDetailsModel::appendNew() {
    const int at = rowCount();
    beginInsertRows({}, at, at);
    m_rows.emplace_back();
    // m_read grows too, so both vectors keep the same length. The new row's read copy is blank as
    // well, so the row counts as unchanged until text is typed.
    m_read.emplace_back();
    endInsertRows();
    return at;
}

void SwimmerDetailsModel::dropNew() {
    // Only a last row with key 0, one that appendNew added and that was never stored, is removed.
    if (m_rows.empty() || m_rows.back().swimmerKey != 0)
        return;
    const int at = rowCount() - 1;
    beginRemoveRows({}, at, at);
    m_rows.pop_back();
    m_read.pop_back();
    endRemoveRows();
}

bool SwimmerDetailsModel::changed(int row) const {
    const auto at = static_cast<std::size_t>(row);
    // A row outside the list counts as unchanged. This includes -1, which the cast turns into a
    // huge size_t that fails the bound check.
    return at < m_rows.size() && !(m_rows[at] == m_read[at]);
}

void SwimmerDetailsModel::markStored(int row, const people::SwimmerDetail& stored) {
    const auto at = static_cast<std::size_t>(row);
    m_rows.at(at) = stored;
    m_read.at(at) = stored;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1), {Qt::DisplayRole, Qt::EditRole});
}

int SwimmerDetailsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SwimmerDetailsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SwimmerDetailsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const std::string* text = field(row(index.row()), index.column());
    return text ? QVariant(toQt(*text)) : QVariant();
}

bool SwimmerDetailsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::EditRole)
        return false;
    std::string* text = field(m_rows[static_cast<std::size_t>(index.row())], index.column());
    if (!text || index.column() == ClubCode)
        return false;
    const std::string typed = fromQt(value.toString());
    // Writing the same text again succeeds without a dataChanged signal.
    if (*text == typed)
        return true;
    *text = typed;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags SwimmerDetailsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags base = QAbstractTableModel::flags(index);
    // The club code stays read-only here and in setData; SwimmerData takes a new swimmer's club
    // from its list of clubs.
    return index.column() == ClubCode ? base : base | Qt::ItemIsEditable;
}

QVariant SwimmerDetailsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const headers[ColumnCount] = {"Firstname", "Nickname", "Lastname", "Middle",  "Address",
                                                     "Sex",       "Birthday", "Town",     "State",   "Zip",
                                                     "Phone",     "USSID",    "Cbirth",   "ClubCode"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(headers[section]) : QVariant();
}

} // namespace wavelog::gui
