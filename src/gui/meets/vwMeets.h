// The "View Currently Imported Meets" window: every meet by date, their headings edited in place,
// and the deletion of a meet with all its swims.
#pragma once

#include <QDialog>

class QTableView;

namespace wavelog::db {
class dBase;
}

namespace wavelog::gui {

class GridDelegate;
class MeetsModel;

class vwMeets : public QDialog {
    Q_OBJECT

public:
    // The session must outlive the window. A failure while reading is reported and the grid
    // stays empty.
    explicit vwMeets(db::dBase& db, QWidget* parent = nullptr);

private:
    // Asks first; then deletes the current row's meet, its swims and their relay legs.
    void deleteMeet();

    db::dBase& m_db;
    MeetsModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    GridDelegate* m_delegate = nullptr;
};

} // namespace wavelog::gui
