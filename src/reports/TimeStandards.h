// Time standards: qualifying times grouped into classes, kept in a separate SQLite file with the
// tables Times, TimeClass, Strokes and Course, read only. Looks up the class one swim achieves.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace wavelog::db {
class ReadOnlyDatabase;
class Statement;
} // namespace wavelog::db

namespace wavelog::reports {

class TimeStandards {
public:
    TimeStandards();
    ~TimeStandards();
    TimeStandards(const TimeStandards&) = delete;
    TimeStandards& operator=(const TimeStandards&) = delete;

    // Opens the standards file read only; it stays open for the object's life. Throws
    // std::runtime_error naming the file when it does not exist, is no SQLite file, or lacks one of
    // the four tables or a column the look-up reads.
    void setFile(const std::string& path);

    // Kept for the look-ups that follow.
    void setSex(std::string_view sex) { m_sex = sex; }
    void setAge(int age) { m_age = age; }
    void setCourseKey(int courseKey) { m_course = courseKey; }

    // The name of the first class (by ascending class key) whose standard the swim meets, i.e. whose
    // time is at or above the swim time (packed minutes * 100 + seconds; both compared at
    // hundredths, so a 59.99 swim meets a 59.99 standard however the two files stored it). Only
    // standards whose stroke and course the file's own Strokes and Course tables hold count.
    // A time of 0 or 10000 (no time), or no standard for the age, sex, course, stroke and distance:
    // empty text and class key 0. Slower than every standard (DQ and scratch codes too): empty text
    // and the last class key + 1.
    std::string getTimeStandard(double swimTime, int strokeKey, int distance);
    // The class key of the last look-up.
    int getClassKey() const { return m_classKey; }

private:
    struct Standard {
        long long hundredths;
        int classKey;
        std::string className;
    };
    using Query = std::tuple<std::string, int, int, int, int>; // sex, age, course, stroke, distance

    const std::vector<Standard>& standards(const Query& query);
    void close();

    std::unique_ptr<db::ReadOnlyDatabase> m_file;
    std::unique_ptr<db::Statement> m_lookup;
    // The file never changes while open, so each combination is asked of it once.
    std::map<Query, std::vector<Standard>> m_cache;
    std::string m_sex;
    int m_age = 0;
    int m_course = 0;
    int m_classKey = 0;
};

} // namespace wavelog::reports
