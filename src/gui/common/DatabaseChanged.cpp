#include "gui/common/DatabaseChanged.h"

namespace wavelog::gui {

DatabaseChanged& DatabaseChanged::hub() {
    static DatabaseChanged one;
    return one;
}

void DatabaseChanged::announce(const db::dBase& session) {
    emit hub().changed(&session);
}

} // namespace wavelog::gui
