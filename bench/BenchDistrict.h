// The district the report benchmarks run on: 100,000 swimmers, 2,000,000 swims in 1,200 meets of
// 14 years, with relays and a small cohort of older swimmers, generated once into the benchmarks'
// folder and reused by later runs; and a yards meet of 100 events to report on. The district comes
// as a user's file has it, without planner statistics, and as a copy with them (ANALYZE run).
#pragma once

#include "db/dBase.h"

#include <filesystem>
#include <string>

namespace wavelog::bench {

// The folder the district and the benchmarks' output files live in: WAVELOG_BENCH_DIR when set
// (a place to keep the generated district between builds), else one in the temporary folder.
std::filesystem::path benchFolder();

// The meet file of 100 events dated date (yyyymmdd; written anew on each call).
std::filesystem::path meetFile(const std::string& date = "20130701");

enum class Statistics { None, Analysed };

// The district, generated on first use when no complete one is there yet; without planner
// statistics unless asked for them.
db::dBase& district(Statistics statistics = Statistics::None);

} // namespace wavelog::bench
