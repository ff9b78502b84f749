// The values of an old results database's CSV export turned into what the database stores: dates
// as Access and mdb-export write them, numbers with or without a decimal point, yes/no flags.
#pragma once

#include "db/Date.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace wavelog::import::history {

class HistoryValue {
public:
    // "05/21/03 00:00:00" (mdb-export: month, day, two-digit year, time), "5/21/2003 0:00:00" or
    // "5/21/2003" (Access), "2003-05-21" with or without a time. A two-digit year is read as the
    // program reads one elsewhere: 0-29 as 2000-2029, 30-99 as 1930-1999. nullopt for no date.
    static std::optional<db::Date> date(std::string_view text);
    // A whole number, also written with a decimal point and zeros after it ("12.00"); nullopt for
    // anything else.
    static std::optional<std::int64_t> whole(std::string_view text);
    // A number ("105.32", "1,05" is none); nullopt for anything else.
    static std::optional<double> real(std::string_view text);
    // 1/0, -1 (Access's true), True/False, Yes/No, On/Off; nullopt for anything else.
    static std::optional<bool> flag(std::string_view text);
};

} // namespace wavelog::import::history
