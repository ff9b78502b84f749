/*
 * Reads every swimmer row once, then groups the rows in memory four times: by USS ID, by the ID
 * without its trailing letters, by last name and birthday, and by last and first name. Within each
 * group a rule is tried on every two rows. The Collector keeps one entry per pair of keys with its
 * highest-scoring reason, and drops pairs of different known sex or pairs listed in NotDuplicates.
 * find then queries each pair for a shared meet and for swim counts, puts the row to keep first,
 * and sorts by score.
 */
#include "people/DuplicateFinder.h"

#include "db/dBase.h"
#include "people/NicknamePairs.h"
#include "people/NotDuplicates.h"
#include "text/TextCase.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <unordered_map>

namespace wavelog::people {
namespace {

// A row as the rules compare it: names in capitals and trimmed.
struct Row {
    // shown keeps the trimmed texts for display; last, first and nick are their capitalised
    // copies, which every rule compares.
    DuplicateSwimmer shown;
    std::string last;
    std::string first;
    std::string nick;
};

std::vector<Row> readSwimmers(db::dBase& db) {
    std::vector<Row> rows;
    auto statement = db.prepare("SELECT s.SwimmerKey, s.Lastname, s.Firstname, s.Nickname, c.ClubCode, s.Birthday, "
                                "s.Sex, s.USSID, s.RegStatus FROM Swimmers s LEFT JOIN Clubs c ON c.ClubKey = "
                                "s.ClubKey ORDER BY s.SwimmerKey");
    while (statement.step()) {
        Row row;
        auto& s = row.shown;
        s.key = static_cast<db::Key>(statement.getInt(0));
        s.lastname = text::trimBlanks(statement.getText(1));
        s.firstname = text::trimBlanks(statement.getText(2));
        s.nickname = text::trimBlanks(statement.getText(3));
        s.clubCode = text::trimBlanks(statement.getText(4));
        s.birthday = text::trimBlanks(statement.getText(5));
        // Sex is capitalised so that differentSex treats "m" and "M" as one sex.
        s.sex = text::toUpper(text::trimBlanks(statement.getText(6)));
        s.ussId = text::trimBlanks(statement.getText(7));
        // A null RegStatus counts as 1, which is not the unmatched status that provisional() tests
        // for.
        s.regStatus = statement.isNull(8) ? 1 : static_cast<int>(statement.getInt(8));
        row.last = text::toUpper(s.lastname);
        row.first = text::toUpper(s.firstname);
        row.nick = text::toUpper(s.nickname);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Scores fall in the enum's order, strongest first. They serve both to keep the strongest reason
// of a pair and to sort the result; 0 is returned only for a value the switch does not list.
int scoreOf(DuplicateReason reason) {
    switch (reason) {
    case DuplicateReason::SameUssId:
        return 100;
    case DuplicateReason::UnmatchedAndRegistered:
        return 95;
    case DuplicateReason::SameNamesAndBirthday:
        return 90;
    case DuplicateReason::NicknamePair:
        return 80;
    case DuplicateReason::FirstNameBeginning:
        return 75;
    case DuplicateReason::UssIdWithoutLastLetters:
        return 70;
    case DuplicateReason::BirthdaySwapped:
        return 65;
    case DuplicateReason::BirthdayOneDigit:
        return 55;
    }
    return 0;
}

// The longer name must be strictly longer, so equal names never count as beginning each other:
// "ALEX" begins "ALEXANDER", but "AL" begins nothing.
bool beginsWith(const std::string& longer, const std::string& shorter) {
    // Three letters at least, as the import's own shortened-name look-up: "AL" begins too many names.
    return text::charCount(shorter) >= 3 && longer.size() > shorter.size() && longer.starts_with(shorter);
}

// The first-name rule for two rows of one last name and birthday; nothing when the names differ.
std::optional<DuplicateReason> firstNameReason(const Row& a, const Row& b) {
    // An empty first name matches nothing, so rows that share only a last name and birthday are
    // not paired here.
    if (a.first.empty() || b.first.empty())
        return std::nullopt;
    // Equal first names score 95 instead of 90 when exactly one of the two rows is provisional.
    if (a.first == b.first)
        return a.shown.provisional() != b.shown.provisional() ? DuplicateReason::UnmatchedAndRegistered
                                                              : DuplicateReason::SameNamesAndBirthday;
    // A row's own nickname also counts: first "ROBERT" with nick "BOB" pairs with first "BOB" even
    // when the nickname list lacks the pair.
    if (isNicknamePair(a.first, b.first) || (!a.nick.empty() && a.nick == b.first) ||
        (!b.nick.empty() && b.nick == a.first))
        return DuplicateReason::NicknamePair;
    if (beginsWith(a.first, b.first) || beginsWith(b.first, a.first))
        return DuplicateReason::FirstNameBeginning;
    return std::nullopt;
}

// Two birthdays (YYYY-MM-DD) that are one date typed wrong: day and month swapped, or one digit off.
std::optional<DuplicateReason> birthdayReason(const std::string& a, const std::string& b) {
    // Equal birthdays are no typo; rows with the same names and the same birthday are already
    // paired by the last-name-and-birthday pass.
    if (a.size() != 10 || b.size() != 10 || a == b)
        return std::nullopt;
    // Example: "2010-03-07" and "2010-07-03" share "2010-", a's month "03" equals b's day, and a's
    // day "07" equals b's month.
    if (a.compare(0, 5, b, 0, 5) == 0 && a.compare(5, 2, b, 8, 2) == 0 && a.compare(8, 2, b, 5, 2) == 0)
        return DuplicateReason::BirthdaySwapped;
    // Counts differing positions: "2010-03-07" against "2010-03-01" is one, and so is "2010-03-07"
    // against "2011-03-07".
    int differences = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        differences += a[i] != b[i];
    if (differences == 1)
        return DuplicateReason::BirthdayOneDigit;
    return std::nullopt;
}

// A USS ID without the letters at its end: the part two IDs of one swimmer share when one was cut.
std::string idStem(const std::string& id) {
    // Strips letters from the end only: "0412AB" gives "0412", and an ID of letters alone gives
    // "", which keeps it out of the stem groups.
    std::size_t end = id.size();
    while (end > 0 && std::isalpha(static_cast<unsigned char>(id[end - 1])))
        --end;
    return id.substr(0, end);
}

// The shorter ID must be a case-blind strict prefix of the longer one and must end in a letter.
// "0412AB" and "0412ABCD" pass; "0412" and "0412AB" do not; equal lengths never pass.
bool cutId(const std::string& a, const std::string& b) {
    const std::string& shorter = a.size() < b.size() ? a : b;
    const std::string& longer = a.size() < b.size() ? b : a;
    // The cut ID must keep some letters of its own, or every swimmer born that day would share it.
    return shorter.size() < longer.size() && idStem(shorter).size() < shorter.size() &&
           text::equalsNoCase(longer.substr(0, shorter.size()), shorter);
}

// A missing sex on either side never keeps two rows apart.
bool differentSex(const Row& a, const Row& b) {
    return !a.shown.sex.empty() && !b.shown.sex.empty() && a.shown.sex != b.shown.sex;
}

// Gathers the pairs of the rules, one reason per pair (the strongest).
class Collector {
public:
    // Holds a reference to the rows, so they must outlive the collector; its Found entries are
    // indexes into them.
    Collector(const std::vector<Row>& rows, std::set<std::pair<db::Key, db::Key>> notDuplicates)
        : m_rows(rows), m_notDuplicates(std::move(notDuplicates)) {}

    void add(std::size_t a, std::size_t b, DuplicateReason reason) {
        if (differentSex(m_rows[a], m_rows[b]))
            return;
        // Ordering the keys makes (a, b) and (b, a) one pair; NotDuplicates is looked up with the
        // lower key first.
        const db::Key low = std::min(m_rows[a].shown.key, m_rows[b].shown.key);
        const db::Key high = std::max(m_rows[a].shown.key, m_rows[b].shown.key);
        if (m_notDuplicates.contains({low, high}))
            return;
        // Packs the pair into one number, the low key in the upper 32 bits: keys 5 and 9 give 5 <<
        // 32 | 9.
        const auto id =
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(low)) << 32) | static_cast<std::uint32_t>(high);
        // The first reason found fixes the row indexes; a later, higher-scored reason replaces
        // only the reason.
        auto [found, added] = m_found.try_emplace(id, Found{a, b, reason});
        if (!added && scoreOf(reason) > scoreOf(found->second.reason))
            found->second.reason = reason;
    }

    // Calls `rule` on every two rows that share a key.
    template <typename KeyOf, typename Rule> void withinGroups(KeyOf keyOf, Rule rule) {
        // A row with an empty key joins no group. Each group compares its i < j pairs once, so the
        // work grows with group sizes, not with the whole table.
        std::unordered_map<std::string, std::vector<std::size_t>> groups;
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            if (auto key = keyOf(m_rows[i]); !key.empty())
                groups[std::move(key)].push_back(i);
        for (const auto& [key, members] : groups)
            for (std::size_t i = 0; i < members.size(); ++i)
                for (std::size_t j = i + 1; j < members.size(); ++j)
                    if (const auto reason = rule(m_rows[members[i]], m_rows[members[j]]))
                        add(members[i], members[j], *reason);
    }

    // a and b are indexes into the rows vector, in the order the pair was first found, not yet
    // keep and other.
    struct Found {
        std::size_t a;
        std::size_t b;
        DuplicateReason reason;
    };
    const std::unordered_map<std::uint64_t, Found>& found() const { return m_found; }

private:
    const std::vector<Row>& m_rows;
    std::set<std::pair<db::Key, db::Key>> m_notDuplicates;
    std::unordered_map<std::uint64_t, Found> m_found;
};

// Which of the two rows to keep: a registered one over an unmatched, one with a USS ID, one with a
// birthday, the one with more swims, the older row.
bool keepFirst(const DuplicateSwimmer& a, const DuplicateSwimmer& b) {
    if (a.provisional() != b.provisional())
        return !a.provisional();
    if (a.ussId.empty() != b.ussId.empty())
        return !a.ussId.empty();
    if (a.birthday.empty() != b.birthday.empty())
        return !a.birthday.empty();
    if (a.swims != b.swims)
        return a.swims > b.swims;
    return a.key < b.key;
}

// The unary + stops SQLite from using an index on SplitEventKey, so the swimmer's own index is
// used; only rows with SplitEventKey 0 count as swims.
long swimCount(db::dBase& db, db::Key key) {
    return static_cast<long>(
        db::asInt(db.scalar("SELECT count(*) FROM Events WHERE SwimmerKey = ?1 AND +SplitEventKey = 0", key)));
}

// Both sides by their swimmer (the unary + keeps the planner off the meet index, which would walk
// every swim of a meet).
bool swamInOneMeet(db::dBase& db, db::Key a, db::Key b) {
    // EXISTS stops at the first shared meet and yields 0 or 1.
    return db::asInt(db.scalar("SELECT EXISTS (SELECT 1 FROM Events x, Events y WHERE x.SwimmerKey = ?1 AND "
                               "y.SwimmerKey = ?2 AND +x.MeetKey = +y.MeetKey)",
                               a, b)) != 0;
}

} // namespace

std::vector<DuplicatePair> DuplicateFinder::find(bool withSameMeet) {
    // Must stay alive until the loop below is done, since the collector's indexes point into it.
    const std::vector<Row> rows = readSwimmers(m_db);
    Collector collector(rows, NotDuplicates::all(m_db));
    // Every two rows with the same capitalised ID are paired, with no further check.
    collector.withinGroups([](const Row& r) { return text::toUpper(r.shown.ussId); },
                           [](const Row&, const Row&) { return std::optional(DuplicateReason::SameUssId); });
    // Stem groups only gather candidates; cutId decides. Equal IDs fail it and were paired by the
    // first pass.
    collector.withinGroups([](const Row& r) { return text::toUpper(idStem(r.shown.ussId)); },
                           [](const Row& a, const Row& b) -> std::optional<DuplicateReason> {
                               if (cutId(a.shown.ussId, b.shown.ussId))
                                   return DuplicateReason::UssIdWithoutLastLetters;
                               return std::nullopt;
                           });
    // The newline separates the parts of the key, and rows missing a last name or a birthday are
    // left out.
    collector.withinGroups(
        [](const Row& r) { return r.last.empty() || r.shown.birthday.empty() ? "" : r.last + '\n' + r.shown.birthday; },
        firstNameReason);
    // Same last and first name; the rule looks only for a mistyped birthday.
    collector.withinGroups(
        [](const Row& r) { return r.last.empty() || r.first.empty() ? "" : r.last + '\n' + r.first; },
        [](const Row& a, const Row& b) { return birthdayReason(a.shown.birthday, b.shown.birthday); });

    std::vector<DuplicatePair> pairs;
    // Hash-map order is arbitrary, which is why the result is sorted below.
    for (const auto& [id, found] : collector.found()) {
        DuplicatePair pair{rows[found.a].shown, rows[found.b].shown, found.reason, scoreOf(found.reason), false};
        // The meet test comes first, so pairs that are left out skip the two count queries.
        pair.sameMeet = swamInOneMeet(m_db, pair.keep.key, pair.other.key);
        if (pair.sameMeet && !withSameMeet)
            continue;
        pair.keep.swims = swimCount(m_db, pair.keep.key);
        pair.other.swims = swimCount(m_db, pair.other.key);
        // Swim counts are filled in first because keepFirst compares them.
        if (!keepFirst(pair.keep, pair.other))
            std::swap(pair.keep, pair.other);
        pairs.push_back(std::move(pair));
    }
    // Ties are ordered by (lower key, higher key), so equal scores come out in the same order on
    // every run.
    std::sort(pairs.begin(), pairs.end(), [](const DuplicatePair& a, const DuplicatePair& b) {
        if (a.score != b.score)
            return a.score > b.score;
        return std::pair(std::min(a.keep.key, a.other.key), std::max(a.keep.key, a.other.key)) <
               std::pair(std::min(b.keep.key, b.other.key), std::max(b.keep.key, b.other.key));
    });
    return pairs;
}

} // namespace wavelog::people
