/*
 * Builds the demo database from the shipped samples: a new database gets the registration clubs
 * and swimmers, then the SDIF sprint meet and the meet-manager championship, each run through
 * ImportRun without questions. build fills it under a temporary name, renames it into place only
 * after fill returns, and deletes the partial file on any exception.
 */
#include "import/DemoDistrict.h"

#include "db/dBase.h"
#include "import/ImportError.h"
#include "import/ImportInteraction.h"
#include "import/ImportRequest.h"
#include "import/ImportRun.h"
#include "import/Meet5Data.h"
#include "import/SDIFile.h"
#include "people/NewDatabase.h"
#include "people/RegistrationUpdate.h"

#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace wavelog::import {
namespace {

namespace fs = std::filesystem;

// Nobody is asked while the demo is built: every sample swimmer is registered, every club known,
// and what an import stores is kept.
class Unattended : public ImportInteraction {
public:
    // Every commit is accepted, so each sample import is stored; other questions keep the base
    // class's answers.
    bool confirmCommit() override { return true; }
};

void requireFile(const fs::path& file) {
    if (!fs::is_regular_file(file))
        throw std::runtime_error(file.string() + ": a sample file of the demo district is missing");
}

// Runs one import of a sample; a sample that stores nothing is a broken installation, not a demo.
void importSample(db::dBase& db, Unattended& answers, const fs::path& file,
                  const std::function<ImportSummary()>& body) {
    const auto result = ImportRun::run(db, answers, file.string(), body);
    if (result.outcome != ImportRun::Outcome::Committed)
        throw ImportError(file.string(), 0, "the sample gave nothing to store");
}

void importSprint(db::dBase& db, const fs::path& file) {
    requireFile(file);
    SDIFile sdif;
    sdif.readMeet(file.string());
    ImportRequest request;
    request.lsc = DemoDistrict::lsc;
    // The meet's name, location and course come from the SDIF file itself; the district code is
    // set to the samples' KV.
    const ImportOptions options =
        resolve(request, {sdif.Meetname(), sdif.MeetLocation(), sdif.getMeetCourse(), {}, false}, db);
    Unattended answers;
    importSample(db, answers, file, [&] { return sdif.Import(db, file.string(), options, answers); });
}

void importChampionship(db::dBase& db, const fs::path& file) {
    requireFile(file);
    Meet5Data data(db);
    const auto heading = data.read_meet(file.string());
    // read_meet gives no heading for a file it cannot read; the error carries its first problem,
    // or "not a meet file" when none was recorded.
    if (!heading)
        throw ImportError(file.string(), 0, data.problems().empty() ? "not a meet file" : data.problems().front());
    ImportRequest request;
    request.lsc = DemoDistrict::lsc;
    request.importSplits = true;
    const ImportOptions options =
        resolve(request, {heading->name, heading->location, heading->course, heading->date, true}, db);
    Unattended answers;
    importSample(db, answers, file, [&] {
        data.setOptions(options);
        return data.Import(file.string(), options.addUnmatched, answers);
    });
}

// The whole demo into the database of that base name (".mdb" appended).
void fill(const fs::path& samples, const std::string& baseName) {
    const fs::path registration = samples / "registration";
    // Both registration tables are checked before the database is created, so a missing one leaves
    // no file behind.
    requireFile(registration / "Club3.dbf");
    requireFile(registration / "athlete3.dbf");
    db::dBase db;
    people::createNewDatabase(db, baseName);
    people::RegistrationUpdate update(db);
    // The registration is loaded before either meet, so both meets are imported against its clubs
    // and swimmers.
    update.updateClubs(registration.string());
    update.updateSwimmers(registration.string(), "athlete3");
    importSprint(db, samples / "bluegrass-sprint.cl2");
    importChampionship(db, samples / "bluegrass-champs.mt4");
    db.CloseDB();
}

} // namespace

fs::path DemoDistrict::defaultFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored; with HOME unset too, the folder falls under the current
    // directory.
    if (dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "wavelog" / "demo";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / "wavelog" / "demo";
}

fs::path DemoDistrict::build(const fs::path& samples, const fs::path& folder) {
    const fs::path demo = folder / (std::string(rootName) + ".mdb");
    // An existing demo is returned untouched, whatever samples it was built from.
    if (fs::exists(demo))
        return demo;
    fs::create_directories(folder);
    const std::string building = (folder / (std::string(rootName) + ".building")).string();
    // fill appends ".mdb" to its base name, so the file to rename is "Demo.building.mdb".
    const fs::path built = building + ".mdb";
    try {
        fill(samples, building);
        fs::rename(built, demo);
    } catch (...) {
        // The error code keeps a failed removal from replacing the exception being rethrown.
        std::error_code ignored;
        fs::remove(built, ignored);
        throw;
    }
    return demo;
}

} // namespace wavelog::import
