// One value as the results database stores it, and the conversions that bind C++ values to
// statement parameters.
#pragma once

#include "db/Date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace wavelog::db {

// Keys of every table: 32-bit, counted up from 1 by the database, never reused.
using Key = std::int32_t;

// Null, integer, real or UTF-8 text.
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

inline Value toValue(std::monostate) {
    return {};
}
inline Value toValue(std::nullopt_t) {
    return {};
}
inline Value toValue(bool v) {
    return std::int64_t{v ? 1 : 0};
}
inline Value toValue(int v) {
    return std::int64_t{v};
}
inline Value toValue(long v) {
    return std::int64_t{v};
}
inline Value toValue(long long v) {
    return static_cast<std::int64_t>(v);
}
inline Value toValue(short v) {
    return std::int64_t{v};
}
inline Value toValue(unsigned v) {
    return std::int64_t{v};
}
inline Value toValue(double v) {
    return v;
}
inline Value toValue(float v) {
    return static_cast<double>(v);
}
inline Value toValue(const std::string& v) {
    return v;
}
inline Value toValue(std::string_view v) {
    return std::string(v);
}
inline Value toValue(const char* v) {
    return std::string(v);
}
// Dates are stored as ISO text YYYY-MM-DD; an invalid date is stored as null.
inline Value toValue(const Date& d) {
    return d.valid() ? Value{d.iso()} : Value{};
}
inline Value toValue(const Value& v) {
    return v;
}
template <typename T> Value toValue(const std::optional<T>& v) {
    return v ? toValue(*v) : Value{};
}

inline bool isNull(const Value& v) {
    return std::holds_alternative<std::monostate>(v);
}

// Reads of a value as the type a caller wants: null gives 0 or empty text; numbers and text
// convert the way the database converts them.
std::int64_t asInt(const Value& v);
double asReal(const Value& v);
std::string asText(const Value& v);
// A date column's value; an empty or malformed value gives an invalid Date.
Date asDate(const Value& v);

} // namespace wavelog::db
