#include "settings/SettingsLocation.h"

#include "settings/ProgramFolder.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace wavelog::settings {
namespace {

using wavelog::test::readFile;
using wavelog::test::TempDir;
using wavelog::test::writeFile;

TEST(SettingsLocation, BesideTheProgramWhenItsFolderIsWritable) {
    TempDir program, user;
    EXPECT_EQ(settingsFileFor(program.path(), true, user / "wavelog"), program / "wavelog.ini");
    EXPECT_FALSE(std::filesystem::exists(user / "wavelog"));
}

TEST(SettingsLocation, ReadOnlyPortableCopyStartsTheUsersFileFromTheOneBesideIt) {
    TempDir program, user;
    writeFile(program / "wavelog.ini", "[Database]\r\nLSC=NE\r\n");
    const auto userFolder = user / "wavelog";

    const auto chosen = settingsFileFor(program.path(), false, userFolder);
    EXPECT_EQ(chosen, userFolder / "wavelog.ini");
    EXPECT_EQ(readFile(chosen), "[Database]\r\nLSC=NE\r\n");

    // Once the user has a file of their own, the shipped one no longer replaces it.
    writeFile(chosen, "[Database]\r\nLSC=KY\r\n");
    settingsFileFor(program.path(), false, userFolder);
    EXPECT_EQ(readFile(chosen), "[Database]\r\nLSC=KY\r\n");
}

TEST(SettingsLocation, ReadOnlyPortableCopyWithoutSettingsCopiesNothing) {
    TempDir program, user;
    const auto chosen = settingsFileFor(program.path(), false, user / "wavelog");
    EXPECT_EQ(chosen, user / "wavelog" / "wavelog.ini");
    EXPECT_FALSE(std::filesystem::exists(chosen));
}

TEST(SettingsLocation, UserFolderFollowsXdgConfigHomeThenHome) {
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const std::string savedXdg = oldXdg ? oldXdg : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/xdg-config", 1);
    EXPECT_EQ(userConfigFolder(), std::filesystem::path("/tmp/xdg-config/wavelog"));
    ::setenv("XDG_CONFIG_HOME", "relative/not/used", 1);
    ::setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    EXPECT_EQ(userConfigFolder(), std::filesystem::path(std::getenv("HOME")) / ".config" / "wavelog");
    if (oldXdg)
        ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

// A folder of programs is portable only with the marker beside them; the data and the guide then
// lie beside the programs, and otherwise in share/ of the installation, from bin/ and from the
// PDF helper's libexec/wavelog/ alike.
TEST(ProgramFiles, PortableBesideTheProgramsInstalledUnderShare) {
    TempDir root;
    const auto bin = root / "usr" / "bin";
    const auto libexec = root / "usr" / "libexec" / "wavelog";
    const auto share = root / "usr" / "share";
    for (const auto& folder : {bin, libexec, share / "wavelog", share / "doc" / "wavelog"})
        std::filesystem::create_directories(folder);

    EXPECT_FALSE(portableRun(bin));
    EXPECT_EQ(dataFolderFor(bin, false), share / "wavelog");
    EXPECT_EQ(dataFolderFor(libexec, false), share / "wavelog");
    EXPECT_EQ(documentationFolderFor(bin, false), share / "doc" / "wavelog");

    writeFile(bin / portableMarker, "");
    EXPECT_TRUE(portableRun(bin));
    EXPECT_EQ(dataFolderFor(bin, true), bin);
    EXPECT_EQ(documentationFolderFor(bin, true), bin / "doc");
}

// The build tree holds the marker, so the tests, like ./run.sh, keep their settings beside them.
TEST(ProgramFiles, TheBuildTreeIsAPortableRun) {
    EXPECT_TRUE(portableRun(programFolder()));
    EXPECT_EQ(dataFolder(), programFolder());
}

TEST(SettingsLocation, FolderWritableTellsAMissingFolderFromAWritableOne) {
    TempDir dir;
    EXPECT_TRUE(folderWritable(dir.path()));
    EXPECT_FALSE(folderWritable(dir / "missing"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())); // the scratch file is gone again
}

} // namespace
} // namespace wavelog::settings
