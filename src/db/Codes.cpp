#include "db/Codes.h"

#include "db/dBase.h"
#include "text/TextCase.h"

namespace wavelog::db {

Key course::findKey(std::string_view name) const {
    auto rows = m_db.openRecord("SELECT Coursekey, courseName FROM Course ORDER BY Coursekey");
    for (; !rows.eof(); rows.moveNext())
        if (rows.text("courseName") == name)
            return static_cast<Key>(rows.integer("Coursekey"));
    return 0;
}

std::string course::name(Key courseKey) {
    switch (courseKey) {
    case CourseKey::YDS:
        return "YDS";
    case CourseKey::LCM:
        return "LCM";
    case CourseKey::SCM:
        return "SCM";
    default:
        return {};
    }
}

Key stroke::getStrokeKey(std::string_view codeOrName) {
    const std::string upper = text::toUpper(codeOrName);
    const std::string_view head = std::string_view(upper).substr(0, 3);
    if (head == "FRE")
        return upper == "FREE RELAY" ? StrokeKey::FreeRelay : StrokeKey::Free;
    if (head == "BAC")
        return StrokeKey::Back;
    if (head == "BRE")
        return StrokeKey::Breast;
    if (head == "FLY")
        return StrokeKey::Fly;
    if (head == "REL")
        return StrokeKey::FreeRelay;
    if (head == "MED")
        return StrokeKey::MedleyRelay;
    if (head == "DIV")
        return StrokeKey::Diving;
    if (head == "IM")
        return StrokeKey::IM;
    return StrokeKey::Free;
}

const std::vector<std::string>& stroke::names() {
    static const std::vector<std::string> all = {"Free", "Back",       "Breast",       "Fly",
                                                 "IM",   "Free Relay", "Medley Relay", "Diving"};
    return all;
}

std::vector<std::string> MeetType::names() const {
    std::vector<std::string> result;
    auto rows = m_db.openRecord("SELECT MeetTypeName FROM MeetType ORDER BY MeetTypeKey");
    for (; !rows.eof(); rows.moveNext())
        result.push_back(rows.text("MeetTypeName"));
    return result;
}

} // namespace wavelog::db
