// Swim times: minutes * 100 + seconds with hundredths (1:05.32 is 105.32), with special values for
// no time, disqualified and scratched.
#pragma once

#include <string>

namespace wavelog::db {

class times {
public:
    static constexpr double NT() { return 10000; }
    static constexpr double DQ() { return 20000; }
    static constexpr double SCRATCH() { return 30000; }

    void setTime(double time) { m_time = time; }
    double getTime() const { return m_time; }

    // "SCR", "DQ", "NT" (0 or 10000), "m:ss.hh" from 1:00.00 to 29:59.99, else seconds with two
    // decimals and no leading zero ("25.87", ".50", "3500.00").
    std::string formatTime() const;

private:
    double m_time = 0;
};

// A packed time as every list shows it: times::formatTime of that value ("1:23.37", "25.87", "NT").
std::string formatTime(double packed);

// The packed value rounded to hundredths, as it is stored.
double roundToHundredths(double time);

// The packed value of minutes and seconds.
double packTime(int minutes, double seconds);

// Seconds of a packed value (105.32 gives 65.32), for comparing and adding times.
double toSeconds(double packed);

} // namespace wavelog::db
