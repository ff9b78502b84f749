// The meet name a file itself gives, kept for a meet stored under another name (the one the user
// typed), so that importing the file again is known as a duplicate whatever name is typed then.
#pragma once

#include "db/Date.h"
#include "db/Value.h"

#include <string>

namespace wavelog::db {
class dBase;
}

namespace wavelog::import {

class FileMeetNames {
public:
    // Keeps the file's name for the meet, in the import's transaction (a roll-back forgets it, and
    // deleting the meet forgets it with the rest of the import's record).
    static void remember(db::dBase& db, db::Key meetKey, const std::string& fileName);

    // The meet kept with that file name, date and course; 0 when none.
    static db::Key find(db::dBase& db, const std::string& fileName, const db::Date& date, db::Key courseKey);
};

} // namespace wavelog::import
