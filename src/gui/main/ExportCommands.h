// The main window's Export menu: the club list web pages and the team file of a key file, each
// over the core's export and writing the files the command line writes.
#pragma once

#include <QObject>

namespace wavelog::gui {

class Menu;

class ExportCommands : public QObject {
    Q_OBJECT

public:
    // The window must outlive this object (it owns it).
    explicit ExportCommands(Menu& window);

    // Asks for the list page's name (with a check box for private pages) and writes the club list
    // pages into its folder, creating the folder when it is missing.
    void clubLists();
    // Asks for a key file, then the course (getCourse), and writes the team file beside the key
    // file.
    void teamFiles();

private:
    Menu& m_window;
};

} // namespace wavelog::gui
