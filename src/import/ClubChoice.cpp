/*
 * Settles one import's unknown codes: stored answers first, then the user for the rest, then new
 * clubs are written and this run's Select answers remembered.
 */
#include "import/ClubChoice.h"

#include "import/ClubAliasSession.h"
#include "import/ImportInteraction.h"
#include "import/ImportSummary.h"
#include "people/ClubAliases.h"
#include "people/Clubs.h"

namespace wavelog::import {

AliasTable ClubChoice::run(db::dBase& db, people::Clubs& clubs, ImportInteraction& interaction,
                           ClubAliasSession& session, ImportSummary& summary) {
    people::ClubAliases stored(db);
    // A copy, because setRemembered erases codes from the session's list while this loop runs.
    const std::vector<std::string> unknown = session.unknownCodes();
    for (const auto& code : unknown)
        if (const std::string club = stored.clubFor(code); !club.empty())
            session.setRemembered(code, club);
    if (!session.unknownCodes().empty())
        interaction.chooseClubAliases(session);
    // Ends the choice even when no dialog ran or it closed early; codes still listed get no alias
    // and read as "none".
    session.begin(false);
    summary.clubsAdded += session.addChosenClubs(clubs);
    for (const auto& [code, known] : session.selections())
        if (const db::Key key = clubs.findKey(known); key != 0)
            stored.remember(code, key);
    // Named in the summary, so that the user sees whose swimmers were left out and why.
    for (const auto& code : unknown) {
        if (session.aliases().lookup(code) != AliasTable::none)
            continue;
        const std::string lsc = session.otherDistrict(code);
        summary.clubsPassedOver.push_back(session.shownCode(code) + (lsc.empty() ? "" : " (LSC " + lsc + ")"));
        summary.otherDistrictClubs += lsc.empty() ? 0 : 1;
    }
    return session.aliases();
}

} // namespace wavelog::import
