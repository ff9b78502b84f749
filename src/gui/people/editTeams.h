// The "Enter or edit team information" dialog: the list of club codes read at opening, the chosen
// club's texts in boxes, and the saving of a changed or new club.
#pragma once

#include "db/Value.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace wavelog::db {
class dBase;
}
namespace wavelog::people {
struct ClubDetail;
}

namespace wavelog::gui {

class editTeams : public QDialog {
    Q_OBJECT

public:
    // Reads the clubs at once; a failure of the database is reported and the list stays empty.
    explicit editTeams(db::dBase& db, QWidget* parent = nullptr);

    enum class Mode { None, Editing, Adding };
    Mode mode() const { return m_mode; }
    // The club being edited; 0 when none.
    db::Key clubKey() const { return m_key; }

private:
    void chooseClub(int row);
    void newTeam();
    void save();
    void showClub(const people::ClubDetail& club);
    people::ClubDetail typed() const;

    db::dBase& m_db;
    QListWidget* m_teams = nullptr;
    QLineEdit* m_boxes[10] = {};
    Mode m_mode = Mode::None;
    db::Key m_key = 0;
};

} // namespace wavelog::gui
