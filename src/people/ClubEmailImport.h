// The import of club e-mail addresses from a text file of one club a line: the club code, a blank,
// the address.
#pragma once

#include <string>

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

struct ClubEmailCounts {
    int stored = 0;
    // Lines whose code names no stored club, and lines without a blank: passed over.
    int unknownClub = 0;
    int noAddress = 0;
};

class ClubEmailImport {
public:
    // The session must outlive this object.
    explicit ClubEmailImport(db::dBase& db);

    // Each line (Windows-1252, CR LF or LF) is trimmed of blanks at both ends; the code is the text
    // before the first blank and the address all the text after that blank, so a second blank stays
    // at the address's start. The address goes into ClubEmail of the club findKey gives for the code.
    // One transaction: a file that cannot be read, or an address longer than ClubEmail's 80
    // characters, changes nothing and throws std::runtime_error naming the file and line.
    ClubEmailCounts importFile(const std::string& file);

private:
    db::dBase& m_db;
};

} // namespace wavelog::people
