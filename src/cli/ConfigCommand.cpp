// wavelog-cli config: shows the settings both programs start with (the settings file, the default
// database, the district's code, the registration format year) and sets them, so that no one has
// to edit wavelog.ini by hand.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "settings/LscList.h"
#include "settings/Setup.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

namespace wavelog::cli {
namespace {

namespace fs = std::filesystem;

struct ConfigOptions {
    std::string database;
    std::string lsc;
    std::string formatYear;
};

void show(const settings::Setup& setup) {
    const fs::path database = setup.databaseFile();
    std::error_code ec;
    std::cout << "Settings file: " << setup.iniFile().string() << "\n"
              << "Database:      " << database.string()
              << (fs::is_regular_file(database, ec) ? "" : "  (no such file yet)") << "\n"
              << "LSC:           " << setup.getLSC() << "\n"
              << "Format year:   " << setup.getFormatYear() << "\n";
}

// The database is named by its folder (absolute, so that it is found from any working folder)
// and its root name; the ".mdb" the settings add is taken off a name that has it.
void setDatabase(const settings::Setup& setup, const std::string& given) {
    std::error_code ec;
    if (fs::is_directory(given, ec))
        throw CliError(given + " is a folder; give the database file (for example " +
                       (fs::path(given) / "Swimdata.mdb").string() + ")");
    fs::path file = fs::absolute(given, ec);
    if (file.extension() != settings::Setup::databaseExtension)
        file += settings::Setup::databaseExtension;
    if (!fs::is_regular_file(file, ec))
        throw CliError(file.string() + ": no such database file (wavelog-cli create " + given + " makes one)");
    const std::string folder = file.parent_path().string() + "/";
    if (!setup.setPath(folder) || !setup.setFilename(file.stem().string()))
        throw CliError(setup.iniFile().string() + ": the settings file could not be written");
}

void setLsc(const settings::Setup& setup, const std::string& code) {
    const auto list = settings::LscList::load();
    // Without the list (a build that lacks lsclist.dat) any two-letter code is taken.
    if (list.empty() ? code.size() != 2 : !list.find(code))
        throw CliError("--lsc " + code + ": not a district code" +
                       (list.empty() ? " (two letters)" : " of " + settings::LscList::defaultFile().string()));
    if (!setup.setLSC(code))
        throw CliError(setup.iniFile().string() + ": the settings file could not be written");
}

void setup(CLI::App& app, CliContext&) {
    auto* command = app.add_subcommand(
        "config", "Show the settings (database, district code, registration format year) or set them");
    auto o = std::make_shared<ConfigOptions>();
    command->add_option("--database", o->database, "Make this database file the default one");
    command->add_option("--lsc", o->lsc, "The district's two-letter LSC code, as lsclist.dat lists it");
    command->add_option("--format-year", o->formatYear, "The registration files' format year")
        ->check(CLI::IsMember({"1999", "2000"}));
    command->callback([o] {
        const settings::Setup setup = settings::Setup::forProgram();
        if (!o->database.empty())
            setDatabase(setup, o->database);
        if (!o->lsc.empty())
            setLsc(setup, o->lsc);
        if (!o->formatYear.empty() && !setup.setFmtyear(o->formatYear))
            throw CliError(setup.iniFile().string() + ": the settings file could not be written");
        show(setup);
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
