#include "import/SdifClubPass.h"

#include "import/SdifFields.h"
#include "import/SdifLayout.h"
#include "import/SdifReader.h"
#include "people/Clubs.h"
#include "text/TextCase.h"

#include <algorithm>

namespace wavelog::import {

std::vector<people::ClubDetails>
SdifClubPass::unknownClubs(const std::string& path, const std::optional<std::string>& lsc, people::Clubs& clubs) {
    std::vector<people::ClubDetails> found;
    SdifReader reader(path);
    while (reader.readRecord()) {
        const SdifRecord& c1 = reader.current();
        if (!c1.is("C1"))
            continue;
        const TeamCode team = SdifFields::clubFromTeamCode(c1);
        // Visiting teams of other districts are not offered for aliasing.
        if (lsc && !team.lsc.empty() && team.lsc != *lsc)
            continue;
        const std::string code = text::trimBlanks(team.club);
        if (std::any_of(found.begin(), found.end(), [&](const auto& club) { return club.code == code; }))
            continue;
        const auto field = [&](const sdif::Field& f) { return text::trimBlanks(c1.text(f)); };
        people::ClubDetails club;
        club.code = code;
        club.name = field(sdif::C1::teamName);
        club.address1 = field(sdif::C1::address1);
        club.address2 = field(sdif::C1::address2);
        club.town = field(sdif::C1::city);
        club.state = field(sdif::C1::state);
        club.zip = field(sdif::C1::postalCode);
        found.push_back(std::move(club));
    }
    std::erase_if(found, [&](const people::ClubDetails& club) { return clubs.findKey(club.code) != 0; });
    return found;
}

std::vector<std::string> SdifClubPass::unknownCodes(const std::string& path, const std::string& lsc,
                                                    people::Clubs& clubs) {
    std::vector<std::string> codes;
    for (const auto& club : unknownClubs(path, lsc, clubs))
        codes.push_back(club.code);
    return codes;
}

} // namespace wavelog::import
