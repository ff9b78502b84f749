// A transaction that rolls back unless committed: every import and bulk change runs in one. As the
// outermost transaction it takes the file's write lock at its start, unless it is a Read one.
#pragma once

#include "db/dBase.h"

namespace wavelog::db {

class Transaction {
public:
    explicit Transaction(dBase& db, TransactionKind kind = TransactionKind::Write) : m_db(db) {
        m_db.BeginTrans(kind);
        m_active = true;
    }
    ~Transaction() {
        if (m_active) {
            try {
                m_db.RollBack();
            } catch (...) {
                // A destructor must not throw; the outer transaction still rolls back on its own.
            }
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit() {
        m_db.Commit();
        m_active = false;
    }
    void rollback() {
        m_active = false;
        m_db.RollBack();
    }
    bool active() const { return m_active; }

private:
    dBase& m_db;
    bool m_active = false;
};

} // namespace wavelog::db
