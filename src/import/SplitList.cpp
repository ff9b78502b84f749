#include "import/SplitList.h"

#include "import/SdifFields.h"
#include "import/SdifReader.h"
#include "import/SdifRecord.h"

namespace wavelog::import {

namespace {

sdif::Field splitField(int slot) {
    return {sdif::G0::firstSplitColumn + static_cast<std::size_t>(slot - 1) * sdif::G0::splitWidth,
            sdif::G0::splitWidth};
}

} // namespace

void SplitList::clear() {
    m_times.fill(0);
    m_count = 0;
}

void SplitList::take(const SdifRecord& g0, int slot, int position) {
    if (position < 1 || position > kCapacity)
        return;
    m_times[static_cast<std::size_t>(position - 1)] = SdifFields::parseTime(g0.raw(splitField(slot))).value_or(0);
}

SplitList::Load SplitList::load(SdifReader& reader) {
    clear();
    m_count = static_cast<int>(SdifFields::number(reader.current().raw(sdif::G0::splitCount)));
    SdifRecord g0 = reader.current();
    const int perRecord = static_cast<int>(sdif::G0::splitsPerRecord);
    for (int position = 1, slot = 1; position <= m_count; ++position, ++slot) {
        if (slot > perRecord) {
            // The times go on in the next G0. Anything else (a D0, the end of the file) means the
            // file announced more times than it holds: leave that record to be handled as itself.
            if (!reader.readRecord())
                return Load::Short;
            if (!reader.current().is("G0")) {
                reader.pushBack();
                return Load::Short;
            }
            g0 = reader.current();
            slot = 1;
        }
        take(g0, slot, position);
    }
    return Load::Complete;
}

void SplitList::loadLeg(const SdifRecord& g0) {
    // Cleared first: a leg without times must not show the times of the swim read before it.
    clear();
    m_count = static_cast<int>(SdifFields::number(g0.raw(sdif::G0::splitCount)));
    const int perRecord = static_cast<int>(sdif::G0::splitsPerRecord);
    for (int slot = 1; slot <= perRecord; ++slot) {
        const std::string_view field = g0.raw(splitField(slot));
        if (field.find_first_not_of(' ') == std::string_view::npos)
            break;
        take(g0, slot, slot);
    }
}

SplitList SplitList::of(int count, const std::vector<double>& times) {
    SplitList list;
    list.m_count = count;
    for (std::size_t i = 0; i < times.size() && i < list.m_times.size(); ++i)
        list.m_times[i] = times[i];
    return list;
}

double SplitList::at(int position) const {
    if (position < 1 || position > kCapacity)
        return 0;
    return m_times[static_cast<std::size_t>(position - 1)];
}

} // namespace wavelog::import
