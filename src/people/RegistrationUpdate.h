// The registration update: brings the Clubs and Swimmers tables up to date from a folder of USS
// registration lists (dBase-III tables). Clubs are recognised by club code, swimmers by USS ID;
// each registered club or swimmer is added or overwritten, nothing is ever deleted.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

// What one update did, for the caller's summary line.
struct RegistrationCounts {
    int added = 0;
    int updated = 0;
    // Athlete rows without last name, first name or USS ID, passed over.
    int passedOver = 0;
};

class RegistrationUpdate {
public:
    // Told "first last" of each athlete as it is stored, for a progress line.
    using Progress = std::function<void(std::string_view)>;

    // The session must outlive this object.
    explicit RegistrationUpdate(db::dBase& db);

    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // The folder of a file the user picked in it: the name up to and including its last '\' or '/'.
    static std::string folderOf(std::string_view chosenFile);

    // Adds or overwrites one club per Club3 row (match by ClubCode without regard to letter case;
    // the club added first when several share a code). Texts longer than their column are cut; a
    // code longer than ClubCode's 6 characters is refused, since a cut code would name another club.
    // One transaction: on any failure (no folder, no Club3, a bad row) nothing changes and the
    // error (std::runtime_error or db::DbError) names the file and row.
    RegistrationCounts updateClubs(const std::string& folder);

    // Adds or overwrites one swimmer per athlete row of the named table ("Athlete2" or "athlete3",
    // see settings::Setup::getAthleteFilename; empty is refused). Match by USSID (the swimmer stored
    // first when several share it); RegStatus, Active and Initials of a stored swimmer stay. Cbirth
    // is set only from six digits, Birthday only from a date. One transaction, as above.
    RegistrationCounts updateSwimmers(const std::string& folder, const std::string& athleteTable);

private:
    void report(std::string_view text) const;

    db::dBase& m_db;
    Progress m_progress;
};

} // namespace wavelog::people
