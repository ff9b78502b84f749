// What the program's own connection adds to SQLite: the case-free NOCASE collation that also folds
// accented letters, and the age functions the ranking statements call.
#pragma once

struct sqlite3;

namespace wavelog::db {

// Registers on the connection:
//  - NOCASE: compares without regard to letter case, accented Latin letters included. Standard
//    SQLite tools fall back to their own ASCII-only NOCASE, so the file stays usable there.
//  - yy_age(birthday, date): the two-digit-year age (see Dates.h); null when a date is missing.
//  - calc_age(birthday, date): the age in whole years; null when a date is missing.
void registerSqlExtensions(sqlite3* db);

} // namespace wavelog::db
