/*
 * Reads swimmers with their club code for editing and writes one swimmer back. Reading turns each
 * joined row into a SwimmerDetail of texts and shows the stored birthday as a formatted date.
 * store first converts and checks every typed field, throwing RefusedValue before any write. Then,
 * in one transaction, it derives the birth code and the "LAST, FIRST" name. It either updates the
 * keyed row or inserts a new one under a stored club.
 */
#include "people/SwimmerDetails.h"

#include "db/Dates.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "people/RefusedValue.h"
#include "people/SwimmerGone.h"
#include "text/TextCase.h"

#include <charconv>
#include <limits>
#include <optional>

namespace wavelog::people {
namespace {

// ClubCode and Swimmers.ClubKey are indexed: the club is found by its code, its swimmers by its key.
// Within a last name, first names in order: the order every list of swimmers shows.
constexpr const char* kOfClubSql =
    "SELECT s.SwimmerKey, s.Lastname, s.Nickname, s.Firstname, s.ClubKey, s.Initials, s.Cbirth, s.Address, "
    "s.Town, s.State, s.Zip, s.Phone, s.Sex, s.Birthday, s.Middle, s.USSID, c.ClubCode "
    "FROM Swimmers s JOIN Clubs c ON c.ClubKey = s.ClubKey WHERE c.ClubCode = ?1 ORDER BY s.Lastname, s.Firstname, "
    "s.SwimmerKey";
// The columns match kOfClubSql, so detailOf reads rows from both. The inner join returns no row
// for a swimmer whose ClubKey names no club.
constexpr const char* kByKeySql =
    "SELECT s.SwimmerKey, s.Lastname, s.Nickname, s.Firstname, s.ClubKey, s.Initials, s.Cbirth, s.Address, "
    "s.Town, s.State, s.Zip, s.Phone, s.Sex, s.Birthday, s.Middle, s.USSID, c.ClubCode "
    "FROM Swimmers s JOIN Clubs c ON c.ClubKey = s.ClubKey WHERE s.SwimmerKey = ?1";

constexpr const char* kTable = "Swimmers";

// The length is checked in characters, and an empty text is stored as null rather than as an empty
// string.
db::Value textValue(const std::string& column, const std::string& text) {
    RefusedValue::checkLength(kTable, column, text);
    return text.empty() ? db::Value{} : db::Value{text};
}

// A blank birthday becomes null. Any other text must parse as a date, and the error quotes the
// text as the user typed it.
db::Value birthdayValue(const std::string& typed) {
    const std::string text = text::trimBlanks(typed);
    if (text.empty())
        return {};
    db::Dates date;
    if (!date.setStringDate(text))
        throw RefusedValue(kTable, "Birthday", "\"" + typed + "\" is no date; type it as mm-dd-yyyy");
    return db::toValue(date.getDate());
}

db::Value birthCodeValue(const std::string& typed) {
    const std::string text = text::trimBlanks(typed);
    if (text.empty())
        return {};
    std::int32_t code = 0;
    // from_chars must use the whole trimmed text, so "12a" is refused. So is a number outside the
    // int32 range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (error != std::errc() || end != text.data() + text.size())
        throw RefusedValue(kTable, "Cbirth", "\"" + typed + "\" is no whole number (a birthday written mmddyy)");
    return db::Value{std::int64_t{code}};
}

// "LAST, FIRST", the name the imports look swimmers up by, kept in step with the two names.
db::Value fullNameValue(const SwimmerDetail& s) {
    // If both names are blank, Name is null. If only one is blank, the result looks like "SMITH,
    // ", cut to the width of Name.
    const std::string last = text::trimBlanks(s.lastname);
    const std::string first = text::trimBlanks(s.firstname);
    if (last.empty() && first.empty())
        return {};
    return db::Value{
        text::leftChars(last + ", " + first, static_cast<std::size_t>(db::Schema::textSize(kTable, "Name")))};
}

// The birth code follows the birthday unless the user typed a code of their own: a new swimmer
// without one gets the birthday's code, and so does a stored swimmer whose birthday changed while
// the code stayed as it was stored. The imports match swimmers by initials and this code.
db::Value birthCodeFor(db::dBase& db, const SwimmerDetail& s, const db::Value& birthday, const db::Value& typedCode) {
    if (db::isNull(birthday))
        return typedCode;
    // The birthday is read back from its stored text and turned into a code by db::birthCode.
    const auto code = [&] {
        db::Dates date;
        date.setStringDate(db::asText(birthday));
        return db::Value{std::int64_t{db::birthCode(date.getDate())}};
    };
    if (s.swimmerKey == 0)
        return db::isNull(typedCode) ? code() : typedCode;
    const db::RecordSet stored =
        db.openRecord("SELECT Birthday, Cbirth FROM Swimmers WHERE SwimmerKey = ?1", s.swimmerKey);
    // If the row is gone, the typed code is kept. The later update then finds no row and throws
    // SwimmerGone.
    if (stored.eof())
        return typedCode;
    // Both checks compare texts. When the birthday was edited but Cbirth still matches what is
    // stored, the code is recomputed. When the user also changed Cbirth, their code is kept.
    const bool birthdayChanged = db::asText(stored.value("Birthday")) != db::asText(birthday);
    const bool codeAsStored = db::asText(stored.value("Cbirth")) == db::asText(typedCode);
    return birthdayChanged && codeAsStored ? code() : typedCode;
}

std::string birthdayText(const db::RecordSet& row) {
    if (row.isNull("Birthday"))
        return {};
    db::Dates date;
    date.setDDate(row.date("Birthday"));
    // A stored birthday that is not a valid date is shown as its raw text, so the user can see it
    // and correct it.
    return date.getDate().valid() ? date.formatDate() : row.text("Birthday");
}

SwimmerDetail detailOf(const db::RecordSet& rows) {
    SwimmerDetail s;
    s.swimmerKey = static_cast<db::Key>(rows.integer("SwimmerKey"));
    s.clubKey = static_cast<db::Key>(rows.integer("ClubKey"));
    s.clubCode = rows.text("ClubCode");
    s.lastname = rows.text("Lastname");
    s.nickname = rows.text("Nickname");
    s.firstname = rows.text("Firstname");
    s.middle = rows.text("Middle");
    s.initials = rows.text("Initials");
    s.cbirth = rows.text("Cbirth");
    s.address = rows.text("Address");
    s.town = rows.text("Town");
    s.state = rows.text("State");
    s.zip = rows.text("Zip");
    s.phone = rows.text("Phone");
    s.sex = rows.text("Sex");
    s.birthday = birthdayText(rows);
    s.ussid = rows.text("USSID");
    return s;
}

} // namespace

std::vector<SwimmerDetail> SwimmerDetails::ofClub(db::dBase& db, std::string_view clubCode) {
    auto rows = db.openRecord(kOfClubSql, clubCode);
    std::vector<SwimmerDetail> swimmers;
    // The vector is reserved to the result's row count, so pushing the rows causes no
    // reallocation.
    swimmers.reserve(rows.count());
    for (; !rows.eof(); rows.moveNext())
        swimmers.push_back(detailOf(rows));
    return swimmers;
}

std::optional<SwimmerDetail> SwimmerDetails::byKey(db::dBase& db, db::Key swimmerKey) {
    const auto rows = db.openRecord(kByKeySql, swimmerKey);
    if (rows.eof())
        return std::nullopt;
    return detailOf(rows);
}

db::Key SwimmerDetails::store(db::dBase& db, const SwimmerDetail& s) {
    // Every value is checked before anything is written, in the order the dialog shows them.
    std::vector<db::Value> values = {
        textValue("Firstname", s.firstname),
        textValue("Nickname", s.nickname),
        textValue("Lastname", s.lastname),
        textValue("Middle", s.middle),
        textValue("Address", s.address),
        textValue("Sex", s.sex),
        birthdayValue(s.birthday),
        textValue("Town", s.town),
        textValue("State", s.state),
        textValue("Zip", s.zip),
        textValue("Phone", s.phone),
        textValue("USSID", s.ussid),
        birthCodeValue(s.cbirth),
    };
    // The transaction starts before birthCodeFor reads the stored row, so that read and the write
    // below happen in one transaction.
    db::Transaction transaction(db);
    // values[6] is the birthday and the last entry is Cbirth, both found by their place in the
    // list above. Reordering that list breaks this line and the column list.
    values.back() = birthCodeFor(db, s, values[6], values.back());
    // Name is added as the fourteenth value, matching the last entry of columns.
    values.push_back(fullNameValue(s));
    constexpr const char* columns =
        "Firstname, Nickname, Lastname, Middle, Address, Sex, Birthday, Town, State, Zip, Phone, USSID, Cbirth, Name";
    db::Key key = s.swimmerKey;
    if (key != 0) {
        std::vector<db::Value> params = values;
        // The swimmer key becomes ?15.
        params.emplace_back(std::int64_t{key});
        const int changed = db.executeValues(std::string("UPDATE Swimmers SET (") + columns +
                                                 ") = (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14) "
                                                 "WHERE SwimmerKey = ?15",
                                             params);
        // A count of 0 means no row has this key any more.
        if (changed == 0)
            throw SwimmerGone(key);
    } else {
        // A new swimmer needs a stored club. This is checked inside the transaction, just before
        // the insert.
        if (db::isNull(db.scalar("SELECT ClubKey FROM Clubs WHERE ClubKey = ?1", s.clubKey)))
            throw RefusedValue(kTable, "ClubKey", "names no stored club; choose the swimmer's club");
        std::vector<db::Value> params = values;
        // ClubKey becomes ?15, following the fourteen columns.
        params.emplace_back(std::int64_t{s.clubKey});
        db.executeValues(std::string("INSERT INTO Swimmers (") + columns +
                             ", ClubKey) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)",
                         params);
        // The key the database gave the new row, returned so the caller can refer to the swimmer
        // afterwards.
        key = db.lastInsertKey();
    }
    transaction.commit();
    return key;
}

} // namespace wavelog::people
