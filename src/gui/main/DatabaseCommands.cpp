/*
 * Carries out the database commands: opening a results database, creating one, building the demo
 * district, creating relations, and updating clubs or swimmers from dBase-III registration files.
 * Opening, creating and building the demo change which database the workspace uses first, and only
 * then store its folder and root name in the settings, warning when the settings file refused
 * them. Long steps run inside a BusyJob scope and through m_workspace.run, whose result decides
 * what follows. The registration commands each remember their own last folder in m_clubFolder or
 * m_swimmerFolder.
 */
#include "gui/main/DatabaseCommands.h"

#include "db/Schema.h"
#include "gui/common/BusyJob.h"
#include "gui/common/FileDialog.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "gui/common/Workspace.h"
#include "import/DemoDistrict.h"
#include "people/NewDatabase.h"
#include "people/RegistrationUpdate.h"
#include "settings/ProgramFolder.h"
#include "settings/file.h"

#include <QFileInfo>
#include <QLabel>
#include <filesystem>

namespace wavelog::gui {
namespace {

// Description and pattern separated by "|", the form FileDialog::choose is given here.
const QString databaseFilter = QStringLiteral("Database files|*.mdb");

// The settings could not be written (a read-only settings file): the command still worked, but the
// next start will not find this database by itself, which the user must know.
void warnSettingsNotStored(Workspace& workspace, const QString& command) {
    MessageBox::warning(workspace.window(), command,
                        toQt(workspace.setup().iniFile().string()) +
                            QStringLiteral(": the settings file could not be written; the next start will not "
                                           "open this database by itself."));
}

// Stores the database location; true when the settings file took it.
bool storeLocation(const settings::Setup& setup, const settings::file& chosen) {
    // Both setters run before the result is combined, so a refused path does not skip the name;
    // true only when both were taken.
    const bool path = setup.setPath(chosen.pathName());
    const bool name = setup.setFilename(chosen.rootName());
    return path && name;
}

} // namespace

DatabaseCommands::DatabaseCommands(Workspace& workspace, QObject* parent) : QObject(parent), m_workspace(workspace) {}

void DatabaseCommands::open() {
    const QString command = QStringLiteral("Open");
    const QString chosen =
        FileDialog::choose(m_workspace.window(),
                           {FileDialog::Kind::Open, QStringLiteral("Open a results database"), databaseFilter, {}, {}});
    if (chosen.isEmpty())
        return;
    const settings::file file(fromQt(chosen));
    // The chosen name is split and put back together through Setup::databaseFile, so the file
    // checked is the one the stored folder and root name will point at.
    const QString database = toQt(settings::Setup::databaseFile(file.pathName(), file.rootName()).string());
    if (!QFileInfo(database).isFile()) {
        MessageBox::warning(m_workspace.window(), command,
                            database + QStringLiteral(": no such results database file."));
        return;
    }
    // Opened in the session first: a file that is not ours is refused there, and the database held
    // before stays open, listed, and named by the settings.
    bool found = false;
    // Nothing is stored or switched unless the session opened the file and found is true.
    if (!m_workspace.openSession(database, command, found) || !found)
        return;
    // The settings are written only after the session holds the new database.
    const bool stored = storeLocation(m_workspace.setup(), file);
    m_workspace.useDatabase(database, QStringLiteral("Wavelog: ") + chosen);
    if (!stored)
        warnSettingsNotStored(m_workspace, command);
}

void DatabaseCommands::create() {
    const QString command = QStringLiteral("Create");
    const QString chosen = FileDialog::choose(
        m_workspace.window(), {FileDialog::Kind::Save, QStringLiteral("Create a results database"), databaseFilter,
                               toQt(m_workspace.setup().getPath()), QStringLiteral("SwimData.mdb")});
    if (chosen.isEmpty())
        return;
    const settings::file file(fromQt(chosen));
    // The created file is named by baseName with ".mdb" appended further down.
    const std::string baseName = file.pathName() + file.rootName();
    // Kept so that a failed create can reopen the database held before; empty when none was open.
    const QString held = toQt(m_workspace.session().getPath());
    bool made = false;
    {
        BusyJob job(m_workspace.window(), m_workspace.statusLine(), command);
        made = m_workspace.run(command, [&] {
            auto& db = m_workspace.session();
            // Closed first, so the session holds no database while the new one is built.
            db.CloseDB();
            people::createNewDatabase(db, baseName);
        });
    }
    // On failure the session is closed and the earlier database, if any, is used again.
    if (!made) {
        m_workspace.session().CloseDB();
        if (!held.isEmpty())
            m_workspace.useDatabase(held);
        return;
    }
    const bool stored = storeLocation(m_workspace.setup(), file);
    m_workspace.useDatabase(toQt(baseName) + QStringLiteral(".mdb"));
    m_workspace.setStatus(QStringLiteral("Database template created"));
    if (!stored)
        warnSettingsNotStored(m_workspace, command);
}

bool DatabaseCommands::openDemo() {
    const QString command = QStringLiteral("Try the demo district");
    std::filesystem::path demo;
    {
        BusyJob job(m_workspace.window(), m_workspace.statusLine(), command);
        job.progress(QStringLiteral("Building the demo district from the samples"));
        // A failed build returns false with the settings untouched; the BusyJob ends with the
        // scope.
        if (!m_workspace.run(command, [&] {
                demo = import::DemoDistrict::build(settings::dataFolder() / "samples",
                                                   import::DemoDistrict::defaultFolder());
            }))
            return false;
    }
    const QString database = toQt(demo.string());
    m_workspace.useDatabase(database);
    // useDatabase can leave the session closed; then the demo is not stored in the settings and
    // false is returned.
    if (!m_workspace.session().opened())
        return false;
    const bool stored = storeLocation(m_workspace.setup(), settings::file(demo.string()));
    m_workspace.setStatus(QStringLiteral("The demo district ") + database +
                          QStringLiteral(" is open; File > Create makes your own, File > Open opens another."));
    if (!stored)
        warnSettingsNotStored(m_workspace, command);
    return true;
}

void DatabaseCommands::relations() {
    const QString command = QStringLiteral("relations");
    // Relations are created only on a database that is already open.
    if (!m_workspace.ensureOpen(command))
        return;
    if (m_workspace.run(command, [&] { db::Schema::createRelations(m_workspace.session()); }))
        m_workspace.setStatus(QStringLiteral("Relations created"));
}

QString DatabaseCommands::chooseRegistrationFolder(QString& lastFolder) {
    const QString chosen = FileDialog::choose(m_workspace.window(), {FileDialog::Kind::Open,
                                                                     QStringLiteral("Select USS DB-III File Directory"),
                                                                     QStringLiteral("dBase-III files|*.dbf"),
                                                                     lastFolder,
                                                                     {}});
    if (chosen.isEmpty())
        return {};
    // Stores the chosen file's folder, not the file, so the next dialog of the same command opens
    // there.
    lastFolder = toQt(people::RegistrationUpdate::folderOf(fromQt(chosen)));
    return lastFolder;
}

void DatabaseCommands::updateClubs() {
    const QString command = QStringLiteral("Update Clubs");
    const QString folder = chooseRegistrationFolder(m_clubFolder);
    // The folder is chosen before the open database is checked; an empty choice or a closed
    // database ends the command.
    if (folder.isEmpty() || !m_workspace.ensureOpen(command))
        return;
    bool done = false;
    {
        BusyJob job(m_workspace.window(), m_workspace.statusLine(), command);
        people::RegistrationUpdate update(m_workspace.session());
        // Each club code is reported to the BusyJob as the update reaches it.
        update.setProgress([&job](std::string_view code) { job.progress(code); });
        done = m_workspace.run(command, [&] { update.updateClubs(fromQt(folder)); });
    }
    // The status is cleared on failure; announceChanged runs either way.
    m_workspace.setStatus(done ? QStringLiteral("Clubs updated") : QString());
    m_workspace.announceChanged();
}

void DatabaseCommands::updateSwimmers() {
    const QString command = QStringLiteral("Update Swimmers");
    const QString folder = chooseRegistrationFolder(m_swimmerFolder);
    if (folder.isEmpty() || !m_workspace.ensureOpen(command))
        return;
    bool done = false;
    {
        BusyJob job(m_workspace.window(), m_workspace.statusLine(), command);
        people::RegistrationUpdate update(m_workspace.session());
        update.setProgress([&job](std::string_view name) { job.progress(name); });
        // The athlete file name from the settings is passed along with the folder.
        const std::string athletes = m_workspace.setup().getAthleteFilename();
        done = m_workspace.run(command, [&] { update.updateSwimmers(fromQt(folder), athletes); });
    }
    m_workspace.setStatus(done ? QStringLiteral("Swimmers updated") : QString());
    m_workspace.announceChanged();
}

} // namespace wavelog::gui
