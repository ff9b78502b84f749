// Dates as the windows show them: mm-dd-yyyy, and empty text for a date that is not stored.
#pragma once

#include "db/Date.h"
#include "gui/common/QtText.h"

#include <QString>
#include <optional>

namespace wavelog::gui {

inline QString dateText(const db::Date& date) {
    return toQt(db::monthDayYear(date));
}

inline QString dateText(const std::optional<db::Date>& date) {
    return date ? dateText(*date) : QString();
}

} // namespace wavelog::gui
