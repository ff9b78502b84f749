/*
 * Imports USS registration tables, read through dBaseIII, into the Clubs and Swimmers tables. Each
 * update opens the folder and its table, then walks the rows inside one transaction. It cuts each
 * text to its column's width and updates the matching stored row or inserts a new one, counting
 * which. A database error on a row is rethrown as std::runtime_error with the file and row in
 * front. Commit comes only after the last row, so any throw leaves both tables as they were.
 * Progress text goes to an optional callback.
 */
#include "people/RegistrationUpdate.h"

#include "db/DbError.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "people/Clubs.h"
#include "people/dBaseIII.h"
#include "text/TextCase.h"

#include <cctype>
#include <stdexcept>
#include <unordered_map>

namespace wavelog::people {
namespace {

// The values here come in the same order as the first ten of kUpdateClubSql, so both calls pass
// the same arguments, and the update adds the key as ?11.
constexpr const char* kInsertClubSql =
    "INSERT INTO Clubs (ClubCode, ClubName, ClubPhone, ClubAdd1, ClubAdd2, ClubTown, ClubState, ClubZip, "
    "ClubCoach, ClubEmail) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)";
constexpr const char* kUpdateClubSql =
    "UPDATE Clubs SET ClubCode = ?1, ClubName = ?2, ClubPhone = ?3, ClubAdd1 = ?4, ClubAdd2 = ?5, ClubTown = ?6, "
    "ClubState = ?7, ClubZip = ?8, ClubCoach = ?9, ClubEmail = ?10 WHERE ClubKey = ?11";

// USSID carries the case-free collation and an index of its own.
constexpr const char* kSwimmerByUssIdSql =
    "SELECT SwimmerKey FROM Swimmers WHERE USSID = ?1 ORDER BY SwimmerKey LIMIT 1";
// Cbirth and Birthday keep their stored values when the file gives none (null parameter).
constexpr const char* kUpdateSwimmerSql =
    "UPDATE Swimmers SET Name = ?1, Lastname = ?2, Firstname = ?3, Middle = ?4, Cbirth = coalesce(?5, Cbirth), "
    "Birthday = coalesce(?6, Birthday), Nickname = ?7, ClubKey = ?8, Address = ?9, Town = ?10, State = ?11, "
    "Zip = ?12, Sex = ?13, RegYear = ?14, Phone = ?15, USSID = ?16 WHERE SwimmerKey = ?17";
// The columns come in the same order as kUpdateSwimmerSql's first sixteen parameters, and the
// update passes the stored key as ?17.
constexpr const char* kInsertSwimmerSql =
    "INSERT INTO Swimmers (Name, Lastname, Firstname, Middle, Cbirth, Birthday, Nickname, ClubKey, Address, Town, "
    "State, Zip, Sex, RegYear, Phone, USSID) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, "
    "?15, ?16)";

// The text is cut by characters, not bytes, to the width the schema gives the column.
std::string cut(std::string_view table, std::string_view column, std::string_view value) {
    return text::leftChars(value, static_cast<std::size_t>(db::Schema::textSize(table, column)));
}

// Only exactly six digits after trimming give a number, so "010203" becomes 10203. Anything else
// gives no value, which binds as null, and coalesce in the update then keeps the stored Cbirth.
std::optional<long> birthCodeOf(const std::string& cbirth) {
    const std::string trimmed = text::trimBlanks(cbirth);
    if (trimmed.size() != 6)
        return std::nullopt;
    for (const char c : trimmed)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    return std::stol(trimmed);
}

std::string where(const std::string& file, int row) {
    return file + ": row " + std::to_string(row) + ": ";
}

// Club keys by code, asked of the Clubs store once per code.
class ClubKeys {
public:
    // The Clubs store is built once here and reused for every lookup this object makes.
    explicit ClubKeys(db::dBase& db) : m_clubs(db) {}
    db::Key find(const std::string& code) {
        // The cache is keyed by the upper-cased code, so "abc" and "ABC" ask the store only once.
        // The store is asked with the code as the file gives it. A key of 0 is kept in the cache
        // like any other key.
        const std::string folded = text::toUpper(code);
        auto it = m_keys.find(folded);
        if (it == m_keys.end())
            it = m_keys.emplace(folded, m_clubs.findKey(code)).first;
        return it->second;
    }

private:
    Clubs m_clubs;
    std::unordered_map<std::string, db::Key> m_keys;
};

} // namespace

RegistrationUpdate::RegistrationUpdate(db::dBase& db) : m_db(db) {}

std::string RegistrationUpdate::folderOf(std::string_view chosenFile) {
    // Both separators are accepted. "C:\reg\Club3.dbf" gives "C:\reg\", and a name with no
    // separator gives an empty folder.
    const auto slash = chosenFile.find_last_of("\\/");
    return slash == std::string_view::npos ? std::string() : std::string(chosenFile.substr(0, slash + 1));
}

void RegistrationUpdate::report(std::string_view text) const {
    // With no callback set, progress text is dropped.
    if (m_progress)
        m_progress(text);
}

RegistrationCounts RegistrationUpdate::updateClubs(const std::string& folder) {
    dBaseIII files;
    files.openDB(folder);
    files.openClub();
    Clubs clubs(m_db);
    RegistrationCounts counts;
    // The schema's width for ClubCode, used to refuse codes rather than cut them.
    const auto codeSize = static_cast<std::size_t>(db::Schema::textSize("Clubs", "ClubCode"));

    // The files are opened before the transaction starts, so a missing folder or table throws
    // before anything is written.
    db::Transaction transaction(m_db);
    for (; !files.clubEOF(); files.clubMoveNext()) {
        try {
            const std::string code = files.clubcode();
            // A code that is too long is refused, because cutting it could make it match a
            // different stored club. This runtime_error already names the row, and the catch below
            // does not touch it.
            if (text::charCount(code) > codeSize)
                throw std::runtime_error(where(files.clubFile(), files.clubRow()) + "club code \"" + code +
                                         "\" is longer than " + std::to_string(codeSize) + " characters");
            report(code);
            // A key of 0 means no stored club has this code, so the row is inserted.
            const db::Key key = clubs.findKey(code);
            const auto c = [](std::string_view column, const std::string& value) {
                return cut("Clubs", column, value);
            };
            const std::string name = c("ClubName", files.clubName()), phone = c("ClubPhone", files.clubHPhone()),
                              add1 = c("ClubAdd1", files.clubAddr1()), add2 = c("ClubAdd2", files.clubAddr2()),
                              town = c("ClubTown", files.clubTown()), state = c("ClubState", files.clubState()),
                              zip = c("ClubZip", files.clubZip()), coach = c("ClubCoach", files.clubCoach()),
                              mail = c("ClubEmail", files.clubEmail());
            if (key == 0) {
                m_db.execute(kInsertClubSql, code, name, phone, add1, add2, town, state, zip, coach, mail);
                ++counts.added;
            } else {
                m_db.execute(kUpdateClubSql, code, name, phone, add1, add2, town, state, zip, coach, mail, key);
                ++counts.updated;
            }
        } catch (const db::DbError& e) {
            // Only database errors are wrapped here, so that they gain the file and row.
            throw std::runtime_error(where(files.clubFile(), files.clubRow()) + e.what());
        }
    }
    // The transaction is committed before the file is closed.
    transaction.commit();
    files.clubClose();
    return counts;
}

RegistrationCounts RegistrationUpdate::updateSwimmers(const std::string& folder, const std::string& athleteTable) {
    dBaseIII files;
    files.openDB(folder);
    files.openSwimmers(athleteTable);
    ClubKeys clubKeys(m_db);
    RegistrationCounts counts;
    const auto c = [](std::string_view column, const std::string& value) { return cut("Swimmers", column, value); };

    db::Transaction transaction(m_db);
    for (; !files.swimmerEOF(); files.swmrMoveNext()) {
        try {
            // The last and first names are read uncut. They decide whether the row is passed over
            // and build the full name.
            const std::string last = files.swmrLname(), first = files.swmrFrname();
            // The stored USSID is cut to its column, so the match is made on the cut ID too: a longer
            // ID would otherwise add the same swimmer again on every update.
            const std::string ussId = c("USSID", files.swmrUSSID());
            // A row missing any of these is counted and skipped. It does not stop the update.
            if (first.empty() || last.empty() || ussId.empty()) {
                ++counts.passedOver;
                continue;
            }
            report(first + " " + last);
            // A null result means no stored swimmer has this cut USSID, so the row is inserted.
            const db::Value stored = m_db.scalar(kSwimmerByUssIdSql, ussId);
            // No date gives a null parameter, and coalesce in the update then keeps the stored
            // Birthday.
            const std::optional<db::Date> birthday = files.Birthday();
            // The "LAST, FIRST" name is built from the uncut names and then cut to the width of
            // Name.
            const std::string name = c("Name", last + ", " + first);
            const std::string lastname = c("Lastname", last), firstname = c("Firstname", first),
                              middle = c("Middle", files.swmrInitial()), nickname = c("Nickname", files.swmrPFname()),
                              address = c("Address", files.swmrAdl1()), town = c("Town", files.swmrTown()),
                              state = c("State", files.swmrState()), zip = c("Zip", files.swmrZip()),
                              sex = c("Sex", files.swmrSex()), regYear = c("RegYear", files.regyear()),
                              phone = c("Phone", files.swmrPhone());
            const auto cbirth = birthCodeOf(files.swmrCbirth());
            // The club key comes from the cache, so every swimmer of one club costs one store
            // lookup.
            const db::Key club = clubKeys.find(files.swmrClub());
            if (db::isNull(stored)) {
                m_db.execute(kInsertSwimmerSql, name, lastname, firstname, middle, cbirth, birthday, nickname, club,
                             address, town, state, zip, sex, regYear, phone, ussId);
                ++counts.added;
            } else {
                m_db.execute(kUpdateSwimmerSql, name, lastname, firstname, middle, cbirth, birthday, nickname, club,
                             address, town, state, zip, sex, regYear, phone, ussId, db::asInt(stored));
                ++counts.updated;
            }
        } catch (const db::DbError& e) {
            // As for clubs, only database errors are wrapped with the file and row.
            throw std::runtime_error(where(files.swimmerFile(), files.swimmerRow()) + e.what());
        }
    }
    transaction.commit();
    files.swimmerClose();
    return counts;
}

} // namespace wavelog::people
