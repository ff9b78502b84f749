// The time-standard statistics: over every swim of every swimmer whose sex is "M" or "F", how many
// fall in each class of a time standards file, written to a text file beside that file.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace wavelog::db {
class dBase;
}

namespace wavelog::reports {

class TimeStandards;

class Statistics {
public:
    // Swims counted per class key (0: no standard met, or none for the swim).
    using Counts = std::map<int, long>;
    // Told "first last" of each swimmer counted, for a progress line.
    using Progress = std::function<void(std::string_view)>;

    // Both must outlive this object.
    Statistics(db::dBase& db, TimeStandards& standards);

    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // Counts the swims with a time above 0 of each swimmer whose Sex is exactly "M" or "F" (a
    // lower-case sex is not counted), at the two-digit-year age on the meet date (0 when a date is
    // missing).
    Counts count();

    // The statistics file of a standards file: its folder, its root name and ".txt".
    static std::string fileFor(const std::string& standardsFile);

    // One line per class key from 0 to 20, and on to the highest key counted when that is above 20
    // (so no count is dropped): the key and, from column 15, its counter, each as print-style number
    // text (a sign blank, the digits, a blank), CR LF line ends. Throws std::runtime_error naming
    // the file when it cannot be written.
    static void write(const std::string& file, const Counts& counts);

private:
    db::dBase& m_db;
    TimeStandards& m_standards;
    Progress m_progress;
};

} // namespace wavelog::reports
