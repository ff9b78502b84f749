// Where the program's own files lie. A portable run (the build tree, or a copy of the programs
// carried to another machine) keeps everything beside its executables: wavelog.ini, lsclist.dat.
// An installed program (the package: /usr/bin) reads its data from share/wavelog beside bin and
// keeps settings per user (SettingsLocation).
#pragma once

#include <filesystem>

namespace wavelog::settings {

// The file whose presence beside the executables makes a run portable. The build writes it into
// its bin folder; the package never installs it.
inline constexpr const char* portableMarker = "wavelog.portable";

// The folder that holds the running executable; the current folder when that cannot be found
// (no /proc, as in some containers).
std::filesystem::path programFolder();

// True when the marker file lies in the folder.
bool portableRun(const std::filesystem::path& programFolder);

// The folder of the data files (lsclist.dat) for a program in the given folder: that folder itself
// in a portable run; otherwise share/wavelog of the installation, found from bin/ or from
// libexec/wavelog/ (the PDF helper), the first that exists, else the one from bin/.
std::filesystem::path dataFolderFor(const std::filesystem::path& programFolder, bool portable);

// The same for the running program.
std::filesystem::path dataFolder();

// Where the user guide and its pictures lie: doc/ beside the program in a portable run (the build
// copies them there), share/doc/wavelog of the installation otherwise.
std::filesystem::path documentationFolderFor(const std::filesystem::path& programFolder, bool portable);

} // namespace wavelog::settings
