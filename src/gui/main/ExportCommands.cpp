#include "gui/main/ExportCommands.h"

#include "db/Date.h"
#include "gui/common/BusyJob.h"
#include "gui/common/CoreErrors.h"
#include "gui/common/FileDialog.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "gui/main/Menu.h"
#include "gui/main/getCourse.h"
#include "people/ClubPages.h"
#include "reports/ReportFile.h"
#include "reports/teamfile.h"

#include <QFileInfo>
#include <filesystem>

namespace wavelog::gui {

ExportCommands::ExportCommands(Menu& window) : QObject(&window), m_window(window) {}

void ExportCommands::clubLists() {
    const QString command = QStringLiteral("Club/Team lists");
    if (!m_window.ensureOpen(command))
        return;
    const auto choice = FileDialog::chooseWithOption(
        &m_window,
        {FileDialog::Kind::Save, QStringLiteral("Select directory for clublists"), {}, {}, QStringLiteral("clubs.htm")},
        tr("Private pages: full birth dates and USS numbers (not for the web)"));
    if (choice.fileName.isEmpty())
        return;
    const auto privacy =
        choice.optionChecked ? people::ClubPages::Privacy::Private : people::ClubPages::Privacy::Public;
    int clubs = 0;
    BusyJob job(&m_window, m_window.statusLine(), command);
    if (runGuarded(&m_window, command,
                   [&] { clubs = people::ClubPages(m_window.session()).makeFiles(fromQt(choice.fileName), privacy); }))
        m_window.setStatus(tr("%1 and %2 club pages written").arg(choice.fileName).arg(clubs));
}

void ExportCommands::teamFiles() {
    const QString command = QStringLiteral("Team files");
    if (!m_window.ensureOpen(command))
        return;
    const QString keyFile =
        FileDialog::choose(&m_window, {FileDialog::Kind::Open, command, QStringLiteral("*.txt"), {}, {}});
    if (keyFile.isEmpty())
        return;
    getCourse course(&m_window);
    if (course.exec() != QDialog::Accepted || !course.isOK())
        return;
    // A team file without a course would hold nobody: ask again rather than write an empty file.
    if (course.getKey() == 0) {
        MessageBox::warning(&m_window, command, tr("Choose the course of the best times: YDS, LCM or SCM."));
        return;
    }
    std::filesystem::path written;
    BusyJob job(&m_window, m_window.statusLine(), command);
    const bool ran = runGuarded(&m_window, command, [&] {
        // The team file goes beside its key file, not into whatever folder the program started in.
        const std::filesystem::path keys(fromQt(keyFile));
        written = reports::teamfile(m_window.session())
                      .buildTeam(keys, static_cast<db::Key>(course.getKey()), keys.parent_path(), db::localToday());
    });
    if (ran)
        m_window.setStatus(tr("%1 written (%2)").arg(toQt(written.string()), course.getCourseText()));
}

} // namespace wavelog::gui
