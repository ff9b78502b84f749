// Where the program's own files (wavelog.ini, lsclist.dat) lie: the folder of its executable.
#pragma once

#include <filesystem>

namespace wavelog::settings {

// The folder that holds the running executable; the current folder when that cannot be found
// (no /proc, as in some containers).
std::filesystem::path programFolder();

} // namespace wavelog::settings
