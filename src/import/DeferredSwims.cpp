/*
 * Parks unmatched D0 swims in a temporary table keyed by entry id, keeping the newest in memory so
 * last() can still attach splits. add moves the previous swim to the table, take reads and deletes
 * one entry's rows and appends the in-memory swim when it matches, and clear or the destructor
 * drops the table.
 */
#include "import/DeferredSwims.h"

#include "db/dBase.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

namespace wavelog::import {

namespace {

// The table name is fixed, so creating it first drops any table of that name left on the
// connection, and clear drops it again.
constexpr const char* kDrop = "DROP TABLE IF EXISTS temp.tmpDeferredSwims";

// The entry ids as the table keeps them: an id beyond the integers (the "no entry" mark) wraps to a
// negative number and back unchanged.
std::int64_t entryColumn(std::size_t entry) {
    return static_cast<std::int64_t>(entry);
}

// The split times as text, each in the shortest form that reads back as the same double.
std::string timesText(const SplitList& splits) {
    std::string text;
    char buffer[32];
    // Writes at most kCapacity times even when count() is larger; times 31.5 and 62.25 become
    // "31.5 62.25".
    for (int position = 1; position <= std::min(splits.count(), SplitList::kCapacity); ++position) {
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, splits.at(position)).ptr;
        if (!text.empty())
            text += ' ';
        text.append(buffer, end);
    }
    return text;
}

std::vector<double> timesOf(const std::string& text) {
    std::vector<double> times;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    // Reads back timesText's space-separated form; an empty text yields no times.
    while (at < end) {
        double time = 0;
        at = std::from_chars(at, end, time).ptr;
        times.push_back(time);
        if (at < end)
            ++at; // the blank between two times
    }
    return times;
}

} // namespace

DeferredSwims::DeferredSwims(db::dBase& db) : m_db(db) {}

DeferredSwims::~DeferredSwims() {
    try {
        if (m_tableMade)
            m_db.execute(kDrop);
    } catch (...) { // NOLINT(bugprone-empty-catch): the table goes with the connection anyway
    }
}

void DeferredSwims::add(const SdifRecord& d0, std::size_t entry, db::Key clubKey) {
    // Only the newest swim stays in memory; its predecessor can no longer receive splits, so it
    // goes to the table now.
    if (m_last)
        store(*m_last);
    m_last = Swim{d0, entry, clubKey};
}

void DeferredSwims::store(const Swim& swim) {
    if (!m_tableMade) {
        // Made on the first stored swim, so an import that defers one swim or none never touches
        // the database.
        m_db.execute(kDrop);
        m_db.execute("CREATE TEMP TABLE tmpDeferredSwims (Seq INTEGER PRIMARY KEY, Entry INTEGER NOT NULL, "
                     "ClubKey INTEGER NOT NULL, Line INTEGER NOT NULL, Record TEXT NOT NULL, SplitCount INTEGER, "
                     "Splits TEXT)");
        // Serves take's lookup by entry in insertion order.
        m_db.execute("CREATE INDEX temp.tmpDeferredSwims_Entry ON tmpDeferredSwims (Entry, Seq)");
        m_tableMade = true;
    }
    const std::string_view bytes = swim.d0.raw({1, sdif::kRecordLength});
    // SplitCount stays NULL for a swim without a split list, so take can tell it apart from a list
    // of zero splits.
    m_db.execute("INSERT INTO temp.tmpDeferredSwims (Entry, ClubKey, Line, Record, SplitCount, Splits) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                 entryColumn(swim.entry), swim.clubKey, static_cast<std::int64_t>(swim.d0.lineNumber()),
                 std::string(bytes), swim.splits ? db::toValue(swim.splits->count()) : db::Value{},
                 swim.splits ? db::toValue(timesText(*swim.splits)) : db::Value{});
}

std::vector<DeferredSwims::Swim> DeferredSwims::take(std::size_t entry) {
    std::vector<Swim> swims;
    if (m_tableMade) {
        // Seq grows with each insert, so ORDER BY Seq returns the swims in the order they were
        // added.
        db::RecordSet rows = m_db.openRecord("SELECT Seq, ClubKey, Line, Record, SplitCount, Splits "
                                             "FROM temp.tmpDeferredSwims WHERE Entry = ?1 ORDER BY Seq",
                                             entryColumn(entry));
        for (; !rows.eof(); rows.moveNext()) {
            Swim swim{SdifRecord(rows.text("Record"), rows.integer("Line")), entry,
                      static_cast<db::Key>(rows.integer("ClubKey"))};
            if (!rows.isNull("SplitCount"))
                swim.splits = SplitList::of(static_cast<int>(rows.integer("SplitCount")), timesOf(rows.text("Splits")));
            swims.push_back(std::move(swim));
        }
        // Deleting the entry's rows hands each swim over once; a second take for the entry finds
        // nothing in the table.
        m_db.execute("DELETE FROM temp.tmpDeferredSwims WHERE Entry = ?1", entryColumn(entry));
    }
    // The one still in memory was added after every row of the table.
    if (m_last && m_last->entry == entry) {
        swims.push_back(std::move(*m_last));
        m_last.reset();
    }
    return swims;
}

void DeferredSwims::clear() {
    m_last.reset();
    if (m_tableMade)
        m_db.execute(kDrop);
    m_tableMade = false;
}

} // namespace wavelog::import
