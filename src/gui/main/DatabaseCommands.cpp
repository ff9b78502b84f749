#include "gui/main/DatabaseCommands.h"

#include "db/Schema.h"
#include "gui/common/BusyJob.h"
#include "gui/common/CoreErrors.h"
#include "gui/common/DatabaseChanged.h"
#include "gui/common/FileDialog.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "gui/main/Menu.h"
#include "people/NewDatabase.h"
#include "people/RegistrationUpdate.h"
#include "settings/file.h"

#include <QFileInfo>
#include <QLabel>

namespace wavelog::gui {
namespace {

const QString databaseFilter = QStringLiteral("Database files|*.mdb");

// The settings could not be written (a read-only settings file): the command still worked, but the
// next start will not find this database by itself, which the user must know.
void warnSettingsNotStored(Menu& window, const QString& command) {
    MessageBox::warning(&window, command,
                        toQt(window.setup().iniFile().string()) +
                            QStringLiteral(": the settings file could not be written; the next start will not "
                                           "open this database by itself."));
}

// Stores the database location; true when the settings file took it.
bool storeLocation(const settings::Setup& setup, const settings::file& chosen) {
    const bool path = setup.setPath(chosen.pathName());
    const bool name = setup.setFilename(chosen.rootName());
    return path && name;
}

} // namespace

DatabaseCommands::DatabaseCommands(Menu& window) : QObject(&window), m_window(window) {}

void DatabaseCommands::open() {
    const QString command = QStringLiteral("Open");
    const QString chosen = FileDialog::choose(
        &m_window, {FileDialog::Kind::Open, QStringLiteral("Open a results database"), databaseFilter, {}, {}});
    if (chosen.isEmpty())
        return;
    const settings::file file(fromQt(chosen));
    const QString database = toQt(settings::Setup::databaseFile(file.pathName(), file.rootName()).string());
    if (!QFileInfo(database).isFile()) {
        MessageBox::warning(&m_window, command, database + QStringLiteral(": no such results database file."));
        return;
    }
    // Opened in the session first: a file that is not ours is refused there, and the database held
    // before stays open, listed, and named by the settings.
    bool found = false;
    if (!m_window.openSession(database, command, found) || !found)
        return;
    const bool stored = storeLocation(m_window.setup(), file);
    m_window.openAndList(database);
    m_window.setWindowTitle(QStringLiteral("Wavelog: ") + chosen);
    if (!stored)
        warnSettingsNotStored(m_window, command);
}

void DatabaseCommands::create() {
    const QString command = QStringLiteral("Create");
    const QString chosen = FileDialog::choose(
        &m_window, {FileDialog::Kind::Save, QStringLiteral("Create a results database"), databaseFilter,
                    toQt(m_window.setup().getPath()), QStringLiteral("SwimData.mdb")});
    if (chosen.isEmpty())
        return;
    const settings::file file(fromQt(chosen));
    const std::string baseName = file.pathName() + file.rootName();
    const QString held = toQt(m_window.session().getPath());
    bool made = false;
    {
        BusyJob job(&m_window, m_window.statusLine(), command);
        made = runGuarded(&m_window, command, [&] {
            auto& db = m_window.session();
            db.CloseDB();
            people::createNewDatabase(db, baseName);
        });
    }
    if (!made) {
        m_window.session().CloseDB();
        if (!held.isEmpty())
            m_window.openAndList(held);
        return;
    }
    const bool stored = storeLocation(m_window.setup(), file);
    m_window.openAndList(toQt(baseName) + QStringLiteral(".mdb"));
    m_window.setStatus(QStringLiteral("Database template created"));
    if (!stored)
        warnSettingsNotStored(m_window, command);
}

void DatabaseCommands::relations() {
    const QString command = QStringLiteral("relations");
    if (!m_window.ensureOpen(command))
        return;
    if (runGuarded(&m_window, command, [&] { db::Schema::createRelations(m_window.session()); }))
        m_window.setStatus(QStringLiteral("Relations created"));
}

QString DatabaseCommands::chooseRegistrationFolder(QString& lastFolder) {
    const QString chosen = FileDialog::choose(&m_window, {FileDialog::Kind::Open,
                                                          QStringLiteral("Select USS DB-III File Directory"),
                                                          QStringLiteral("dBase-III files|*.dbf"),
                                                          lastFolder,
                                                          {}});
    if (chosen.isEmpty())
        return {};
    lastFolder = toQt(people::RegistrationUpdate::folderOf(fromQt(chosen)));
    return lastFolder;
}

void DatabaseCommands::updateClubs() {
    const QString command = QStringLiteral("Update Clubs");
    const QString folder = chooseRegistrationFolder(m_clubFolder);
    if (folder.isEmpty() || !m_window.ensureOpen(command))
        return;
    bool done = false;
    {
        BusyJob job(&m_window, m_window.statusLine(), command);
        people::RegistrationUpdate update(m_window.session());
        update.setProgress([&job](std::string_view code) { job.progress(code); });
        done = runGuarded(&m_window, command, [&] { update.updateClubs(fromQt(folder)); });
    }
    m_window.setStatus(done ? QStringLiteral("Clubs updated") : QString());
    DatabaseChanged::announce(m_window.session());
}

void DatabaseCommands::updateSwimmers() {
    const QString command = QStringLiteral("Update Swimmers");
    const QString folder = chooseRegistrationFolder(m_swimmerFolder);
    if (folder.isEmpty() || !m_window.ensureOpen(command))
        return;
    bool done = false;
    {
        BusyJob job(&m_window, m_window.statusLine(), command);
        people::RegistrationUpdate update(m_window.session());
        update.setProgress([&job](std::string_view name) { job.progress(name); });
        const std::string athletes = m_window.setup().getAthleteFilename();
        done = runGuarded(&m_window, command, [&] { update.updateSwimmers(fromQt(folder), athletes); });
    }
    m_window.setStatus(done ? QStringLiteral("Swimmers updated") : QString());
    DatabaseChanged::announce(m_window.session());
}

} // namespace wavelog::gui
