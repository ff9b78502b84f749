#include "reports/TimeStandards.h"

#include "db/ReadOnlyDatabase.h"
#include "db/Statement.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace wavelog::reports {
namespace {

// The engine's own reason ("no such table: Times") without the statement text before it, which
// says nothing to a results keeper.
std::string engineReason(const std::string& failure) {
    const auto cut = failure.rfind("\": ");
    return cut == std::string::npos ? failure : failure.substr(cut + 3);
}

constexpr const char* kLookupSql =
    "SELECT Times.MinAge, Times.Maxage, Times.Sex, Times.Distance, Times.Time, TimeClass.ClassKey, "
    "TimeClass.ClassName FROM Times JOIN TimeClass ON TimeClass.ClassKey = Times.ClassKey "
    "JOIN Strokes ON Strokes.strokeKey = Times.StrokeKey JOIN Course ON Course.courseKey = Times.CourseKey "
    "WHERE Times.MinAge <= ?1 AND Times.Maxage >= ?1 AND Times.Sex = ?2 AND Times.Distance = ?3 "
    "AND Times.CourseKey = ?4 AND Times.StrokeKey = ?5 ORDER BY TimeClass.ClassKey";

long long hundredths(double packed) {
    return std::llround(packed * 100.0);
}

} // namespace

TimeStandards::TimeStandards() = default;

TimeStandards::~TimeStandards() {
    close();
}

void TimeStandards::close() {
    m_lookup.reset();
    m_cache.clear();
    m_file.reset();
}

void TimeStandards::setFile(const std::string& path) {
    close();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw std::runtime_error(path + ": no such time standards file");
    // The standards file is a database of its own, not a results database, so it is not opened
    // through the results session, which refuses files without the results tables. Sex codes
    // compare without regard to case there too.
    try {
        m_file = std::make_unique<db::ReadOnlyDatabase>(path);
    } catch (const std::exception& e) {
        // Not a DbError: a front end would name the results database with it.
        throw std::runtime_error(e.what());
    }
    try {
        m_lookup = std::make_unique<db::Statement>(m_file->prepare(kLookupSql));
    } catch (const std::exception& e) {
        close();
        throw std::runtime_error(path +
                                 ": not a time standards database (tables Times, TimeClass, Strokes and "
                                 "Course with their columns): " +
                                 engineReason(e.what()));
    }
}

const std::vector<TimeStandards::Standard>& TimeStandards::standards(const Query& query) {
    if (auto it = m_cache.find(query); it != m_cache.end())
        return it->second;
    if (!m_lookup)
        throw std::runtime_error("no time standards file is open");
    const auto& [sex, age, course, stroke, distance] = query;
    std::vector<Standard> found;
    m_lookup->reset();
    m_lookup->bindValues(age, sex, distance, course, stroke);
    while (m_lookup->step())
        found.push_back(
            {hundredths(m_lookup->getReal(4)), static_cast<int>(m_lookup->getInt(5)), m_lookup->getText(6)});
    m_lookup->reset();
    return m_cache.emplace(query, std::move(found)).first->second;
}

std::string TimeStandards::getTimeStandard(double swimTime, int strokeKey, int distance) {
    m_classKey = 0;
    const long long swim = hundredths(swimTime);
    if (swim == 0 || swim == 1000000)
        return {};
    const auto& rows = standards({m_sex, m_age, m_course, strokeKey, distance});
    if (rows.empty())
        return {};
    for (const auto& row : rows) {
        if (row.hundredths >= swim) {
            m_classKey = row.classKey;
            return row.className;
        }
    }
    m_classKey = rows.back().classKey + 1;
    return {};
}

} // namespace wavelog::reports
