// Builds SDIF lines column by column for tests, using the reader's own layout so that a test states
// what it puts where by field name.
#pragma once

#include "import/SdifLayout.h"

#include <string>
#include <string_view>
#include <vector>

namespace wavelog::import::test {

class Line {
public:
    explicit Line(std::string_view code) : m_text(sdif::kRecordLength, ' ') { put(1, code); }

    // Writes text starting at a 1-based column (cut at the record's end).
    Line& put(std::size_t column, std::string_view text) {
        for (std::size_t i = 0; i < text.size() && column - 1 + i < m_text.size(); ++i)
            m_text[column - 1 + i] = text[i];
        return *this;
    }
    // Writes text into a field, left-aligned.
    Line& set(sdif::Field field, std::string_view text) { return put(field.column, text.substr(0, field.width)); }
    // Writes text into a field, right-aligned (numbers and times).
    Line& right(sdif::Field field, std::string_view text) {
        const std::string_view t = text.substr(0, field.width);
        return put(field.column + field.width - t.size(), t);
    }
    const std::string& str() const { return m_text; }

private:
    std::string m_text;
};

// Lines joined with CR LF, as most files come.
inline std::string joinLines(const std::vector<std::string>& lines, std::string_view end = "\r\n") {
    std::string all;
    for (const auto& line : lines)
        all += line + std::string(end);
    return all;
}

inline std::string a0() {
    return Line("A0").put(3, "1V3").str();
}

inline std::string b1(std::string_view name, std::string_view city, std::string_view state, std::string_view mmddyyyy,
                      char course = 'Y') {
    Line line("B1");
    line.set(sdif::B1::meetName, name).set(sdif::B1::city, city).set(sdif::B1::state, state);
    line.set(sdif::B1::startDate, mmddyyyy).put(141, "0").put(sdif::B1::courseLetter.column, std::string(1, course));
    return line.str();
}

inline std::string c1(std::string_view lscAndClub) {
    return Line("C1").set(sdif::C1::teamCode, lscAndClub).str();
}

struct Swim {
    std::string name = {};
    int distance = 100;
    char stroke = '1';
    std::string prelim = {};
    char prelimCourse = ' ';
    std::string finals = {};
    char finalsCourse = 'Y';
    std::string uss = "";
    char attach = 'A';
    std::string birth = {}; // MMDDYYYY
    char sex = ' ';
};

inline std::string d0(const Swim& s) {
    Line line("D0");
    line.set(sdif::D0::name, s.name)
        .set(sdif::D0::ussNumber, s.uss)
        .put(sdif::D0::attachCode.column, std::string(1, s.attach))
        .set(sdif::D0::birthDate, s.birth)
        .put(sdif::D0::sex.column, std::string(1, s.sex));
    line.right(sdif::D0::distance, std::to_string(s.distance)).put(sdif::D0::stroke.column, std::string(1, s.stroke));
    line.right(sdif::D0::prelimTime, s.prelim).put(sdif::D0::prelimCourse.column, std::string(1, s.prelimCourse));
    line.right(sdif::D0::finalsTime, s.finals).put(sdif::D0::finalsCourse.column, std::string(1, s.finalsCourse));
    return line.str();
}

inline std::string d3(std::string_view ussId) {
    return Line("D3").set(sdif::D3::ussId, ussId).str();
}

inline std::string e0(int distance, char stroke, std::string_view finals, char finalsCourse = 'Y',
                      std::string_view prelim = {}) {
    Line line("E0");
    line.right(sdif::E0::distance, std::to_string(distance)).put(sdif::E0::stroke.column, std::string(1, stroke));
    line.right(sdif::E0::finalsTime, finals).put(sdif::E0::finalsCourse.column, std::string(1, finalsCourse));
    if (!prelim.empty())
        line.right(sdif::E0::prelimTime, prelim).put(sdif::E0::prelimCourse.column, "Y");
    return line.str();
}

// A relay swimmer's F0: name, and optionally birth date (MMDDYYYY), sex and 14-character USS ID.
inline std::string f0(std::string_view name, std::string_view birth = {}, char sex = ' ', std::string_view ussId = {}) {
    return Line("F0")
        .set(sdif::F0::name, name)
        .set(sdif::F0::birthDate, birth)
        .put(sdif::F0::sex.column, std::string(1, sex))
        .set(sdif::F0::ussId, ussId)
        .str();
}

// A G0 with its split count and up to ten times, each right-aligned in its 8 columns, and the round
// ('P' or 'F', blank when not given) in column 144.
inline std::string g0(std::string_view name, int count, const std::vector<std::string>& times, char round = ' ') {
    Line line("G0");
    line.put(sdif::G0::round.column, std::string(1, round));
    line.set(sdif::G0::name, name).right(sdif::G0::splitCount, std::to_string(count));
    for (std::size_t i = 0; i < times.size() && i < sdif::G0::splitsPerRecord; ++i)
        line.right({sdif::G0::firstSplitColumn + i * sdif::G0::splitWidth, sdif::G0::splitWidth}, times[i]);
    return line.str();
}

inline std::string z0() {
    return Line("Z0").str();
}

} // namespace wavelog::import::test
