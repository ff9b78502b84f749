// Where wavelog.ini is read and written: beside the program, or in the user's configuration folder
// when the program lies in a folder the user cannot write (an installed program).
#pragma once

#include <filesystem>

namespace wavelog::settings {

// The settings file of the running program, found as settingsFileFor() says, for the program's
// folder, whether that folder can be written now, and userConfigFolder().
std::filesystem::path settingsFile();

// wavelog.ini in the program's folder when that folder is writable. Otherwise wavelog.ini in the
// user's configuration folder; when that file does not exist yet and one lies beside the program,
// the one beside the program is copied there first, so an installed program starts from the
// settings it was shipped with. A copy that fails leaves the user's file missing (its defaults then
// apply) rather than stopping the program.
std::filesystem::path settingsFileFor(const std::filesystem::path& programFolder, bool programFolderWritable,
                                      const std::filesystem::path& userConfigFolder);

// $XDG_CONFIG_HOME/wavelog when that variable holds an absolute path, else $HOME/.config/wavelog.
std::filesystem::path userConfigFolder();

// True when a file can be created in the folder (tried with a scratch file that is removed again).
bool folderWritable(const std::filesystem::path& folder);

} // namespace wavelog::settings
