// The "Add new meet to list" dialog: a meet typed by hand, for results that came on paper. Stays
// open after each meet added.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace wavelog::db {
class dBase;
}

namespace wavelog::gui {

class CourseChooser;

class addMeet : public QDialog {
    Q_OBJECT

public:
    explicit addMeet(db::dBase& db, QWidget* parent = nullptr);

private:
    // Runs every check, each failure with its own message; adds the meet when all pass.
    void add();

    db::dBase& m_db;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_date = nullptr;
    QLineEdit* m_location = nullptr;
    CourseChooser* m_course = nullptr;
    QComboBox* m_type = nullptr;
};

} // namespace wavelog::gui
