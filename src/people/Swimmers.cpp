#include "people/Swimmers.h"

#include "db/Dates.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "people/NameCase.h"
#include "text/TextCase.h"

namespace wavelog::people {
namespace {

// Every comparison below is on a column that carries the case-free collation itself, so each one is
// answered from an index (Lastname, USSID, Initials+Cbirth, ClubCode, Name, the keys). Rows that tie
// come in SwimmerKey order, so of two equal candidates the one stored first is taken.
constexpr const char* kByUssIdSql = "SELECT SwimmerKey, Lastname, Firstname, ClubKey, Initials, Cbirth, Birthday "
                                    "FROM Swimmers WHERE USSID = ?1 ORDER BY SwimmerKey";
constexpr const char* kByInitialsSql = "SELECT SwimmerKey, Lastname, Firstname, ClubKey, Initials, Cbirth, Birthday "
                                       "FROM Swimmers WHERE Initials = ?1 AND Cbirth = ?2 ORDER BY SwimmerKey";
constexpr const char* kByLastnameAndClubSql =
    "SELECT s.SwimmerKey, s.Lastname, s.Nickname, s.Firstname, s.ClubKey, s.Initials, s.Cbirth, s.Birthday, "
    "s.Sex, c.ClubCode FROM Swimmers s JOIN Clubs c ON c.ClubKey = s.ClubKey "
    "WHERE s.Lastname = ?1 AND c.ClubCode = ?2 ORDER BY s.SwimmerKey";
constexpr const char* kByLastnameSql =
    "SELECT SwimmerKey, Firstname, Lastname, Nickname, Cbirth, Birthday, ClubKey, Sex "
    "FROM Swimmers WHERE Lastname = ?1 ORDER BY SwimmerKey";

constexpr const char* kByAliasSql =
    "SELECT s.SwimmerKey, s.Firstname, s.Lastname, s.Nickname, s.Cbirth, s.Birthday, s.ClubKey, s.Sex "
    "FROM SwimmerAlias a JOIN Swimmers s ON s.SwimmerKey = a.SwimmerKey "
    "WHERE a.Lastname = ?1 AND a.Firstname = ?2 ORDER BY s.SwimmerKey";

constexpr const char* kClubColumnsSql =
    "SELECT s.SwimmerKey, s.Lastname, s.Nickname, s.Firstname, s.Name, s.ClubKey, s.Initials, s.Cbirth, "
    "s.Birthday, c.ClubCode FROM Swimmers s JOIN Clubs c ON c.ClubKey = s.ClubKey ";
constexpr const char* kNameColumnsSql =
    "SELECT s.SwimmerKey, s.Lastname, s.Firstname, s.Nickname, s.Name, s.Birthday, c.ClubCode "
    "FROM Swimmers s JOIN Clubs c ON c.ClubKey = s.ClubKey ";

// The highest character there is: every text that begins with a prefix sorts below the prefix
// followed by it, so "begins with" becomes a range the Lastname index answers.
constexpr const char* kLastCharacter = "\xF4\x8F\xBF\xBF";

bool holdsNul(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

std::string trimEnd(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return std::string(last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1));
}

// A swimmer's name as the last-name look-ups compare it: trimmed and in capitals; a name holding a
// NUL character (a NUL-filled field) becomes blanks, which no stored name equals.
std::string lookupName(std::string_view name, std::string_view blanks) {
    std::string prepared = text::toUpper(text::trimBlanks(name));
    return holdsNul(prepared) ? std::string(blanks) : prepared;
}

// Whether the stored row and the file disagree on something both of them know: then they are two
// people, however alike their names.
bool contradicts(const db::RecordSet& row, const SwimmerFacts& facts) {
    if (facts.birthday.valid()) {
        const db::Date stored = row.date("Birthday");
        if (stored.valid() && stored != facts.birthday)
            return true;
    }
    const std::string sex = text::trimBlanks(row.text("Sex"));
    return !facts.sex.empty() && !sex.empty() && !text::equalsNoCase(sex, facts.sex);
}

// Moves to the first row that matches and does not contradict the facts.
bool moveToFirst(db::RecordSet& rows, const SwimmerFacts& facts, auto matches) {
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        if (matches(rows) && !contradicts(rows, facts))
            return true;
    return false;
}

} // namespace

Swimmers::Swimmers(db::dBase& db, LookupScope scope) : m_db(db), m_clubs(db), m_scope(scope) {}

db::RecordSet Swimmers::findSwimmer(const std::string& last, const std::string& first, const std::string& clubCode,
                                    std::string& initials, long birthCode, const std::string& ussId, bool& found,
                                    const SwimmerFacts& facts) {
    if (m_db.transactionDepth() > 0)
        return match(last, first, clubCode, initials, birthCode, ussId, found, facts);
    // Outside an import's transaction every query would take and drop the file's read lock on its
    // own; one read transaction over the whole look-up takes it once.
    db::Transaction readLock(m_db, db::TransactionKind::Read);
    db::RecordSet rows = match(last, first, clubCode, initials, birthCode, ussId, found, facts);
    readLock.commit();
    return rows;
}

db::RecordSet Swimmers::match(const std::string& last, const std::string& first, const std::string& clubCode,
                              std::string& initials, long birthCode, const std::string& ussId, bool& found,
                              const SwimmerFacts& facts) {
    found = false;
    db::RecordSet rows = findByUSS(initials, birthCode, ussId);
    if (!rows.empty()) {
        found = true;
        return rows;
    }
    rows = findByLastnameAndClub(text::trimBlanks(last), text::trimBlanks(clubCode));
    if (rows.empty())
        rows = findByLastname(last);
    if (rows.empty())
        return rows;
    if (rows.count() == 1) {
        // One candidate is taken only from the import's own club (the code as given, untrimmed) and
        // with the same first name: a namesake in another club is a different swimmer.
        found = text::equalsNoCase(text::trimBlanks(rows.text("Firstname")), text::trimBlanks(first)) &&
                rows.integer("ClubKey") == clubKeyOf(clubCode) && !contradicts(rows, facts);
    } else {
        found = choose(rows, first, facts);
    }
    if (!found)
        byAlias(rows, last, first, facts, found);
    return rows;
}

// A name merged into another swimmer (SwimmerMerge) still finds that swimmer: the file that wrote
// the child under it once will write it so again. Only asked when the name steps found nobody.
void Swimmers::byAlias(db::RecordSet& rows, const std::string& last, const std::string& first,
                       const SwimmerFacts& facts, bool& found) {
    if (!m_db.tableExists("SwimmerAlias"))
        return;
    db::RecordSet aliased = m_db.openRecord(kByAliasSql, lookupName(last, " "), text::trimBlanks(first));
    if (moveToFirst(aliased, facts, [](const db::RecordSet&) { return true; })) {
        found = true;
        rows = std::move(aliased);
    }
}

// Several swimmers share the last name: the first one whose first name, then preferred name, then
// first name shortened from the end down to three characters matches, passing over the rows that
// contradict what the file says. Leaves the rows past their end when none does.
bool Swimmers::choose(db::RecordSet& rows, const std::string& first, const SwimmerFacts& facts) {
    const std::string wanted = text::toUpper(text::trimBlanks(first));
    if (moveToFirst(rows, facts,
                    [&](const db::RecordSet& r) { return text::equalsNoCase(r.text("Firstname"), wanted); }))
        return true;
    // An import without a first name would otherwise take whichever namesake has no preferred name.
    if (!wanted.empty() && moveToFirst(rows, facts, [&](const db::RecordSet& r) {
            return text::equalsNoCase(r.text("Nickname"), wanted);
        }))
        return true;
    const std::size_t length = text::charCount(wanted);
    for (std::size_t prefixLength = length - 1; length > 3 && prefixLength >= 3; --prefixLength) {
        const std::string prefix = text::leftChars(wanted, prefixLength);
        const bool matched = moveToFirst(rows, facts, [&](const db::RecordSet& r) {
            const std::string name = r.text("Firstname");
            return text::charCount(name) > prefixLength &&
                   text::equalsNoCase(text::leftChars(name, prefixLength), prefix);
        });
        if (matched)
            return true;
    }
    rows.moveEnd();
    return false;
}

db::RecordSet Swimmers::findByUSS(std::string& initials, long birthCode, const std::string& ussId) {
    initials = TrimIt(initials);
    const bool byId = !TrimIt(ussId).empty();
    db::RecordSet rows = byId ? m_db.openRecord(kByUssIdSql, trimEnd(ussId)) : byInitials(initials, birthCode);
    if (!rows.empty())
        return rows;
    const bool blanked = holdsNul(initials);
    if (blanked)
        initials = "   ";
    // Without a USS ID the initials were asked already; only changed initials can find anything new.
    if (byId || blanked)
        rows = byInitials(initials, birthCode);
    return rows;
}

db::RecordSet Swimmers::byInitials(const std::string& initials, long birthCode) {
    // Blank initials find only the swimmers stored with blank initials, which most files lack.
    if (initials.empty() && !blankInitialsStored())
        return {};
    return m_db.openRecord(kByInitialsSql, initials, birthCode);
}

db::Key Swimmers::clubKeyOf(const std::string& code) {
    if (m_scope == LookupScope::Standing)
        return m_clubs.findKey(code);
    const auto [known, isNew] = m_clubKeys.try_emplace(code, 0);
    if (isNew)
        known->second = m_clubs.findKey(code);
    return known->second;
}

bool Swimmers::blankInitialsStored() {
    if (m_scope == LookupScope::Standing)
        return true; // asked by the look-up itself
    if (!m_blankInitials)
        m_blankInitials = !m_db.openRecord("SELECT 1 FROM Swimmers WHERE Initials = '' LIMIT 1").empty();
    return *m_blankInitials;
}

db::RecordSet Swimmers::findByLastnameAndClub(std::string_view last, std::string_view clubCode) {
    std::string name = lookupName(last, " ");
    // Some result files write the apostrophe of O'BRIEN as a double quote.
    if (const auto quote = name.find('"'); quote != std::string::npos)
        name[quote] = '\'';
    std::string code = text::trimBlanks(clubCode);
    if (holdsNul(code))
        code = " ";
    return m_db.openRecord(kByLastnameAndClubSql, name, code);
}

db::RecordSet Swimmers::findByLastname(std::string_view last) {
    return m_db.openRecord(kByLastnameSql, lookupName(last, "  "));
}

db::RecordSet Swimmers::findByClub(std::string_view clubCode) {
    static const std::string sql =
        std::string(kClubColumnsSql) + "WHERE c.ClubCode = ?1 ORDER BY s.Lastname, s.SwimmerKey";
    return m_db.openRecord(sql, clubCode);
}

db::RecordSet Swimmers::listOfClub(std::string_view clubCode) {
    // A relay team's row carries the club's name (cut to the Name column's size) as its Name.
    static const std::string sql = std::string(kClubColumnsSql) +
                                   "WHERE c.ClubCode = ?1 AND (s.Name IS NULL OR c.ClubName IS NULL OR s.Name <> "
                                   "substr(c.ClubName, 1, " +
                                   std::to_string(db::Schema::textSize("Swimmers", "Name")) +
                                   ")) ORDER BY s.Lastname, s.Firstname, s.SwimmerKey";
    return m_db.openRecord(sql, clubCode);
}

db::RecordSet Swimmers::findKey(db::Key swimmerKey) {
    static const std::string sql = std::string(kClubColumnsSql) + "WHERE s.SwimmerKey = ?1";
    return m_db.openRecord(sql, swimmerKey);
}

db::RecordSet Swimmers::findLastNames(std::string_view last) {
    static const std::string sql =
        std::string(kNameColumnsSql) + "WHERE s.Lastname = ?1 ORDER BY s.Firstname, s.SwimmerKey";
    return m_db.openRecord(sql, last);
}

db::RecordSet Swimmers::fuzzyLastNames(std::string_view beginning) {
    static const std::string sql =
        std::string(kNameColumnsSql) + "WHERE s.Lastname >= ?1 AND s.Lastname < ?2 ORDER BY s.Lastname, s.SwimmerKey";
    return m_db.openRecord(sql, beginning, std::string(beginning) + kLastCharacter);
}

db::RecordSet Swimmers::findName(std::string_view name) {
    static const std::string sql = std::string(kNameColumnsSql) + "WHERE s.Name = ?1 ORDER BY s.Name, s.SwimmerKey";
    return m_db.openRecord(sql, name);
}

db::Key Swimmers::addSwimmer(std::string_view last, std::string_view first, db::Key clubKey, int regStatus,
                             const SwimmerFacts& facts) {
    static const auto size = [](const char* column) {
        return static_cast<std::size_t>(db::Schema::textSize("Swimmers", column));
    };
    // What the file does not give stays null, as on a swimmer added by hand.
    const auto given = [](const std::string& value, const char* column) -> std::optional<std::string> {
        const std::string trimmed = TrimIt(value);
        return trimmed.empty() ? std::nullopt : std::optional(text::leftChars(trimmed, size(column)));
    };
    const bool born = facts.birthday.valid();
    const std::string lastName = text::toUpper(last);
    const std::string firstName = text::toUpper(first);
    m_db.execute("INSERT INTO Swimmers (Firstname, Lastname, Name, RegStatus, ClubKey, Sex, Birthday, Cbirth, "
                 "Initials, USSID) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                 text::leftChars(firstName, size("Firstname")), text::leftChars(lastName, size("Lastname")),
                 text::leftChars(lastName + ", " + firstName, size("Name")), regStatus, clubKey,
                 given(text::toUpper(facts.sex), "Sex"), born ? std::optional(facts.birthday) : std::nullopt,
                 born ? std::optional(db::birthCode(facts.birthday)) : std::nullopt, given(facts.initials, "Initials"),
                 given(facts.ussId, "USSID"));
    return m_db.lastInsertKey();
}

std::string Swimmers::TrimIt(std::string_view text) {
    std::string trimmed = text::trimBlanks(text);
    if (!trimmed.empty() && trimmed.front() == '\0')
        return {};
    return trimmed;
}

void Swimmers::makeMixedCase() {
    db::Transaction transaction(m_db);
    auto rows = m_db.openRecord(
        "SELECT SwimmerKey, Firstname, Address, Middle, Nickname, Town, Lastname FROM Swimmers ORDER BY SwimmerKey");
    for (; !rows.eof(); rows.moveNext())
        m_db.execute("UPDATE Swimmers SET Firstname = ?1, Address = ?2, Middle = ?3, Nickname = ?4, Town = ?5, "
                     "Lastname = ?6 WHERE SwimmerKey = ?7",
                     people::convert_firstname(rows.text("Firstname")), people::convert_firstname(rows.text("Address")),
                     people::convert_firstname(rows.text("Middle")), people::convert_firstname(rows.text("Nickname")),
                     people::convert_firstname(rows.text("Town")), people::convert_lastname(rows.text("Lastname")),
                     rows.integer("SwimmerKey"));
    transaction.commit();
}

void Swimmers::setcap(std::string& text, std::size_t position) {
    people::setcap(text, position);
}

std::string Swimmers::convert_firstname(std::string_view text) {
    return people::convert_firstname(text);
}

std::string Swimmers::convert_lastname(std::string_view text) {
    return people::convert_lastname(text);
}

} // namespace wavelog::people
