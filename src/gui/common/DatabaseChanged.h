// The "database changed" signal of one session. A command that changes what a database holds (an
// import, a meet deletion, a registration update, a compaction, a name conversion, a swimmer or
// club edit, a merge) announces it once it is done; every window that lists from that database
// follows it and reads its lists again, keeping what was chosen where it still exists.
//
// The Workspace owns the signal of its session. Windows that hold only the session reach that same
// signal through it (announce, follow); a session without a workspace (a window a test opens on a
// database of its own) gets a signal of its own on first use, so its windows follow each other too.
#pragma once

#include "db/dBase.h"

#include <QObject>

namespace wavelog::gui {

class DatabaseChanged : public QObject {
    Q_OBJECT

public:
    // The signal of the session, for its owner: while it lives, announce and follow on that session
    // use it. The session must outlive it.
    explicit DatabaseChanged(const db::dBase& session);
    ~DatabaseChanged() override;
    DatabaseChanged(const DatabaseChanged&) = delete;
    DatabaseChanged& operator=(const DatabaseChanged&) = delete;

    // The signal of the session: its owner's, or one made on first use.
    static DatabaseChanged& of(const db::dBase& session);

    // Says that what the session's database holds has changed (or that it now reads another file).
    static void announce(const db::dBase& session) { emit of(session).changed(); }

    // Calls `reread` whenever the session's database is announced changed, for as long as
    // `receiver` lives; changes of other sessions are not passed on.
    template <typename Reread> static void follow(const db::dBase& session, QObject* receiver, Reread reread) {
        QObject::connect(&of(session), &DatabaseChanged::changed, receiver, reread);
    }

signals:
    void changed();

private:
    const db::dBase& m_session;
};

} // namespace wavelog::gui
