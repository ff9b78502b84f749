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
    const std::vector<std::string> unknown = session.unknownCodes();
    for (const auto& code : unknown)
        if (const std::string club = stored.clubFor(code); !club.empty())
            session.setRemembered(code, club);
    if (!session.unknownCodes().empty())
        interaction.chooseClubAliases(session);
    session.begin(false);
    summary.clubsAdded += session.addChosenClubs(clubs);
    for (const auto& [code, known] : session.selections())
        if (const db::Key key = clubs.findKey(known); key != 0)
            stored.remember(code, key);
    return session.aliases();
}

} // namespace wavelog::import
