// The district the report benchmarks run on: 100,000 swimmers, 2,000,000 swims in 1,200 meets of
// 14 years, generated once into the temporary folder and reused by later runs, and a yards meet of
// 100 events to report on.
#pragma once

#include "db/dBase.h"

#include <filesystem>

namespace wavelog::bench {

// The folder the district and the benchmarks' output files live in.
std::filesystem::path benchFolder();

// The meet file of 100 events (written anew on each call).
std::filesystem::path meetFile();

// The district, generated on first use when no complete one is there yet.
db::dBase& district();

} // namespace wavelog::bench
