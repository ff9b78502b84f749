/*
 * Runs the Export menu's two commands. Each one checks through the workspace that a database is
 * open, asks the user for its inputs, then runs the core writer inside Workspace::run under a
 * BusyJob. When run reports success, the command puts the result in the status line. An empty
 * dialog answer or a false from run ends the command without a status message, and neither command
 * calls announceChanged.
 */
#include "gui/main/ExportCommands.h"

#include "db/Date.h"
#include "gui/common/BusyJob.h"
#include "gui/common/FileDialog.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "gui/common/Workspace.h"
#include "gui/main/getCourse.h"
#include "people/ClubPages.h"
#include "reports/ReportFile.h"
#include "reports/teamfile.h"

#include <QFileInfo>
#include <filesystem>

namespace wavelog::gui {

ExportCommands::ExportCommands(Workspace& workspace, QObject* parent) : QObject(parent), m_workspace(workspace) {}

void ExportCommands::clubLists() {
    const QString command = QStringLiteral("Club/Team lists");
    if (!m_workspace.ensureOpen(command))
        return;
    const auto choice = FileDialog::chooseWithOption(
        m_workspace.window(),
        {FileDialog::Kind::Save, QStringLiteral("Select directory for clublists"), {}, {}, QStringLiteral("clubs.htm")},
        tr("Private pages: full birth dates and USS numbers (not for the web)"));
    // An empty name is a cancelled dialog: nothing is written and nothing is said.
    if (choice.fileName.isEmpty())
        return;
    const auto privacy =
        choice.optionChecked ? people::ClubPages::Privacy::Private : people::ClubPages::Privacy::Public;
    // Stays 0 when the run fails, but it is shown only when run reports success.
    int clubs = 0;
    // The job lives to the end of the method, so it still covers the status message.
    BusyJob job(m_workspace.window(), m_workspace.statusLine(), command);
    if (m_workspace.run(command, [&] {
            // makeFiles returns the number of club pages written, and the status puts the list
            // page's name first, e.g. "clubs.htm and 12 club pages written".
            clubs = people::ClubPages(m_workspace.session()).makeFiles(fromQt(choice.fileName), privacy);
        }))
        m_workspace.setStatus(tr("%1 and %2 club pages written").arg(choice.fileName).arg(clubs));
}

void ExportCommands::teamFiles() {
    const QString command = QStringLiteral("Team files");
    if (!m_workspace.ensureOpen(command))
        return;
    const QString keyFile =
        FileDialog::choose(m_workspace.window(), {FileDialog::Kind::Open, command, QStringLiteral("*.txt"), {}, {}});
    if (keyFile.isEmpty())
        return;
    // getCourse is shown modally; a rejected dialog, or one whose isOK is false, ends the command.
    getCourse course(m_workspace.window());
    if (course.exec() != QDialog::Accepted || !course.isOK())
        return;
    // A team file without a course would hold nobody: ask again rather than write an empty file.
    if (course.getKey() == 0) {
        MessageBox::warning(m_workspace.window(), command, tr("Choose the course of the best times: YDS, LCM or SCM."));
        return;
    }
    // Filled inside the run and read only when run returned true.
    std::filesystem::path written;
    BusyJob job(m_workspace.window(), m_workspace.statusLine(), command);
    const bool ran = m_workspace.run(command, [&] {
        // The team file goes beside its key file, not into whatever folder the program started in.
        const std::filesystem::path keys(fromQt(keyFile));
        // buildTeam takes the key file, the course key, the output folder and today's local date,
        // and returns the path it wrote.
        written = reports::teamfile(m_workspace.session())
                      .buildTeam(keys, static_cast<db::Key>(course.getKey()), keys.parent_path(), db::localToday());
    });
    if (ran)
        m_workspace.setStatus(tr("%1 written (%2)").arg(toQt(written.string()), course.getCourseText()));
}

} // namespace wavelog::gui
