#include "import/ImportRun.h"

#include "db/Transaction.h"

namespace wavelog::import {

ImportRun::Outcome ImportRun::run(db::dBase& db, ImportInteraction& interaction,
                                  const std::function<void()>& importBody) {
    db::Transaction transaction(db);
    importBody();
    if (interaction.confirmCommit()) {
        transaction.commit();
        return Outcome::Committed;
    }
    transaction.rollback();
    return Outcome::RolledBack;
}

} // namespace wavelog::import
