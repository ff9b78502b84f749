// The "View Meet Types" window: the meet types with their keys, read-only, read again whenever the
// database changes.
#pragma once

#include <QDialog>

class QTableWidget;

namespace wavelog::db {
class dBase;
}

namespace wavelog::gui {

class viewMeetTypes : public QDialog {
    Q_OBJECT

public:
    // The session must outlive the window. A failure while reading is reported and the grid stays
    // as it was.
    explicit viewMeetTypes(db::dBase& db, QWidget* parent = nullptr);

    // Reads the meet types again.
    void reload();

private:
    db::dBase& m_db;
    QTableWidget* m_grid = nullptr;
};

} // namespace wavelog::gui
