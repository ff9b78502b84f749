/*
 * Formats packed swim times (minutes * 100 + seconds) for lists and converts between packed
 * values, hundredths and plain seconds; the free formatTime wraps a value in a times object.
 */
#include "db/times.h"

#include <cmath>
#include <cstdio>

namespace wavelog::db {

std::string times::formatTime() const {
    const double t = m_time;
    if (t == SCRATCH())
        return "SCR";
    if (t == DQ())
        return "DQ";
    if (t == 0 || t == NT())
        return "NT";
    char buf[48];
    if (t >= 100 && t < 3000) {
        // Example: 105.32 rounds to 105, whose integer division by 100 gives 1 minute, leaving
        // 5.32 seconds that print as 1:05.32.
        const long minutes = static_cast<long>(std::nearbyint(t)) / 100;
        const double seconds = t - static_cast<double>(minutes) * 100;
        std::snprintf(buf, sizeof buf, "%ld:%05.2f", minutes, seconds);
        return buf;
    }
    std::snprintf(buf, sizeof buf, "%.2f", t);
    std::string text = buf;
    // Strips the zero before the point, so 0.50 shows as .50 and -0.50 as -.50.
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return text;
}

std::string formatTime(double packed) {
    times time;
    time.setTime(packed);
    return time.formatTime();
}

double roundToHundredths(double time) {
    return std::nearbyint(time * 100.0) / 100.0;
}

double packTime(int minutes, double seconds) {
    return roundToHundredths(minutes * 100.0 + seconds);
}

double toSeconds(double packed) {
    const double minutes = std::floor(packed / 100.0);
    return minutes * 60.0 + (packed - minutes * 100.0);
}

} // namespace wavelog::db
