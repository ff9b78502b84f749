// The sizes of the benchmarks' data. A run with WAVELOG_BENCH_SMOKE set (the ctest label
// bench-smoke) cuts every size to a hundredth: it checks that each benchmark runs to its end on a
// fresh build, not how fast it is.
#pragma once

#include <algorithm>
#include <cstdlib>

namespace wavelog::bench {

inline bool smokeRun() {
    static const bool smoke = [] {
        const char* value = std::getenv("WAVELOG_BENCH_SMOKE");
        return value && *value && *value != '0';
    }();
    return smoke;
}

// full, or a hundredth of it (at least smallest) in a smoke run.
inline int scaled(int full, int smallest = 1) {
    return smokeRun() ? std::max(smallest, full / 100) : full;
}

} // namespace wavelog::bench
