#include "import/SdifClubPass.h"

#include "import/SdifFields.h"
#include "import/SdifReader.h"
#include "people/Clubs.h"
#include "text/TextCase.h"

#include <algorithm>

namespace wavelog::import {

std::vector<std::string> SdifClubPass::unknownCodes(const std::string& path, const std::string& lsc,
                                                    people::Clubs& clubs) {
    std::vector<std::string> codes;
    SdifReader reader(path);
    while (reader.readRecord()) {
        if (!reader.current().is("C1"))
            continue;
        const TeamCode team = SdifFields::clubFromTeamCode(reader.current());
        // Visiting teams of other districts are not offered for aliasing.
        if (!team.lsc.empty() && team.lsc != lsc)
            continue;
        const std::string code = text::trimBlanks(team.club);
        if (std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    }
    std::erase_if(codes, [&](const std::string& code) { return clubs.findKey(code) != 0; });
    return codes;
}

} // namespace wavelog::import
