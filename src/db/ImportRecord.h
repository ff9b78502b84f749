// What each import added to the district, kept in a table of our own (ImportAdded) so that deleting
// the meet takes the import back exactly: the swimmer rows it created (unmatched swimmers added,
// relay team rows), the clubs it created, and the nicknames it filled in on stored swimmers.
#pragma once

#include "db/Value.h"

#include <string>
#include <vector>

namespace wavelog::db {

class dBase;

// What taking an import back removed or restored besides the meet's swims.
struct ImportTakenBack {
    long swimmers = 0;  // swimmer rows the import added that nothing named any more
    long clubs = 0;     // club rows the import added that nothing named any more
    long nicknames = 0; // nicknames set back to what they were before the import
    // Swimmers the import added that are kept although nothing else names them, because their row
    // changed after the import (registered, edited): "First Last (key N)", in key order.
    std::vector<std::string> keptSwimmers;
};

class ImportRecord {
public:
    // Starts watching an import; call it inside the import's transaction, before anything is
    // written. Notes the highest swimmer and club keys (keys only grow, so every row above them is
    // the import's) and logs each nickname change until keep() or the end of the watch.
    explicit ImportRecord(dBase& db);
    ~ImportRecord();

    ImportRecord(const ImportRecord&) = delete;
    ImportRecord& operator=(const ImportRecord&) = delete;

    // Stores what the import added under the meet's key, in the import's transaction, so that a
    // rollback forgets it with the rest. Ends the watch. A key of 0 (no meet) stores nothing.
    void keep(Key meetKey);

    // How many swimmer rows deleting the meet would remove: those the import of the meet added
    // that no swim or relay leg of another meet names, and whose row is as the import left it.
    static long swimmersToGo(dBase& db, Key meetKey);
    // The swimmers the import added that nothing else names but that deleting the meet keeps,
    // because their row changed since the import; as ImportTakenBack::keptSwimmers.
    static std::vector<std::string> swimmersKept(dBase& db, Key meetKey);

    // Called when the meet's swims and relay legs are gone, in the deletion's transaction: deletes
    // the recorded swimmers nothing names any more and whose row is as the import left it (a row
    // recorded before fingerprints were kept counts as unchanged), the clubs nothing names, gives back the nicknames
    // the import filled in (unless changed since), and forgets the meet's record.
    static ImportTakenBack takeBack(dBase& db, Key meetKey);

private:
    void stopLogging() noexcept;

    dBase& m_db;
    Key m_lastSwimmer = 0;
    Key m_lastClub = 0;
    bool m_logging = false;
};

} // namespace wavelog::db
