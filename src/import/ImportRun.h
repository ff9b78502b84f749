// Runs an import as one transaction that the user confirms: everything the import writes, the meet
// row included, is committed on a Yes and rolled back on a No or on any error.
#pragma once

#include "db/dBase.h"
#include "import/ImportFormats.h"
#include "import/ImportInteraction.h"
#include "import/ImportRequest.h"
#include "import/ImportSummary.h"

#include <exception>
#include <functional>
#include <string>

namespace wavelog::import {

class ImportRun {
public:
    enum class Outcome { Committed, RolledBack };

    struct Result {
        Outcome outcome = Outcome::RolledBack;
        ImportSummary summary;
        // Rolled back without asking because the import stored nothing (a file without results,
        // such as an entry or roster file, or a duplicate meet the user chose not to import again),
        // so that not even an empty meet is left behind.
        bool nothingToStore = false;
        // Set, naming the file, when the file holds no results at all (an entry file, a roster):
        // nothing was asked, begun or stored.
        std::string noResults;
    };

    // The one call both front ends make to import a file: opens it as a file of that kind (throws
    // ImportError naming it when it cannot be read or is not of the kind), says when it holds no
    // results (result.noResults) before anything is checked or asked, turns the request into the
    // import's options (throws db::InputError as resolve does), and runs the import through the
    // import frame in one confirmed transaction as the overload below does.
    static Result run(db::dBase& db, const ImportRequest& request, FileKind kind, const std::string& path,
                      ImportInteraction& interaction);

    // Begins the transaction, runs the import, asks confirmCommit. An exception from the import
    // rolls everything back and is passed on.
    static Outcome run(db::dBase& db, ImportInteraction& interaction, const std::function<void()>& importBody);

    // The way both front ends run an import of the file: begins the transaction and runs the body,
    // which returns the importer's summary. A file refused as a whole (summary.refusal) rolls back
    // and throws ImportError naming the file. Otherwise the interaction gets summaryReady; an
    // import that stored nothing is rolled back without asking; else confirmCommit decides. Any
    // exception rolls everything back and is passed on: failureText makes its message.
    static Result run(db::dBase& db, ImportInteraction& interaction, const std::string& file,
                      const std::function<ImportSummary()>& importBody);

    // The one message for an import that failed with this exception, saying that nothing was
    // imported: an ImportError's own text (it names the input file and line), a database error
    // prefixed with the results database's file (a failure no record caused, such as a commit on a
    // full disk, is about the database), any other exception's text as it is.
    static std::string failureText(const std::exception& error, const std::string& databaseFile);
};

} // namespace wavelog::import
