// The add-or-remove-swims dialog of one swimmer ("Times for FIRST LAST"): swims typed by hand from
// paper results, in a chosen distance, stroke, course and meet; the swimmer's swims of that course
// listed, with removal of a chosen one.
#pragma once

#include "db/Value.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace wavelog::db {
class dBase;
}

namespace wavelog::gui {

class CourseChooser;

class Addevent : public QDialog {
    Q_OBJECT

public:
    static inline const int distances[] = {50, 100, 200, 400, 500, 800, 1000, 1500, 1650};

    // The session must outlive the dialog; swimmerKey names the swimmer the swims are stored for.
    Addevent(db::dBase& db, db::Key swimmerKey, QWidget* parent = nullptr);

private:
    void buildControls();
    void loadLists();
    void fillTimeList();
    // Checks the typed time (a time, below 60 seconds in its seconds part) and stores the swim.
    void addSwim();
    void removeSwim();
    db::Key courseKey() const;

    db::dBase& m_db;
    db::Key m_swimmerKey;
    db::Key m_clubKey = 0;
    QButtonGroup* m_distance = nullptr;
    CourseChooser* m_course = nullptr;
    QListWidget* m_strokes = nullptr;
    QListWidget* m_meets = nullptr;
    QLineEdit* m_time = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QListWidget* m_times = nullptr;
};

} // namespace wavelog::gui
