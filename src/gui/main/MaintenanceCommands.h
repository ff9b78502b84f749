// The main window's commands that work on the whole database or on a text file and need no window
// of their own: the name conversions, duplicate and zero-time removal, compaction, the swimmer
// count, the swim ages, the club e-mail import and the time-standard statistics.
#pragma once

#include <QObject>
#include <QString>

namespace wavelog::gui {

class Workspace;

class MaintenanceCommands : public QObject {
    Q_OBJECT

public:
    // The workspace must outlive this object.
    explicit MaintenanceCommands(Workspace& workspace, QObject* parent = nullptr);

    void convertSwimmers();
    void convertClubs();
    void removeDuplicates();
    // Says how many swims have a time of 0 and deletes them, with their splits, only on Yes.
    void removeZeroTimes();
    // Compacts the database (the file as it was stays beside it as .mdo) and opens it again.
    void compact();
    void countSwimmers();
    void computeAges();
    void importEmails();
    void statistics();
    // File > Import history: an old results database (a folder of CSV files, or an Access file read
    // through mdbtools) into the open database, which must be new and empty.
    void importHistory();

private:
    QString chooseTextFile(const QString& title, const QString& filter);

    Workspace& m_workspace;
};

} // namespace wavelog::gui
