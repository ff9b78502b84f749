// The program's settings in wavelog.ini beside the executable: where the results database lies,
// the LSC's code and the format year of the USS registration files.
#pragma once

#include "settings/IniFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace wavelog::settings {

// Holds no settings of its own: every call reads or writes one key of the file, so several
// instances over the same file always agree. Values are the file's bytes (Windows-1252), unchanged.
// Writes return false when the file cannot be written (a read-only folder); the file is then
// unchanged, and callers may ignore it, since a later read simply gives the old value or the default.
class Setup {
public:
    static constexpr std::string_view defaultFilename = "Swimdata";
    static constexpr std::string_view defaultLsc = "KV";
    static constexpr std::string_view defaultFormatYear = "2000";
    static constexpr std::string_view databaseExtension = ".mdb";

    // Settings kept in the given ini file; it need not exist yet.
    explicit Setup(std::filesystem::path iniFile);

    // The settings of the running program: wavelog.ini beside it, or in the user's configuration
    // folder when the program's folder cannot be written (settingsFile()).
    static Setup forProgram();

    const std::filesystem::path& iniFile() const { return m_ini.path(); }

    // Database/Path: the folder of the results database, empty for the current folder.
    std::string getPath() const;
    bool setPath(std::string_view folder) const;

    // Database/Filename: the database's root name without extension, default "Swimdata".
    std::string getFileName() const;
    bool setFilename(std::string_view rootName) const;

    // Database/LSC: the two-letter code of the LSC, default "KV".
    std::string getLSC() const;
    bool setLSC(std::string_view code) const;

    // Database/Datapath: the folder in which the last meet import began, default empty.
    std::string getDataPath() const;
    bool putDataPath(std::string_view folder) const;

    // Year/Format: the registration files' format year, "1999" or "2000" (the default).
    std::string getFormatYear() const;
    bool setFmtyear(std::string_view year) const;

    // The swimmers table of a registration folder for the stored format year: "Athlete2" for
    // "1999", "athlete3" for "2000", empty for any other year.
    std::string getAthleteFilename() const;

    // Any key of the settings file (the printer and label sections use these).
    std::string getProfile(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    bool putProfile(std::string_view section, std::string_view key, std::string_view value) const;

    // The results database the settings name: Path + Filename + ".mdb".
    std::filesystem::path databaseFile() const;

    // Path + rootName + ".mdb". An empty folder means the current folder. A folder that ends in
    // neither '/' nor '\' gets one: '\' when it is written with backslashes only (a Windows
    // folder carried over in an old settings file), '/' otherwise.
    static std::filesystem::path databaseFile(std::string_view folder, std::string_view rootName);

    // The text up to its first NUL character; the whole text when it holds none.
    static std::string stripend(std::string_view text);

private:
    IniFile m_ini;
};

} // namespace wavelog::settings
