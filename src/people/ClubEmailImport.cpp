/*
 * Reads a text file line by line and sets ClubEmail of the club that each line's code names. All
 * updates run in one transaction that commits only after the whole file has been read, so an
 * address that is too long or a read error throws before the commit. The counts record stored
 * lines and the lines passed over.
 */
#include "people/ClubEmailImport.h"

#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "people/Clubs.h"
#include "text/Cp1252.h"
#include "text/TextCase.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace wavelog::people {

ClubEmailImport::ClubEmailImport(db::dBase& db) : m_db(db) {}

ClubEmailCounts ClubEmailImport::importFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(file + ": cannot be read");
    // The limit comes from the schema. Addresses are measured in characters after conversion to
    // UTF-8, not in bytes.
    const auto size = static_cast<std::size_t>(db::Schema::textSize("Clubs", "ClubEmail"));
    Clubs clubs(m_db);
    ClubEmailCounts counts;
    db::Transaction transaction(m_db);
    std::string raw;
    // number counts lines from 1 for the error message.
    for (int number = 1; std::getline(in, raw); ++number) {
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        const std::string line = text::trimBlanks(text::cp1252ToUtf8(raw));
        // An empty or one-word line has no blank and counts as noAddress. For example, "ABC  x@y"
        // splits at index 3 into the code "ABC" and the address " x@y".
        const auto blank = line.find(' ');
        if (blank == std::string::npos) {
            ++counts.noAddress;
            continue;
        }
        const std::string address = line.substr(blank + 1);
        const db::Key club = clubs.findKey(line.substr(0, blank));
        // The club is looked up before the length check, so a long address on a line with an
        // unknown code is only counted.
        if (club == 0) {
            ++counts.unknownClub;
            continue;
        }
        if (text::charCount(address) > size)
            throw std::runtime_error(file + ":" + std::to_string(number) + ": the address is longer than " +
                                     std::to_string(size) + " characters (nothing was stored)");
        m_db.execute("UPDATE Clubs SET ClubEmail = ?1 WHERE ClubKey = ?2", address, club);
        ++counts.stored;
    }
    // bad() after the loop separates a read failure from the normal end of the file.
    if (in.bad())
        throw std::runtime_error(file + ": cannot be read");
    transaction.commit();
    return counts;
}

} // namespace wavelog::people
