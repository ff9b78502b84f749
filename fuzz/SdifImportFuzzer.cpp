// Fuzzes the SDIF import into a small database: clubs added from the file's club records, swimmers
// not found added, the import committed, and then taken back by deleting its meet. Whatever the file
// holds, the database stays sound (integrity and relations) and the deletion leaves every table with
// the rows it had before the import.
#include "FuzzFolder.h"
#include "db/MeetList.h"
#include "db/Schema.h"
#include "db/dBase.h"
#include "import/ImportInteraction.h"
#include "import/ImportRun.h"
#include "import/SDIFile.h"
#include "people/Clubs.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using namespace wavelog;

void expect(bool holds) {
    if (!holds)
        std::abort();
}

// Answers as a script would: unknown clubs unattached, unmatched swimmers added, always Yes.
class Answers : public import::ImportInteraction {
public:
    bool continueDuplicateMeet() override { return true; }
    void chooseClubAliases(import::ClubAliasSession& session) override { session.begin(true); }
    bool confirmCommit() override { return true; }
};

// A district of two clubs and a few swimmers, made once per process and copied for each input.
const std::filesystem::path& templateDatabase() {
    static const std::filesystem::path path = [] {
        const auto base = fuzz::fuzzFolder() / "template";
        db::dBase db;
        db.createDB(base.string());
        db::Schema::createAll(db);
        db.executeScript("INSERT INTO Clubs (ClubCode, ClubName) VALUES ('ABC', 'Abc Aquatics'), ('XYZ', 'Xyz Swim');"
                         "INSERT INTO Swimmers (Lastname, Firstname, Name, ClubKey, Sex, Birthday, USSID) VALUES "
                         "('KID', 'ANN', 'KID, ANN', 1, 'F', '2011-03-15', '031511ANNAKID'),"
                         "('SMITH', 'JOHN', 'SMITH, JOHN', 2, 'M', '2010-01-01', NULL);");
        return std::filesystem::path(base.string() + ".mdb");
    }();
    return path;
}

long count(db::dBase& db, const std::string& table) {
    return static_cast<long>(db::asInt(db.scalar("SELECT count(*) FROM " + table)));
}

std::string counts(db::dBase& db) {
    std::string all;
    for (const char* table : {"Clubs", "Swimmers", "Meets", "Events", "Relay"})
        all += std::to_string(count(db, table)) + " ";
    return all;
}

void sound(db::dBase& db) {
    expect(db::asText(db.scalar("PRAGMA integrity_check")) == "ok");
    expect(db::isNull(db.scalar("SELECT 1 FROM pragma_foreign_key_check")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& source = templateDatabase();
    const auto work = fuzz::fuzzFolder() / "work.mdb";
    std::filesystem::copy_file(source, work, std::filesystem::copy_options::overwrite_existing);
    const std::string path = fuzz::writeInput("input.cl2", data, size).string();

    db::dBase db;
    expect(db.openDB(work.string()));
    const std::string before = counts(db);
    import::ImportOptions options;
    options.meetName = "Fuzzed";
    options.location = "Here, KY";
    options.lsc = "KV";
    options.addClubs = true;
    options.addUnmatched = true;
    Answers answers;
    db::Key meetKey = 0;
    try {
        import::SDIFile file;
        file.readMeet(path);
        const auto result = import::ImportRun::run(db, answers, path, [&] {
            people::Clubs(db).ensureUnattached();
            return file.Import(db, path, options, answers);
        });
        if (result.outcome == import::ImportRun::Outcome::Committed)
            meetKey = result.summary.meetKey;
    } catch (const std::exception&) {
        // A file refused as a whole, a value a column cannot hold, a club record without a code:
        // the import ends with a message and nothing of it stays.
        expect(counts(db) == before);
    }
    sound(db);
    if (meetKey != 0) {
        db::MeetList::remove(db, meetKey);
        sound(db);
        // Taking the import back leaves the district as it was (nothing changed the added rows since).
        expect(counts(db) == before);
    }
    db.CloseDB();
    return 0;
}
