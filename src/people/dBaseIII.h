// The USS registration lists: a folder of dBase-III tables, the clubs in Club3 and the athletes in
// Athlete2 (1999 format) or athlete3 (2000 format), read row by row in file order, read only.
#pragma once

#include "db/Date.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wavelog::people {

class DbfCursor;

// Texts come back as UTF-8 (the files hold Windows-1252) without trailing blanks; a field that
// holds only blanks reads as empty, as does a field the table does not have. Readers marked
// "trimmed" also lose leading blanks. Deleted rows are never seen. Every failure (no such folder,
// no such table, a table without a field the update cannot do without, a row that cannot be read)
// throws std::runtime_error naming the file and, for a row, its number.
class dBaseIII {
public:
    dBaseIII();
    ~dBaseIII();
    dBaseIII(const dBaseIII&) = delete;
    dBaseIII& operator=(const dBaseIII&) = delete;

    // Remembers the folder; throws when it is no folder.
    void openDB(const std::string& folder);
    const std::string& folder() const { return m_folder; }

    // The club table Club3, on its first row.
    void openClub();
    bool clubEOF() const;
    void clubMoveNext();
    void clubClose();
    // The 1-based row number of the current club row in the file, for messages.
    int clubRow() const;

    // The athlete table of that name ("Athlete2" or "athlete3"), on its first row.
    void openSwimmers(const std::string& athleteTable);
    bool swimmerEOF() const;
    void swmrMoveNext();
    void swimmerClose();
    int swimmerRow() const;
    // The file the athlete table was read from (for messages).
    std::string swimmerFile() const;
    std::string clubFile() const;

    // Club3 fields.
    std::string clubcode() const;   // trimmed
    std::string clubName() const;   // trimmed
    std::string clubHPhone() const; // trimmed
    std::string clubAddr1() const;
    std::string clubAddr2() const;
    std::string clubTown() const;
    std::string clubState() const;
    // zip1, "-", Zip2 when Zip2 is not empty; zip1 alone otherwise.
    std::string clubZip() const;
    std::string clubCoach() const;
    std::string clubEmail() const;

    // Athlete fields.
    std::string swmrUSSID() const;
    std::string swmrLname() const;
    std::string swmrFrname() const;
    std::string swmrPFname() const;
    std::string swmrInitial() const;
    std::string swmrCbirth() const;
    // BIRTH as a date: a dBase date field (yyyymmdd), or a text field holding yyyymmdd or a
    // month/day/year date. Missing or not a date gives nothing.
    std::optional<db::Date> Birthday() const;
    std::string swmrAdl1() const;
    std::string swmrTown() const;
    std::string swmrState() const;
    std::string swmrZip() const;
    std::string swmrSex() const; // an empty sex reads as "F"
    std::string swmrPhone() const;
    std::string regyear() const;
    std::string swmrClub() const; // trimmed
    std::string swmrInits() const;

    // The table file of that name in the folder, its name matched without regard to letter case
    // (registration folders come from Windows, where CLUB3.DBF and Club3.dbf are one file).
    // Empty when there is none.
    static std::string findTableFile(const std::string& folder, std::string_view table);

private:
    const DbfCursor& club() const;
    const DbfCursor& athlete() const;

    std::string m_folder;
    std::unique_ptr<DbfCursor> m_club;
    std::unique_ptr<DbfCursor> m_athlete;
};

} // namespace wavelog::people
