/*
 * Reads a stored Value as the type a caller asks for, whichever alternative it holds. Null gives
 * 0, 0.0, empty text or a default Date.
 */
#include "db/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace wavelog::db {

std::int64_t asInt(const Value& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return *i;
    if (const auto* d = std::get_if<double>(&v))
        return static_cast<std::int64_t>(*d);
    if (const auto* s = std::get_if<std::string>(&v))
        return std::strtoll(s->c_str(), nullptr, 10);
    return 0;
}

double asReal(const Value& v) {
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return static_cast<double>(*i);
    if (const auto* s = std::get_if<std::string>(&v))
        return std::strtod(s->c_str(), nullptr);
    return 0.0;
}

std::string asText(const Value& v) {
    if (const auto* s = std::get_if<std::string>(&v))
        return *s;
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) {
        char buf[64];
        // %.15g prints up to 15 significant digits without trailing zeros: 2.5 gives "2.5" and
        // 1e20 gives "1e+20".
        std::snprintf(buf, sizeof buf, "%.15g", *d);
        return buf;
    }
    return {};
}

Date asDate(const Value& v) {
    // Only ISO text can be a date; a number or malformed text gives a default Date.
    if (const auto* s = std::get_if<std::string>(&v))
        return Date::fromIso(*s).value_or(Date{});
    return Date{};
}

} // namespace wavelog::db
