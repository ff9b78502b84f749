// A ranking as text fields and as comma-separated values for a spreadsheet: the same columns for
// the command line's rank and a window's table and "Save as CSV".
#pragma once

#include "reports/RankingList.h"

#include <ostream>
#include <string>
#include <vector>

namespace wavelog::reports {

// The row's fields in the order of RankingList::captions(), dates as mm-dd-yyyy.
std::vector<std::string> rankingFields(const RankingRow& row);

// One field for a spreadsheet: quoted when it holds a comma, a quote or a line end.
std::string csvField(const std::string& text);

// A header line of the captions, then one line per row; UTF-8, CR LF line ends.
void writeRankingCsv(std::ostream& out, const std::vector<RankingRow>& rows);

} // namespace wavelog::reports
