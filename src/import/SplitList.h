// The split times of one swim as a G0 record (or several) lists them: cumulative packed times at
// positions 1 to 70, with the count the file announces.
#pragma once

#include <array>
#include <vector>

namespace wavelog::import {

class SdifReader;
class SdifRecord;

class SplitList {
public:
    static constexpr int kCapacity = 70;

    // How loading ended: every announced time read, or the file ran out of G0 records first.
    enum class Load { Complete, Short };

    // The splits of an individual swim from the current G0 record and the G0 records after it, ten
    // to a record. Times that are not valid read as 0; times beyond the 70th are read past. When a
    // record other than a G0 stands where more times are announced, it is left for the caller and
    // the missing times read as 0.
    Load load(SdifReader& reader);

    // The short form for a relay leg: the times of this one record in order, up to the first blank
    // one; positions not filled read as 0.
    void loadLeg(const SdifRecord& g0);

    // A list as kept elsewhere: the announced count and the times from position 1 (at most 70).
    static SplitList of(int count, const std::vector<double>& times);

    // The announced number of splits (G0 columns 57-58).
    int count() const { return m_count; }
    // The time at a position from 1; 0 outside 1..70 or where no time was read.
    double at(int position) const;

private:
    void clear();
    void take(const SdifRecord& g0, int slot, int position);

    std::array<double, kCapacity> m_times{};
    int m_count = 0;
};

} // namespace wavelog::import
