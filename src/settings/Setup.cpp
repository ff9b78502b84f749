/*
 * Maps each setting to one section and key of the IniFile and passes the defaults through to its
 * read, so nothing is cached between calls. databaseFile() builds the database's path from the
 * stored folder and root name and the fixed extension.
 */
#include "settings/Setup.h"

#include "settings/SettingsLocation.h"

#include <utility>

namespace wavelog::settings {

namespace {

constexpr std::string_view databaseSection = "Database";
constexpr std::string_view yearSection = "Year";

} // namespace

Setup::Setup(std::filesystem::path iniFile) : m_ini(std::move(iniFile)) {}

Setup Setup::forProgram() {
    return Setup(settingsFile());
}

std::string Setup::getPath() const {
    // An empty default: a key that is missing means the current folder.
    return m_ini.read(databaseSection, "Path", "");
}

bool Setup::setPath(std::string_view folder) const {
    return m_ini.write(databaseSection, "Path", folder);
}

std::string Setup::getFileName() const {
    // A missing key gives "Swimdata", so a fresh settings file still names a database.
    return m_ini.read(databaseSection, "Filename", defaultFilename);
}

bool Setup::setFilename(std::string_view rootName) const {
    return m_ini.write(databaseSection, "Filename", rootName);
}

std::string Setup::getLSC() const {
    return m_ini.read(databaseSection, "LSC", defaultLsc);
}

bool Setup::setLSC(std::string_view code) const {
    return m_ini.write(databaseSection, "LSC", code);
}

std::string Setup::getDataPath() const {
    return m_ini.read(databaseSection, "Datapath", "");
}

bool Setup::putDataPath(std::string_view folder) const {
    return m_ini.write(databaseSection, "Datapath", folder);
}

std::string Setup::getFormatYear() const {
    return m_ini.read(yearSection, "Format", defaultFormatYear);
}

bool Setup::setFmtyear(std::string_view year) const {
    return m_ini.write(yearSection, "Format", year);
}

std::string Setup::getAthleteFilename() const {
    // The match is exact: " 2000" gives an empty name. A missing key reads as the default "2000"
    // and gives "athlete3".
    const auto year = getFormatYear();
    if (year == "1999")
        return "Athlete2";
    if (year == "2000")
        return "athlete3";
    return {};
}

std::string Setup::getProfile(std::string_view section, std::string_view key, std::string_view defaultValue) const {
    return m_ini.read(section, key, defaultValue);
}

bool Setup::putProfile(std::string_view section, std::string_view key, std::string_view value) const {
    return m_ini.write(section, key, value);
}

std::filesystem::path Setup::databaseFile() const {
    return databaseFile(getPath(), getFileName());
}

// ("C:\\Meets", "Swim") gives "C:\\Meets\\Swim.mdb", ("/data", "Swim") gives "/data/Swim.mdb",
// ("", "Swim") gives "Swim.mdb", and the mixed "C:\\a/b" gets '/'.
std::filesystem::path Setup::databaseFile(std::string_view folder, std::string_view rootName) {
    std::string name(folder);
    if (!name.empty() && name.back() != '/' && name.back() != '\\') {
        const bool windowsFolder = name.find('\\') != std::string::npos && name.find('/') == std::string::npos;
        name += windowsFolder ? '\\' : '/';
    }
    name += rootName;
    name += databaseExtension;
    return std::filesystem::path(name);
}

std::string Setup::stripend(std::string_view text) {
    // When there is no NUL, find() returns npos and substr() keeps the whole text: "KV\0\0" gives
    // "KV".
    return std::string(text.substr(0, text.find('\0')));
}

} // namespace wavelog::settings
