// The meets store: finds a meet by name and date or adds it, and edits the meet it holds.
#pragma once

#include "db/Date.h"
#include "db/Value.h"

#include <string>

namespace wavelog::db {

class dBase;

class Meets {
public:
    explicit Meets(dBase& db) : m_db(db) {}

    // The key of the first meet whose name (cut to 30 characters, compared without regard to case)
    // and date equal those given; when there is none, adds one with the location cut to 50
    // characters, the course and the meet type, and sets isNew. Runs in a transaction of its own,
    // which nests inside a caller's. The found or added meet becomes the held meet.
    Key findKey(const std::string& meetName, const std::string& location, const Date& meetDate, Key courseKey,
                bool& isNew, Key meetTypeKey);

    // The first stored meet with that name (cut to 30 characters, without regard to case), date and
    // course; 0 when there is none. Holds no meet.
    Key findStored(const std::string& meetName, const Date& meetDate, Key courseKey) const;

    // Appends a meet; texts longer than their columns are refused (DbError). Returns its key.
    Key AddNew(const std::string& meetName, const std::string& location, const Date& meetDate, Key courseKey,
               Key meetTypeKey);

    // Edit the held meet and store the change at once; too-long texts are refused (DbError).
    void setLocation(const std::string& location);
    void setDescription(const std::string& meetName);
    void setCourse(Key courseKey);

    Key heldKey() const { return m_held; }

private:
    void requireHeld() const;

    dBase& m_db;
    Key m_held = 0;
};

} // namespace wavelog::db
