// The "View Meet Types" window: the meet types with their keys, read-only.
#pragma once

#include <QDialog>

namespace wavelog::db {
class dBase;
}

namespace wavelog::gui {

class viewMeetTypes : public QDialog {
    Q_OBJECT

public:
    explicit viewMeetTypes(db::dBase& db, QWidget* parent = nullptr);
};

} // namespace wavelog::gui
