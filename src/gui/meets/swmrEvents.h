// The "Swimmer Events" window: the swims stored under one swimmer's first and last name, every
// swimmer of that name together, with the club column telling them apart. A time can be corrected
// in the grid; "Add event" adds or removes swims of the first row's swimmer by hand.
#pragma once

#include "db/Value.h"

#include <QDialog>
#include <QString>

class QTableView;

namespace wavelog::db {
class dBase;
}

namespace wavelog::gui {

class GridDelegate;
class SwimmerSwimsModel;

class swmrEvents : public QDialog {
    Q_OBJECT

public:
    // Reads the swims at once; a failure of the database is reported and the window stays empty.
    // The session must outlive the window.
    swmrEvents(db::dBase& db, const QString& first, const QString& last, QWidget* parent = nullptr);

    // The swimmer of the first row (whom "Add event" works for); 0 when the window is empty.
    db::Key swimmerKey() const { return m_swimmerKey; }

    // Reads the swims again.
    void reload();

private:
    void addEvents();

    db::dBase& m_db;
    QString m_first;
    QString m_last;
    SwimmerSwimsModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    GridDelegate* m_delegate = nullptr;
    db::Key m_swimmerKey = 0;
};

} // namespace wavelog::gui
