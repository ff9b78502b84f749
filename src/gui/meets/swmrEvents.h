// The "Swimmer Events" window: the swims stored under one swimmer's first and last name, every
// swimmer of that name together, with the club column telling them apart.
#pragma once

#include "db/Value.h"

#include <QDialog>
#include <QString>

class QTableView;

namespace wavelog::db {
class dBase;
}

namespace wavelog::gui {

class SwimmerSwimsModel;

class swmrEvents : public QDialog {
    Q_OBJECT

public:
    // Reads the swims at once; a failure of the database is reported and the window stays empty.
    swmrEvents(db::dBase& db, const QString& first, const QString& last, QWidget* parent = nullptr);

    // The swimmer of the first row (whom "Add event" works for); 0 when the window is empty.
    db::Key swimmerKey() const { return m_swimmerKey; }

private:
    SwimmerSwimsModel* m_model = nullptr;
    db::Key m_swimmerKey = 0;
};

} // namespace wavelog::gui
