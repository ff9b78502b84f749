// Where wavelog.ini is read and written: in the user's configuration folder for an installed
// program, so that each user keeps their own; beside the program only in a portable run (the build
// tree, or a copy of the programs with the marker file of ProgramFolder.h beside them).
#pragma once

#include <filesystem>

namespace wavelog::settings {

// The settings file of the running program: wavelog.ini in userConfigFolder() when the program is
// installed (a settings file beside it is never read); in a portable run, as settingsFileFor()
// says for the program's folder, whether that folder can be written now, and userConfigFolder().
std::filesystem::path settingsFile();

// For a portable run: wavelog.ini in the program's folder when that folder is writable. Otherwise
// wavelog.ini in the user's configuration folder; when that file does not exist yet and one lies
// beside the program, the one beside the program is copied there first, so a portable copy on a
// read-only medium starts from the settings it was carried with. A copy that fails leaves the user's file missing (its
// defaults then apply) rather than stopping the program.
std::filesystem::path settingsFileFor(const std::filesystem::path& programFolder, bool programFolderWritable,
                                      const std::filesystem::path& userConfigFolder);

// $XDG_CONFIG_HOME/wavelog when that variable holds an absolute path, else $HOME/.config/wavelog.
std::filesystem::path userConfigFolder();

// True when a file can be created in the folder (tried with a scratch file that is removed again).
bool folderWritable(const std::filesystem::path& folder);

} // namespace wavelog::settings
