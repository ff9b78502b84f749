/*
 * Writes a team file of best times for the swimmers listed in a key file. readKeys parses the
 * keys, sorts them and removes duplicates. buildTeam places the target in outFolder under the key
 * file's root name with a .tea extension and calls writeTeam. For each key, writeTeam runs
 * bestTimes for the course and writes one block. A block holds the identity lines, the fixed
 * numbers 99 and 1, a heading, the packed date, the course name, 22 times placed by slotOf, and a
 * closing line of asterisks. A swimmer with no usable time in the course gets no block.
 */
#include "reports/teamfile.h"

#include "db/Codes.h"
#include "db/dBase.h"
#include "reports/ReportFile.h"
#include "settings/file.h"
#include "text/Excerpt.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace wavelog::reports {
namespace {

// Best time per stroke and distance in one course. Groups whose best is 0 or a no-time code drop
// out, as the receiving program has no use for them.
constexpr const char* bestTimes =
    "SELECT Swimmers.SwimmerKey AS SwimmerKey, Swimmers.Firstname AS Firstname, Swimmers.Lastname AS Lastname,"
    " Swimmers.Initials AS Initials, Swimmers.Birthday AS Birthday, Swimmers.Sex AS Sex,"
    " Events.Distance AS Distance, Strokes.strokeName AS strokeName, Swimmers.USSID AS ussid,"
    " min(Events.SwimTime) AS MinOfSwimTime, Events.StrokeKey AS StrokeKey "
    "FROM Events "
    "JOIN Swimmers ON Swimmers.SwimmerKey = Events.SwimmerKey "
    "JOIN Strokes ON Strokes.strokeKey = Events.StrokeKey "
    "JOIN Meets ON Meets.MeetKey = Events.MeetKey "
    "WHERE Events.SwimmerKey = ?1 AND Events.CourseKey = ?2 "
    "GROUP BY Swimmers.SwimmerKey, Swimmers.Firstname, Swimmers.Lastname, Swimmers.Initials, Swimmers.Birthday,"
    " Swimmers.Sex, Swimmers.USSID, Events.Distance, Strokes.strokeName, Events.StrokeKey, Events.CourseKey "
    "HAVING min(Events.SwimTime) > 0 AND min(Events.SwimTime) < 10000 "
    "ORDER BY Events.Distance, Events.StrokeKey";

// Only digits are accepted, so a sign or a space is refused. The value must lie between 1 and
// 2147483647. For example, "12a" is not a swimmer key, and "0" is outside the range.
db::Key parseKey(const std::string& word, const std::filesystem::path& file, int line) {
    const auto fail = [&](const std::string& why) {
        return std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + text::excerpt(word) + " " + why);
    };
    if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw fail("is not a swimmer key");
    // strtoll sets errno only on failure, so it is cleared first to detect overflow.
    errno = 0;
    const long long value = std::strtoll(word.c_str(), nullptr, 10);
    if (errno == ERANGE || value < 1 || value > 2147483647LL)
        throw fail("is outside the range of swimmer keys");
    return static_cast<db::Key>(value);
}

// A null column is written as the literal text Null.
std::string textOrNull(const db::RecordSet& row, const char* column) {
    return row.isNull(column) ? "Null" : row.text(column);
}

} // namespace

std::vector<db::Key> teamfile::readKeys(const std::filesystem::path& keyFile) {
    std::error_code ec;
    // The error_code form keeps a missing or unreadable path from throwing filesystem_error; every
    // such case is reported as no such key file.
    if (!std::filesystem::is_regular_file(keyFile, ec))
        throw std::runtime_error(keyFile.string() + ": no such key file");
    // Binary mode keeps a carriage return in the line, where it acts as a separator for CRLF
    // files.
    std::ifstream in(keyFile, std::ios::binary);
    if (!in)
        throw std::runtime_error(keyFile.string() + ": cannot read the key file");
    std::vector<db::Key> keys;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::string word;
        // Empty words are skipped, so runs of separators are allowed.
        const auto take = [&] {
            if (!word.empty())
                keys.push_back(parseKey(word, keyFile, lineNumber));
            word.clear();
        };
        for (char c : line) {
            // A word reaches parseKey with at most 11 characters, where the range check refuses
            // it. A twelfth character throws here.
            if (c == ' ' || c == '\t' || c == ',' || c == '\r')
                take();
            else if (word.size() > 10) // no key has so many digits: refused without reading the rest
                throw std::runtime_error(keyFile.string() + ":" + std::to_string(lineNumber) + ": " +
                                         text::excerpt(word) + " is not a swimmer key");
            else
                word += c;
        }
        // This takes the last word on the line, which has no separator after it.
        take();
    }
    // bad() tells a read failure apart from reaching the end of the file.
    if (in.bad())
        throw std::runtime_error(keyFile.string() + ": cannot read the key file");
    if (keys.empty())
        throw std::runtime_error(keyFile.string() + ": holds no swimmer keys");
    // The file order is not kept. For example, keys 5, 3, 5 become 3, 5, so blocks follow key
    // order.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

