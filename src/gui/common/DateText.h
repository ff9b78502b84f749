// Dates as the windows show them: mm-dd-yyyy, and empty text for a date that is not stored.
#pragma once

#include "db/Date.h"
#include "gui/common/QtText.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace wavelog::gui {

inline QString dateText(const db::Date& date) {
    return toQt(db::monthDayYear(date));
}

inline QString dateText(const std::optional<db::Date>& date) {
    return date ? dateText(*date) : QString();
}

// A date read as stored text (YYYY-MM-DD); a text that is no such date is shown as it is.
inline QString dateText(std::string_view stored) {
    const auto date = db::Date::fromIso(stored);
    return date ? dateText(*date) : toQt(stored);
}

} // namespace wavelog::gui
