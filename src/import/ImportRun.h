// Runs an import as one transaction that the user confirms: everything the import writes, the meet
// row included, is committed on a Yes and rolled back on a No or on any error.
#pragma once

#include "db/dBase.h"
#include "import/ImportInteraction.h"

#include <functional>

namespace wavelog::import {

class ImportRun {
public:
    enum class Outcome { Committed, RolledBack };

    // Begins the transaction, runs the import, asks confirmCommit. An exception from the import
    // rolls everything back and is passed on.
    static Outcome run(db::dBase& db, ImportInteraction& interaction, const std::function<void()>& importBody);
};

} // namespace wavelog::import
