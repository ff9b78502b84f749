/*
 * Turns ranking rows into text fields and writes them as comma-separated lines: writeRankingCsv
 * sends the captions, then each row's rankingFields, with every field passed through csvField.
 */
#include "reports/RankingCsv.h"

#include "db/Dates.h"

namespace wavelog::reports {

std::vector<std::string> rankingFields(const RankingRow& row) {
    db::Dates date;
    date.setDDate(row.date);
    return {std::to_string(row.place), row.name, std::to_string(row.age), row.club, row.time, row.meet,
            date.formatDate(),         row.from};
}

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    // Each quote is doubled inside the surrounding quotes, so a"b is written as "a""b".
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

void writeRankingCsv(std::ostream& out, const std::vector<RankingRow>& rows) {
    const auto line = [&out](const std::vector<std::string>& fields) {
        // The comma goes before every field but the first, so no line ends in a separator.
        for (std::size_t c = 0; c < fields.size(); ++c)
            out << (c ? "," : "") << csvField(fields[c]);
        out << "\r\n";
    };
    line(RankingList::captions());
    for (const auto& row : rows)
        line(rankingFields(row));
}

} // namespace wavelog::reports
