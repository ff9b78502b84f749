#include "import/SdifRecord.h"

#include "text/Cp1252.h"

#include <algorithm>

namespace wavelog::import {

SdifRecord::SdifRecord(std::string_view bytes, long lineNumber) {
    assign(bytes, lineNumber);
}

void SdifRecord::assign(std::string_view bytes, long lineNumber) {
    m_line = lineNumber;
    const std::size_t count = std::min(bytes.size(), m_chars.size());
    std::copy_n(bytes.begin(), count, m_chars.begin());
    std::fill(m_chars.begin() + static_cast<std::ptrdiff_t>(count), m_chars.end(), ' ');
}

std::string_view SdifRecord::raw(sdif::Field field) const {
    // Fields are declared inside the record; clamp anyway so that a wrong declaration cannot read past it.
    const std::size_t first = std::min(field.column - 1, m_chars.size());
    const std::size_t width = std::min(field.width, m_chars.size() - first);
    return {m_chars.data() + first, width};
}

std::string SdifRecord::text(sdif::Field field) const {
    return text::cp1252ToUtf8(raw(field));
}

} // namespace wavelog::import
