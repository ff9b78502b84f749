// The program's one "database changed" signal. A command that changes what a database holds (an
// import, a meet deletion, a registration update, a compaction, a name conversion, a swimmer or
// club edit, a merge) announces it once it is done; every window that lists from that database
// follows it and reads its lists again, keeping what was chosen where it still exists.
#pragma once

#include "db/dBase.h"

#include <QObject>

namespace wavelog::gui {

class DatabaseChanged : public QObject {
    Q_OBJECT

public:
    // The one object that carries the signal for the whole program.
    static DatabaseChanged& hub();

    // Says that what the session's database holds has changed (or that it now reads another file).
    static void announce(const db::dBase& session);

    // Calls `reread` whenever the session's database is announced changed, for as long as
    // `receiver` lives; changes of other sessions (a test's second window, say) are not passed on.
    template <typename Reread> static void follow(const db::dBase& session, QObject* receiver, Reread reread) {
        const db::dBase* followed = &session;
        QObject::connect(&hub(), &DatabaseChanged::changed, receiver, [followed, reread](const db::dBase* changed) {
            if (changed == followed)
                reread();
        });
    }

signals:
    void changed(const wavelog::db::dBase* session);

private:
    DatabaseChanged() = default;
};

} // namespace wavelog::gui
