#include "gui/common/DatabaseChanged.h"

#include <map>
#include <memory>

namespace wavelog::gui {
namespace {

// The signal each session announces on, by session.
std::map<const db::dBase*, DatabaseChanged*>& channels() {
    static std::map<const db::dBase*, DatabaseChanged*> bySession;
    return bySession;
}

// The signals made on first use for sessions without an owner. They stay until the program ends:
// a session says nothing when it goes, and a signal nobody follows costs nothing.
std::map<const db::dBase*, std::unique_ptr<DatabaseChanged>>& unowned() {
    static std::map<const db::dBase*, std::unique_ptr<DatabaseChanged>> bySession;
    return bySession;
}

} // namespace

DatabaseChanged::DatabaseChanged(const db::dBase& session) : m_session(session) {
    channels()[&m_session] = this;
}

DatabaseChanged::~DatabaseChanged() {
    auto& all = channels();
    const auto found = all.find(&m_session);
    if (found != all.end() && found->second == this)
        all.erase(found);
}

DatabaseChanged& DatabaseChanged::of(const db::dBase& session) {
    const auto found = channels().find(&session);
    if (found != channels().end())
        return *found->second;
    auto& made = unowned()[&session];
    made = std::make_unique<DatabaseChanged>(session);
    return *made;
}

} // namespace wavelog::gui
