// The question of a start without a database: instead of empty lists under the name of a file that
// is not there, the newcomer chooses to create a new district, open an existing one, or try the
// demo district built from the samples.
#pragma once

#include <QString>
#include <QStringList>

namespace wavelog::gui {

class DatabaseCommands;
class Workspace;

class FirstStart {
public:
    enum Choice { Create = 0, Open = 1, Demo = 2 };

    // The buttons, each with a mnemonic of its own.
    static inline const QString createText = QStringLiteral("&Create a new district");
    static inline const QString openText = QStringLiteral("&Open an existing one");
    static inline const QString demoText = QStringLiteral("Try the &demo district");

    // Asks until a database is open or the question is closed (a file dialog cancelled asks again),
    // and runs the command chosen. Nothing is asked when a database is open.
    static void offer(Workspace& workspace, DatabaseCommands& commands);

    // The question's title and text for the workspace's settings.
    static QString title(const Workspace& workspace);
    static QString text(const Workspace& workspace);
};

} // namespace wavelog::gui
