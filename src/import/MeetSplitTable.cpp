/*
 * Looks up which split times of a meet-file swim to store, and which split of a relay is its
 * lead-off. A row matches on distance, split count and whether the stroke is IM. splitsFor returns
 * the first matching row's (position, distance) pairs, and leadOffFor scans its own relay table.
 * Each returns nothing when no row matches.
 */
#include "import/MeetSplitTable.h"

#include "db/Codes.h"

#include <utility>

namespace wavelog::import {
namespace {

// One row of the table: distance, IM or not (or either), split count, and (position, distance) pairs.
enum class Im { Any, Yes, No };
// A row of the split table; im restricts it to IM swims, to non-IM swims, or to either.
struct Row {
    int distance;
    Im im;
    int n;
    std::vector<std::pair<int, int>> splits;
};

// Built once on first use.
const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {100, Im::Any, 2, {{1, 50}}},
        {100, Im::Any, 4, {{2, 50}}},
        {200, Im::Yes, 4, {{1, 50}}},
        {200, Im::Yes, 8, {{2, 50}}},
        {200, Im::No, 4, {{2, 100}}},
        {200, Im::No, 8, {{2, 50}, {4, 100}}},
        {400, Im::Yes, 4, {{1, 100}}},
        {400, Im::Yes, 8, {{2, 100}}},
        {400, Im::Yes, 16, {{4, 100}}},
        {400, Im::No, 4, {{1, 100}, {2, 200}}},
        {400, Im::No, 8, {{2, 100}, {4, 200}}},
        {400, Im::No, 16, {{4, 100}, {8, 200}}},
        {500, Im::Any, 10, {{4, 200}}},
        {500, Im::Any, 20, {{8, 200}}},
        {800, Im::Any, 8, {{2, 200}, {4, 400}}},
        {800, Im::Any, 16, {{4, 200}, {8, 400}}},
        {1000, Im::Any, 20, {{4, 200}, {10, 500}}},
        {1000, Im::Any, 40, {{8, 200}, {20, 500}}},
        {1500, Im::Any, 15, {{2, 200}, {8, 800}}},
        {1500, Im::Any, 30, {{4, 200}, {16, 800}}},
        {1650, Im::Any, 33, {{10, 500}, {20, 1000}}},
        {1650, Im::Any, 66, {{20, 500}, {40, 1000}}},
    };
    return table;
}

} // namespace

std::vector<SplitToStore> MeetSplitTable::splitsFor(int distance, db::Key strokeKey, int n) {
    const bool im = strokeKey == db::StrokeKey::IM;
    for (const Row& row : rows()) {
        // IM rows skip other strokes and No rows skip IM, while Any rows take both. For example, a
        // 200 free with 8 splits matches only {200, No, 8} and yields (2, 50) and (4, 100).
        if (row.distance != distance || row.n != n || (row.im == Im::Yes && !im) || (row.im == Im::No && im))
            continue;
        // The first split of a 200 or 400 IM is its butterfly leg.
        const db::Key splitStroke = row.im == Im::Yes ? db::StrokeKey::Fly : strokeKey;
        std::vector<SplitToStore> result;
        for (const auto& [position, splitDistance] : row.splits)
            result.push_back({position, splitDistance, splitStroke});
        return result;
    }
    return {};
}

std::optional<LeadOff> MeetSplitTable::leadOffFor(int relayDistance, int n) {
    static const struct {
        int distance, n, position, legDistance;
    } table[] = {
        {200, 4, 1, 50},   {200, 8, 2, 50},  {400, 4, 1, 100},  {400, 8, 2, 100},
        {400, 16, 4, 100}, {800, 8, 2, 200}, {800, 16, 4, 200}, {800, 32, 8, 200},
    };
    // A 400 relay with 16 splits gives position 4 over 100; a count the table does not list falls
    // through to nullopt.
    for (const auto& row : table)
        if (row.distance == relayDistance && row.n == n)
            return LeadOff{row.position, row.legDistance};
    return std::nullopt;
}

} // namespace wavelog::import
