#include "import/SplitTable.h"

#include "db/Codes.h"

namespace wavelog::import {

namespace {

struct Row {
    int distance;
    int n;
    std::vector<std::pair<int, int>> splits; // position -> split distance
};

// Swims other than the IMs.
const std::vector<Row>& strokeRows() {
    static const std::vector<Row> rows = {
        {100, 2, {{1, 50}}},
        {100, 4, {{2, 50}}},
        {200, 4, {{2, 100}}},
        {200, 8, {{4, 100}}},
        {400, 4, {{1, 100}, {2, 200}}},
        {400, 8, {{2, 100}, {4, 200}}},
        {400, 16, {{4, 100}, {8, 200}}},
        {500, 10, {{4, 200}}},
        {500, 20, {{8, 200}}},
        {800, 8, {{2, 200}, {4, 400}}},
        {800, 16, {{4, 200}, {8, 400}}},
        {1000, 20, {{4, 200}, {10, 500}}},
        {1000, 40, {{8, 200}, {20, 500}}},
        {1500, 15, {{2, 200}, {8, 800}}},
        {1500, 30, {{4, 200}, {16, 800}}},
        {1650, 33, {{10, 500}, {20, 1000}}},
        {1650, 66, {{20, 500}, {40, 1000}}},
    };
    return rows;
}

} // namespace

std::vector<SplitToStore> SplitTable::splitsFor(int distance, db::Key strokeKey, int n) {
    if (strokeKey == db::StrokeKey::IM) {
        // Of the IMs only the 400 keeps a split: the 100 of butterfly.
        if (distance != 400)
            return {};
        switch (n) {
        case 4:
            return {{1, 100, db::StrokeKey::Fly}};
        case 8:
            return {{2, 100, db::StrokeKey::Fly}};
        case 16:
            return {{4, 100, db::StrokeKey::Fly}};
        default:
            return {};
        }
    }
    for (const Row& row : strokeRows()) {
        if (row.distance != distance || row.n != n)
            continue;
        std::vector<SplitToStore> splits;
        for (const auto& [position, splitDistance] : row.splits)
            splits.push_back({position, splitDistance, strokeKey});
        return splits;
    }
    return {};
}

std::optional<LeadOff> SplitTable::leadOffFor(int relayDistance, int n) {
    switch (relayDistance) {
    case 200:
        // 1 or 2: the leg's own 50 in one or two splits. 4 or 8: the count of the whole relay,
        // which real files put on every leg; the first leg holds the first quarter of it.
        if (n == 1 || n == 4)
            return LeadOff{1, 50};
        if (n == 2 || n == 8)
            return LeadOff{2, 50};
        return std::nullopt;
    case 400:
        if (n == 2 || n == 8)
            return LeadOff{2, 100};
        if (n == 4 || n == 16)
            return LeadOff{4, 100};
        return std::nullopt;
    case 800:
        if (n == 4 || n == 16)
            return LeadOff{4, 200};
        if (n == 8 || n == 32)
            return LeadOff{8, 200};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace wavelog::import
