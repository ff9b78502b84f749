/*
 * Turns the rows of Swimmers::fuzzyLastNames into FoundSwimmer values in query order, keeping each
 * swimmer's key, names and club code.
 */
#include "people/SwimmerSearch.h"

#include "people/Swimmers.h"

namespace wavelog::people {

std::vector<FoundSwimmer> SwimmerSearch::byLastName(db::dBase& db, std::string_view beginning) {
    auto rows = Swimmers(db).fuzzyLastNames(beginning);
    std::vector<FoundSwimmer> found;
    found.reserve(rows.count());
    for (; !rows.eof(); rows.moveNext())
        found.push_back({static_cast<db::Key>(rows.integer("SwimmerKey")), rows.text("Lastname"),
                         rows.text("Firstname"), rows.text("ClubCode")});
    return found;
}

} // namespace wavelog::people
