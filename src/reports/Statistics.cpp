/*
 * Counts how many swims of each swimmer with sex code M or F reach each time-standard class, and
 * writes the counts as fixed-column text. count() reads swimmers in key order and then each one's
 * timed swims with their meet date. Before each getTimeStandard call it sets course, age and sex
 * on the shared TimeStandards, then tallies getClassKey(). write() lays out the map through a
 * ReplacedFile and commits it only after every line is written.
 */
#include "reports/Statistics.h"

#include "db/Dates.h"
#include "db/dBase.h"
#include "reports/TimeStandards.h"
#include "settings/ReplacedFile.h"
#include "settings/file.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace wavelog::reports {
namespace {

constexpr const char* kSwimsSql =
    "SELECT e.StrokeKey, e.Distance, e.CourseKey, e.SwimmerKey, e.SwimTime, m.MeetDate "
    "FROM Meets m JOIN Events e ON e.MeetKey = m.MeetKey WHERE e.SwimmerKey = ?1 AND e.SwimTime > 0 "
    "ORDER BY e.StrokeKey, e.Distance";

// A number as line printing writes it: a blank (or minus sign), the digits, one blank.
std::string printNumber(long value) {
    return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value) + " ";
}

} // namespace

Statistics::Statistics(db::dBase& db, TimeStandards& standards) : m_db(db), m_standards(standards) {}

Statistics::Counts Statistics::count() {
    Counts counts;
    // Classes 0 to 20 start at zero so the map holds them even when no swim falls in them.
    for (int key = 0; key <= 20; ++key)
        counts[key] = 0;
    auto swimmers = m_db.openRecord("SELECT SwimmerKey, Firstname, Lastname, Sex, Birthday FROM Swimmers "
                                    "ORDER BY SwimmerKey");
    for (; !swimmers.eof(); swimmers.moveNext()) {
        // The column compares without regard to case; this count wants the exact codes.
        const std::string sex = swimmers.text("Sex");
        if (sex != "M" && sex != "F")
            continue;
        if (m_progress)
            m_progress(swimmers.text("Firstname") + " " + swimmers.text("Lastname"));
        const db::Date birthday = swimmers.date("Birthday");
        for (auto swims = m_db.openRecord(kSwimsSql, swimmers.integer("SwimmerKey")); !swims.eof(); swims.moveNext()) {
            const db::Date meetDate = swims.date("MeetDate");
            // Without both dates the age is 0, and the look-up then uses whatever standards the
            // file holds for age 0.
            const int age = birthday.valid() && meetDate.valid() ? db::twoDigitYearAge(birthday, meetDate) : 0;
            // getTimeStandard reads these three settings, so they are set again for every swim
            // before it runs.
            m_standards.setCourseKey(static_cast<int>(swims.integer("CourseKey")));
            m_standards.setAge(age);
            m_standards.setSex(sex);
            m_standards.getTimeStandard(swims.real("SwimTime"), static_cast<int>(swims.integer("StrokeKey")),
                                        static_cast<int>(swims.integer("Distance")));
            ++counts[m_standards.getClassKey()];
        }
    }
    return counts;
}

std::string Statistics::fileFor(const std::string& standardsFile) {
    const settings::file parts(standardsFile);
    return parts.pathName() + parts.rootName() + ".txt";
}

void Statistics::write(const std::string& file, const Counts& counts) {
    settings::ReplacedFile replaced(file);
    std::ostream& out = replaced.stream();
    // The printed range runs from 0 to 20, widened to the lowest and highest keys present; a key
    // absent from the map prints a count of 0.
    const int first = counts.empty() ? 0 : std::min(0, counts.begin()->first);
    const int last = counts.empty() ? 20 : std::max(20, counts.rbegin()->first);
    for (int key = first; key <= last; ++key) {
        std::string line = printNumber(key);
        // Padding the key text to 14 characters puts the count at column 15: key 3 gives " 3 "
        // plus 11 blanks, then " 57 ".
        line.resize(std::max<std::size_t>(line.size(), 14), ' ');
        const auto it = counts.find(key);
        out << line << printNumber(it == counts.end() ? 0 : it->second) << "\r\n";
    }
    replaced.commit();
}

} // namespace wavelog::reports
