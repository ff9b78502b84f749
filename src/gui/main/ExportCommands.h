// The main window's Export menu: the club list web pages and the team file of a key file, each
// over the core's export and writing the files the command line writes.
#pragma once

#include <QObject>

namespace wavelog::gui {

class Workspace;

class ExportCommands : public QObject {
    Q_OBJECT

public:
    // The workspace must outlive this object.
    explicit ExportCommands(Workspace& workspace, QObject* parent = nullptr);

    // Asks for the list page's name (with a check box for private pages) and writes the club list
    // pages into its folder, creating the folder when it is missing.
    void clubLists();
    // Asks for a key file, then the course (getCourse), and writes the team file beside the key
    // file.
    void teamFiles();

private:
    Workspace& m_workspace;
};

} // namespace wavelog::gui
