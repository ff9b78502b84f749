// The "Fastest times by age group" window: ranks the district's swimmers by their best time in one
// stroke, distance, sex, age range and course, shows the top 25 (and ties) in a grid, prints it,
// saves it as CSV, and prints the lists of every event of an opened meet file.
#pragma once

#include "meetfile/Meet.h"
#include "reports/RankingQuery.h"
#include "reports/RankingRequest.h"

#include <QDialog>
#include <filesystem>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSortFilterProxyModel;
class QTableView;

namespace wavelog::db {
class dBase;
}

namespace wavelog::qtprint {
class QtPrinter;
}

namespace wavelog::gui {

class CourseChooser;
class RankingModel;

class AgeGrpSwim : public QDialog {
    Q_OBJECT

public:
    // The session and the printer must outlive the window. Printed lists go where the printer's
    // output says (the program's printer shows a print preview first).
    AgeGrpSwim(db::dBase& db, qtprint::QtPrinter& printer, QWidget* parent = nullptr);
    ~AgeGrpSwim() override;

    // Runs the ranking the controls ask for. A value the core refuses is shown in one message and
    // its control gets the focus; the grid then keeps what it showed.
    void find();
    // The last ranking again, after the database changed; nothing when none was asked for yet.
    void rankAgain();
    // Prints the grid's ranking (through the print preview).
    void print();
    // Asks for a meet file, reads it, and sets the course and buttons from it.
    void openMeetFile();
    // The top 25 of every event of the open meet, one event a page; or the top 3, many a page.
    void printEvents(bool top3);
    // Asks for a file name and writes the grid's ranking as CSV.
    void saveCsv();
    // Asks for a file name whose folder takes the open meet's top-times web pages, swtext.txt and
    // the key files, and writes them with a progress that Cancel stops between two pages.
    void makeWebPages();
    // Asks for the depth, file name and report (ReptDepth) and writes the zone entry file of the
    // open meet; a file name without a folder lands beside the meet file.
    void makeZoneEntry();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildGrid();
    // The line above the grid that says which ranking it shows.
    QString rankingCaption(const reports::RankingRequest& request) const;
    QWidget* buildChoices();
    // Where the key file of the printed lists goes: beside the open meet file.
    std::filesystem::path keyFile() const;
    // A file name as the user gave it, a name without a folder taken as beside the meet file.
    std::filesystem::path besideMeet(const QString& name) const;

    db::dBase& m_db;
    qtprint::QtPrinter& m_printer;
    RankingModel* m_model = nullptr;
    QSortFilterProxyModel* m_sorted = nullptr; // the grid's order of the model's rows
    std::unique_ptr<meetfile::Meet> m_meet;
    std::optional<reports::RankingQuery> m_lastQuery;
    QString m_lastAges;
    QString m_meetFile;

    CourseChooser* m_course = nullptr;
    QListWidget* m_distances = nullptr;
    QListWidget* m_strokes = nullptr;
    QRadioButton* m_female = nullptr;
    QLineEdit* m_ages = nullptr;
    QListWidget* m_ageGroups = nullptr;
    QPushButton* m_printEvents = nullptr;
    QPushButton* m_webPages = nullptr;
    QAction* m_top3 = nullptr;
    QAction* m_zone = nullptr;
    QString m_webFolder; // where the last web pages went, for the next save dialog
    QTableView* m_grid = nullptr;
    QLabel* m_gridCaption = nullptr;
    bool m_columnsKept = false; // column widths came from the settings: Find leaves them
    QLabel* m_meetName = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace wavelog::gui
