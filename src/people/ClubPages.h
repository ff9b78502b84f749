// The club list web site: one list page with a row per club, each club code linking to a page of
// that club's registered swimmers (those with a sex, i.e. from the registration lists or entered
// by hand, not those the imports added).
#pragma once

#include "db/Date.h"
#include "db/Value.h"

#include <string>
#include <string_view>

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

class ClubPages {
public:
    // The session must outlive this object. The footers carry today's date unless setToday says
    // otherwise.
    explicit ClubPages(db::dBase& db);

    void setToday(const db::Date& today) { m_today = today; }

    // What the club pages tell of each swimmer. Most swimmers are children, and the pages are meant
    // for the web: public pages give the birth year only and leave the USS number cell empty (its
    // older form spells the birth date and name letters). Private pages, kept off the web, give the
    // full birth date and the USS number.
    enum class Privacy { Public, Private };

    // Writes the list page to listFile and one page per club beside it, Windows-1252 with CR LF
    // line ends, replacing files of those names; creates the folder when it is missing. Returns the
    // number of club pages written. Every page is written whole first and all are put in place
    // together at the end. When a folder or file cannot be written (or is a protected file) the job
    // ends there with std::runtime_error naming it, and every old page stays as it was.
    int makeFiles(const std::string& listFile, Privacy privacy = Privacy::Public);

    // The page name of a club: its code + ".htm" when the code is a plain name (letters, digits,
    // '-'); otherwise the code with every other character as '_', then '_' and the club key, so that
    // no code ('/', '\', "..", a drive letter, a device name) can lead outside the folder and no two
    // clubs share a page by accident.
    static std::string pageName(std::string_view code, db::Key clubKey);

    // The mail cell: an address in angle brackets becomes a mailto link, the words around it kept;
    // a lone '<' or '>' becomes a blank. The text is escaped as element text, the link's address as a URL.
    static std::string mailCell(std::string_view email);

private:
    db::dBase& m_db;
    db::Date m_today;
};

} // namespace wavelog::people
