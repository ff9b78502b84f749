/*
 * Reads the C1 records of the file once and collects one club per trimmed code, with its name,
 * address and LSC. It then drops the clubs that the Clubs table already finds by code.
 */
#include "import/SdifClubPass.h"

#include "import/SdifFields.h"
#include "import/SdifLayout.h"
#include "import/SdifReader.h"
#include "people/Clubs.h"
#include "text/TextCase.h"

#include <algorithm>

namespace wavelog::import {

std::vector<FileClub> SdifClubPass::unknownFileClubs(const std::string& path, people::Clubs& clubs) {
    std::vector<FileClub> found;
    SdifReader reader(path);
    while (reader.readRecordOf("C1")) {
        const SdifRecord& c1 = reader.current();
        const TeamCode team = SdifFields::clubFromTeamCode(c1);
        const std::string code = text::trimBlanks(team.club);
        // Only the first C1 of a code is kept, so its details win over those of later records with
        // the same code.
        if (std::any_of(found.begin(), found.end(), [&](const auto& club) { return club.details.code == code; }))
            continue;
        const auto field = [&](const sdif::Field& f) { return text::trimBlanks(c1.text(f)); };
        FileClub club;
        club.details.code = code;
        club.details.name = field(sdif::C1::teamName);
        club.details.address1 = field(sdif::C1::address1);
        club.details.address2 = field(sdif::C1::address2);
        club.details.town = field(sdif::C1::city);
        club.details.state = field(sdif::C1::state);
        club.details.zip = field(sdif::C1::postalCode);
        club.lsc = text::trimBlanks(team.lsc);
        found.push_back(std::move(club));
    }
    // Known clubs are removed only after the walk. A known code still blocks its later duplicates,
    // and findKey runs once per distinct code rather than once per record.
    std::erase_if(found, [&](const FileClub& club) { return clubs.findKey(club.details.code) != 0; });
    return found;
}

} // namespace wavelog::import
