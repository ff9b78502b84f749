#include "reports/ComputeAges.h"

#include "db/Transaction.h"
#include "db/Value.h"
#include "db/dBase.h"

namespace wavelog::reports {

namespace {

// Rows whose swimmer and meet are stored and both carry their date: the age can be computed.
constexpr const char* computable =
    "EXISTS (SELECT 1 FROM Swimmers s, Meets m WHERE s.SwimmerKey = Events.SwimmerKey "
    "AND m.MeetKey = Events.MeetKey AND s.Birthday IS NOT NULL AND m.MeetDate IS NOT NULL)";

} // namespace

AgesComputed ComputeAges::run(db::dBase& db) {
    db::Transaction transaction(db);
    AgesComputed result;
    // calc_age is the connection's own function over AgeGroup::calcAge.
    result.computed = db.execute(std::string("UPDATE Events SET Age = (SELECT calc_age(s.Birthday, m.MeetDate) FROM "
                                             "Swimmers s, Meets m WHERE s.SwimmerKey = Events.SwimmerKey AND "
                                             "m.MeetKey = Events.MeetKey) WHERE ") +
                                 computable);
    // Relay swims, lead-offs and splits hold no age of their own (NULL): only swims are counted.
    const std::string kept = std::string("SELECT count(*) FROM Events WHERE Age IS NOT NULL AND NOT ") + computable;
    result.kept = static_cast<int>(db::asInt(db.scalar(kept)));
    result.keptWithoutAge = static_cast<int>(db::asInt(db.scalar(kept + " AND Age = 0")));
    transaction.commit();
    return result;
}

std::string agesReport(const AgesComputed& result) {
    std::string text = "Ages computed for " + std::to_string(result.computed) + " swims";
    if (result.kept > 0) {
        text += "; " + std::to_string(result.kept) + " swims kept the age the file gave (no birthday or meet date)";
        if (result.keptWithoutAge > 0)
            text += ", " + std::to_string(result.keptWithoutAge) + " of them none";
    }
    return text;
}

} // namespace wavelog::reports
