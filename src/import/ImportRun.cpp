/*
 * Runs an import inside one database transaction and commits it only after the interaction
 * confirms. The first two overloads begin the transaction, run the caller's body and then either
 * commit or roll back. The file overload opens the file and resolves the options before it hands a
 * body to the summary overload. failureText turns an exception from any of them into the single
 * message shown to the user.
 */
#include "import/ImportRun.h"

#include "db/DbError.h"
#include "db/ImportRecord.h"
#include "db/Transaction.h"
#include "import/ImportError.h"
#include "import/ImportFrame.h"

namespace wavelog::import {

ImportRun::Outcome ImportRun::run(db::dBase& db, ImportInteraction& interaction,
                                  const std::function<void()>& importBody) {
    db::Transaction transaction(db);
    // An exception from the body leaves before commit or rollback is called here.
    importBody();
    if (interaction.confirmCommit()) {
        transaction.commit();
        return Outcome::Committed;
    }
    transaction.rollback();
    return Outcome::RolledBack;
}

ImportRun::Result ImportRun::run(db::dBase& db, ImportInteraction& interaction, const std::string& file,
                                 const std::function<ImportSummary()>& importBody) {
    Result result;
    db::Transaction transaction(db);
    // The record is made before the body runs, and keep is called on it only on the commit path.
    db::ImportRecord record(db);
    result.summary = importBody();
    // A refused file throws before summaryReady, so the interaction never sees its summary.
    if (!result.summary.refusal.empty())
        throw ImportError(file, 0, result.summary.refusal);
    interaction.summaryReady(result.summary);
    result.nothingToStore = !result.summary.storedAnything();
    // The && means confirmCommit is not asked at all when nothing was stored.
    if (!result.nothingToStore && interaction.confirmCommit()) {
        record.keep(result.summary.meetKey);
        transaction.commit();
        result.outcome = Outcome::Committed;
        return result;
    }
    transaction.rollback();
    result.outcome = Outcome::RolledBack;
    return result;
}

ImportRun::Result ImportRun::run(db::dBase& db, const ImportRequest& request, FileKind kind, const std::string& path,
                                 ImportInteraction& interaction) {
    const std::unique_ptr<ImportFormat> format = importFormat(kind).open(db, path);
    // This early return leaves outcome at its default RolledBack, with an empty summary, and no
    // transaction is begun.
    if (std::string none = format->noResults(); !none.empty()) {
        Result result;
        result.noResults = std::move(none);
        return result;
    }
    const ImportOptions options = resolve(request, format->heading(), db);
    // The lambda captures options and format by reference, which holds because the nested run
    // calls it before this function returns.
    return run(db, interaction, path, [&] {
        ImportFrame frame(db, options, interaction);
        return frame.run(*format);
    });
}

// The casts are tried in order. For example, an ImportError gives its own text plus " (nothing was
// imported)", a DbError gives "databaseFile: text (nothing was imported)", and any other exception
// gives its bare text without the suffix.
std::string ImportRun::failureText(const std::exception& error, const std::string& databaseFile) {
    constexpr const char* nothing = " (nothing was imported)";
    if (dynamic_cast<const ImportError*>(&error))
        return error.what() + std::string(nothing);
    if (dynamic_cast<const db::DbError*>(&error))
        return databaseFile + ": " + error.what() + nothing;
    return error.what();
}

} // namespace wavelog::import
