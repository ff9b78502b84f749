// The "View meets" window: the places and dates at which one swimmer swam.
#pragma once

#include "db/Value.h"

#include <QDialog>

namespace wavelog::db {
class dBase;
}

namespace wavelog::gui {

class ShowSwamMeets : public QDialog {
    Q_OBJECT

public:
    // Reads the meets at once; a failure of the database is reported and the window stays empty.
    ShowSwamMeets(db::dBase& db, db::Key swimmerKey, QWidget* parent = nullptr);
};

} // namespace wavelog::gui
