// The main window's commands that reach or build a database: File > Open and Create, the two
// updates from the USS registration files, and Setup > relations.
#pragma once

#include <QObject>
#include <QString>

namespace wavelog::gui {

class Workspace;

class DatabaseCommands : public QObject {
    Q_OBJECT

public:
    // The workspace must outlive this object.
    explicit DatabaseCommands(Workspace& workspace, QObject* parent = nullptr);

    // Asks for a database file; opens the .mdb file of its folder and root name, stores that
    // location in the settings and lists its clubs. A missing or foreign file is reported, and the
    // database held before stays open with the settings unchanged.
    void open();
    // Asks for a file name ("SwimData.mdb" filled in) and builds a new, empty results database
    // there, replacing a file of that name; then works on it. On failure the database held before
    // is opened again.
    void create();
    // Opens the demo district of the user's data folder, building it from the samples shipped with
    // the program when it is not there yet, and remembers it in the settings as Open does. False
    // when it could not be built or opened (said to the user).
    bool openDemo();
    // Makes the two relations of the swims table where they are missing.
    void relations();
    // Ask for any .dbf file of a USS registration folder, then update the clubs (Club3) or the
    // swimmers (Athlete2 or athlete3, by the settings' format year) from that folder.
    void updateClubs();
    void updateSwimmers();

private:
    // The registration folder the user picks a file of; empty when cancelled. Starts in the folder
    // chosen last for the same update.
    QString chooseRegistrationFolder(QString& lastFolder);

    Workspace& m_workspace;
    QString m_clubFolder;
    QString m_swimmerFolder;
};

} // namespace wavelog::gui
