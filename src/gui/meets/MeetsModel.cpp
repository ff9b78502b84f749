/*
 * Holds every stored meet and its swim count as table rows for an editable view. The constructor
 * and reload read the meets and counts from the database, while the meet-type list is read only in
 * the constructor. Both data and setData translate between that list's keys and names. An edit
 * copies the row, changes one field and asks the database to store the copy. Only then is the row
 * in memory replaced, so a refusal, reported through refused, leaves the row as stored.
 */
#include "gui/meets/MeetsModel.h"

#include "db/Codes.h"
#include "db/Dates.h"
#include "gui/common/DateText.h"
#include "gui/common/QtText.h"

#include <exception>

namespace wavelog::gui {
MeetsModel::MeetsModel(db::dBase& db, QObject* parent) : QAbstractTableModel(parent), m_db(db) {
    // Meet types are read only here, and reload leaves them alone, so the type column and
    // meetTypeNames use this list for the model's whole life.
    m_meetTypes = db::MeetList::meetTypes(m_db);
    m_meets = db::MeetList::all(m_db);
    m_swims = db::MeetList::swimCounts(m_db);
}

void MeetsModel::reload() {
    // Read before the reset: a failure leaves the rows shown as they were.
    auto meets = db::MeetList::all(m_db);
    auto swims = db::MeetList::swimCounts(m_db);
    beginResetModel();
    m_meets = std::move(meets);
    m_swims = std::move(swims);
    endResetModel();
}

QStringList MeetsModel::meetTypeNames() const {
    QStringList names;
    // Names keep the order of m_meetTypes, so a name's position in this list is also its index in
    // m_meetTypes, which setData relies on for the type column.
    for (const auto& [key, name] : m_meetTypes)
        names << toQt(name);
    return names;
}

QStringList MeetsModel::courseNames() {
    QStringList names;
    for (const auto& name : db::course::names())
        names << toQt(name);
    return names;
}

QString MeetsModel::meetTypeName(db::Key key) const {
    for (const auto& [typeKey, name] : m_meetTypes) {
        if (typeKey == key)
            return toQt(name);
    }
    return {};
}

int MeetsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_meets.size());
}

int MeetsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MeetsModel::data(const QModelIndex& index, int role) const {
    // Rows past the end of m_meets answer nothing rather than indexing out of range.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Alignment is answered before the role filter below, which would otherwise drop it, so swim
    // counts line up on the right.
    if (role == Qt::TextAlignmentRole && index.column() == Swims)
        return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignRight);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const auto& meet = m_meets[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case MeetName:
        return toQt(meet.meetName);
    case MeetDate:
        return dateText(meet.meetDate);
    case MeetType:
        return meetTypeName(meet.meetTypeKey);
    case Location:
        return toQt(meet.location);
    case Course:
        return toQt(db::course::name(meet.courseKey));
    case Swims: {
        // A meet without stored swims has no map entry, so its count shows as 0.
        const auto found = m_swims.find(meet.meetKey);
        return qlonglong(found == m_swims.end() ? 0 : found->second);
    }
    default:
        return {};
    }
}

QVariant MeetsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const headers[ColumnCount] = {"Meet name", "Meet date", "Meet type",
                                                     "Location",  "Course",    "Swims"};
    // Sections outside the six columns give an empty QVariant.
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(headers[section]) : QVariant();
}

Qt::ItemFlags MeetsModel::flags(const QModelIndex& index) const {
    const bool editable = index.isValid() && index.column() != Swims; // the count follows the swims stored
    return QAbstractTableModel::flags(index) | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

bool MeetsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    const QString typed = value.toString();
    // The edit works on a copy, so the shown row stays as stored until the database accepts the
    // change.
    db::MeetHeading changed = m_meets[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case MeetName:
        changed.meetName = fromQt(typed);
        break;
    case MeetDate: {
        db::Dates date;
        // Text that setStringDate rejects is refused here, before any database call.
        if (!date.setStringDate(fromQt(typed.trimmed()))) {
            emit refused(index, typed, QStringLiteral("Meet date: \"%1\" is not a date").arg(typed));
            return false;
        }
        changed.meetDate = date.getDate();
        break;
    }
    case MeetType: {
        const auto position = meetTypeNames().indexOf(typed);
        // A name not among the meet types makes indexOf return -1, and the key stored is then 0.
        changed.meetTypeKey = position < 0 ? 0 : m_meetTypes[static_cast<std::size_t>(position)].first;
        break;
    }
    case Location:
        changed.location = fromQt(typed);
        break;
    case Course:
        // The course key is taken as the name's position plus one: the first name gives 1, and a
        // name not in the list (-1) gives 0.
        changed.courseKey = static_cast<db::Key>(courseNames().indexOf(typed) + 1);
        break;
    default:
        return false;
    }
    try {
        // Any std::exception from the store becomes a refused signal carrying its message, and the
        // row keeps its old values.
        db::MeetList::update(m_db, changed);
    } catch (const std::exception& e) {
        emit refused(index, typed, toQt(e.what()));
        return false;
    }
    // This line runs only after the store returned without throwing.
    m_meets[static_cast<std::size_t>(index.row())] = std::move(changed);
    emit dataChanged(index, index);
    return true;
}

bool MeetsModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    // The rows are erased from the list held in memory; no database call is made here.
    m_meets.erase(m_meets.begin() + row, m_meets.begin() + row + count);
    endRemoveRows();
    return true;
}

} // namespace wavelog::gui
