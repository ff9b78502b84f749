// The "Search for a swimmer" dialog: swimmers whose last name begins with the typed text, the lines
// of each search added below those of the one before; closing hands the chosen line's club on.
#pragma once

#include <QDialog>
#include <QString>

class QListWidget;
class QLineEdit;
class QPushButton;

namespace wavelog::db {
class dBase;
}

namespace wavelog::gui {

class swmrSearch : public QDialog {
    Q_OBJECT

public:
    explicit swmrSearch(db::dBase& db, QWidget* parent = nullptr);

signals:
    // Close with a line chosen: the club code of that line, for the main window to show.
    void clubChosen(const QString& clubCode);
    // The same line's swimmer, after clubChosen: for the main window to choose in its list.
    void swimmerChosen(qlonglong swimmerKey);

private:
    void search();
    void closeIt();

    db::dBase& m_db;
    QLineEdit* m_lastname = nullptr;
    QPushButton* m_search = nullptr;
    QListWidget* m_found = nullptr;
};

} // namespace wavelog::gui
