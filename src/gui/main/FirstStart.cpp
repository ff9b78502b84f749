#include "gui/main/FirstStart.h"

#include "gui/common/MessageBox.h"
#include "gui/common/Workspace.h"
#include "gui/main/DatabaseCommands.h"

#include <QFileInfo>

namespace wavelog::gui {
namespace {

// Settings that name a database of their own, not the built-in default: its file has gone (moved,
// deleted, or on a drive that is not attached) rather than never been made.
bool namesADatabase(const Workspace& workspace) {
    return !workspace.setup().getProfile("Database", "Filename", "").empty();
}

} // namespace

QString FirstStart::title(const Workspace& workspace) {
    if (QFileInfo::exists(workspace.settingsDatabase()))
        return QStringLiteral("Results database not opened");
    return namesADatabase(workspace) ? QStringLiteral("Results database not found")
                                     : QStringLiteral("Welcome to Wavelog");
}

QString FirstStart::text(const Workspace& workspace) {
    const QString choices =
        QStringLiteral("Create a new district (an empty results database), open an existing one (a .mdb file), or "
                       "try the demo district (three made-up clubs and two meets, kept apart from your own)?");
    const QString named = workspace.settingsDatabase();
    // A file that is there but was refused (not ours, or an upgrade declined) was said already.
    if (QFileInfo::exists(named))
        return named + QStringLiteral(": the results database the settings name could not be opened.\n\n") + choices;
    if (namesADatabase(workspace))
        return named + QStringLiteral(": the results database the settings name is not there.\n\n") + choices;
    return QStringLiteral("No results database is open yet.\n\n") + choices;
}

void FirstStart::offer(Workspace& workspace, DatabaseCommands& commands) {
    const QStringList buttons{createText, openText, demoText};
    while (!workspace.session().opened()) {
        switch (MessageBox::choose(workspace.window(), title(workspace), text(workspace), buttons)) {
        case Create:
            commands.create();
            break;
        case Open:
            commands.open();
            break;
        case Demo:
            // A demo that cannot be built has said why; asking again would say the same.
            if (!commands.openDemo())
                return;
            break;
        default:
            return;
        }
    }
}

} // namespace wavelog::gui