// Returns a 1-based slot from 1 to 22, or 0 for any other stroke. Free uses slots 1 to 7, with
// slot 1 for unlisted distances such as 25. Back, breast and fly take four slots each, from a base
// slot followed by 50, 100 and 200. IM uses slots 20 to 22.
int teamfile::slotOf(db::Key strokeKey, int distance) {
    using namespace db::StrokeKey;
    switch (strokeKey) {
    case Free:
        switch (distance) {
        case 50:
            return 2;
        case 100:
            return 3;
        case 200:
            return 4;
        case 400:
        case 500:
            return 5;
        case 800:
        case 1000:
            return 6;
        case 1500:
        case 1650:
            return 7;
        default:
            return 1;
        }
    case Back:
    case Breast:
    case Fly: {
        // For example, a breast 100 gives 12 + 2 = 14, and a back 25 gives 8.
        const int first = strokeKey == Back ? 8 : strokeKey == Breast ? 12 : 16;
        switch (distance) {
        case 50:
            return first + 1;
        case 100:
            return first + 2;
        case 200:
            return first + 3;
        default:
            return first;
        }
    }
    case IM:
        return distance == 200 ? 21 : distance == 400 ? 22 : 20;
    default:
        return 0;
    }
}

std::filesystem::path teamfile::buildTeam(const std::filesystem::path& keyFile, db::Key courseKey,
                                          const std::filesystem::path& outFolder, const db::Date& today) {
    // The keys are read first, so a bad key file throws before the target is touched.
    const auto keys = readKeys(keyFile);
    const settings::file name(keyFile.string());
    const std::filesystem::path target = outFolder / (name.rootName() + ".tea");
    // Written whole under a temporary name (ReportFile): a failure leaves the old team file as it was.
    writeTeam(keys, courseKey, target, today);
    return target;
}

void teamfile::writeTeam(const std::vector<db::Key>& keys, db::Key courseKey, const std::filesystem::path& target,
                         const db::Date& today) {
    ReportFile out(target);
    const std::string courseText = db::course::name(courseKey);
    // The date is packed as two-digit year, month, day. A year ending in 00 to 09 loses its
    // leading zero, giving five digits or fewer.
    const long packedToday = (today.year % 100) * 10000L + today.month * 100L + today.day;

    for (const db::Key key : keys) {
        auto rows = m_db->openRecord(bestTimes, key, courseKey);
        // No rows means an unknown swimmer or no time in the course between 0 and 10000.
        if (rows.empty())
            continue;
        // The identity lines come from the first row; every row of one swimmer carries the same
        // values.
        out.writeLine(textOrNull(rows, "Firstname"));
        out.writeLine(textOrNull(rows, "Lastname"));
        out.writeLine(textOrNull(rows, "Initials"));
        out.writeLine(textOrNull(rows, "Sex"));
        out.writeLine(textOrNull(rows, "ussid"));
        out.writeLine(printNumber(99));
        out.writeLine(printNumber(1));

        // The slots start at zero, so a stroke and distance without a time are written as 0.
        std::array<double, 22> slots{};
        for (; !rows.eof(); rows.moveNext()) {
            const int slot =
                slotOf(static_cast<db::Key>(rows.integer("StrokeKey")), static_cast<int>(rows.integer("Distance")));
            if (slot > 0) // later rows win: the 500 free replaces the 400 in its slot
                slots[static_cast<std::size_t>(slot - 1)] = rows.real("MinOfSwimTime");
        }
        out.writeLine("Best times");
        out.writeLine(printNumber(packedToday));
        out.writeLine(courseText);
        for (double time : slots)
            out.writeLine(printSingle(time));
        // This line ends the swimmer's block.
        out.writeLine("*******");
    }
    out.close();
}

} // namespace wavelog::reports
