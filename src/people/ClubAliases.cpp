/*
 * Keeps, in the ClubAlias table, which stored club a result file's club code stands for. The
 * readers first check that the table exists and answer empty or false when it does not, so only
 * remember creates it, inside the same transaction as its write. all and clubFor join Clubs, so an
 * alias whose club row is gone is not returned.
 */
#include "people/ClubAliases.h"

#include "db/DbError.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"

namespace wavelog::people {
namespace {

constexpr const char* table = "ClubAlias";

} // namespace

std::vector<ClubAliasRow> ClubAliases::all() {
    std::vector<ClubAliasRow> rows;
    if (!m_db.tableExists(table))
        return rows;
    // The inner join drops aliases whose ClubKey matches no club row, and a null ClubName is read
    // as empty text.
    auto statement = m_db.prepare("SELECT a.FileCode, a.ClubKey, c.ClubCode, c.ClubName FROM ClubAlias a "
                                  "JOIN Clubs c ON c.ClubKey = a.ClubKey ORDER BY a.FileCode");
    while (statement.step())
        rows.push_back({statement.getText(0), static_cast<db::Key>(statement.getInt(1)), statement.getText(2),
                        statement.isNull(3) ? std::string() : statement.getText(3)});
    return rows;
}

std::string ClubAliases::clubFor(const std::string& fileCode) {
    if (!m_db.tableExists(table))
        return {};
    const db::Value code = m_db.scalar("SELECT c.ClubCode FROM ClubAlias a JOIN Clubs c ON c.ClubKey = a.ClubKey "
                                       "WHERE a.FileCode = ?1",
                                       fileCode);
    return db::isNull(code) ? std::string() : db::asText(code);
}

void ClubAliases::remember(const std::string& fileCode, db::Key clubKey) {
    // The key is checked before the transaction opens and before the table is made, so an unknown
    // key throws without creating the table.
    if (db::asInt(m_db.scalar("SELECT count(*) FROM Clubs WHERE ClubKey = ?1", clubKey)) != 1)
        throw db::DbError("no stored club has the key " + std::to_string(clubKey));
    db::Transaction transaction(m_db);
    if (!m_db.tableExists(table))
        db::Schema::createTable(m_db, table);
    // Deleting before inserting means a second remember for the same code replaces its row instead
    // of adding another.
    m_db.execute("DELETE FROM ClubAlias WHERE FileCode = ?1", fileCode);
    m_db.execute("INSERT INTO ClubAlias (FileCode, ClubKey) VALUES (?1, ?2)", fileCode, clubKey);
    transaction.commit();
}

bool ClubAliases::forget(const std::string& fileCode) {
    if (!m_db.tableExists(table))
        return false;
    // The count is taken before the delete so the result tells whether a row was removed. The two
    // statements run without a transaction.
    const bool kept = db::asInt(m_db.scalar("SELECT count(*) FROM ClubAlias WHERE FileCode = ?1", fileCode)) > 0;
    m_db.execute("DELETE FROM ClubAlias WHERE FileCode = ?1", fileCode);
    return kept;
}

} // namespace wavelog::people
