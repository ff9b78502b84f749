/*
 * Registers on one connection a NOCASE collation that hands both byte ranges to
 * text::compareNoCase, and two two-argument SQL functions made from one template. Each reads both
 * arguments as ISO dates and returns the integer that its age rule gives, or SQL null.
 */
#include "db/SqlExtensions.h"

#include "db/AgeGroup.h"
#include "db/Dates.h"
#include "text/TextCase.h"

#include <sqlite3.h>
#include <string_view>

namespace wavelog::db {
namespace {

int compareNoCase(void*, int lengthA, const void* a, int lengthB, const void* b) {
    return text::compareNoCase(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(lengthA)),
                               std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lengthB)));
}

// Only a text argument can be a date: an integer, real, blob or null gives nothing, as does text
// that Date::fromIso refuses. The length is read after the text, so the view spans the bytes just
// fetched.
std::optional<Date> dateArgument(sqlite3_value* value) {
    if (sqlite3_value_type(value) != SQLITE_TEXT)
        return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return Date::fromIso(std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value))));
}

// The age rule is a template parameter, so each SQL function is its own plain function pointer
// that SQLite can call. A missing date in either argument yields null rather than an age.
template <int (*Age)(const Date&, const Date&)> void ageFunction(sqlite3_context* context, int, sqlite3_value** args) {
    const auto birthday = dateArgument(args[0]);
    const auto date = dateArgument(args[1]);
    if (!birthday || !date) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int(context, Age(*birthday, *date));
}

int wholeYears(const Date& birthday, const Date& date) {
    return AgeGroup::calcAge(birthday, date);
}

} // namespace

void registerSqlExtensions(sqlite3* db) {
    sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, compareNoCase, nullptr);
    // DETERMINISTIC promises that equal dates always give the same age, which lets SQLite use the
    // functions in index expressions and reuse a result within a statement.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(db, "yy_age", 2, flags, nullptr, ageFunction<twoDigitYearAge>, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "calc_age", 2, flags, nullptr, ageFunction<wholeYears>, nullptr, nullptr, nullptr);
}

} // namespace wavelog::db
