/*
 * openSession is the single way a database is opened; ensureOpen, useDatabase and reopen build on
 * it by adding the missing-file warning, the caption and signal, or closing on failure. Every
 * database job runs through runGuarded over the stored window. The constructor also registers the
 * protected-file list and sets the printer to preview.
 */
#include "gui/common/Workspace.h"

#include "db/OlderSchema.h"
#include "db/Schema.h"
#include "db/version.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "gui/common/SpokenText.h"
#include "printing/clsPrinters.h"
#include "qtprint/QtPrinter.h"

#include <QFileInfo>
#include <QLabel>
#include <QWidget>

namespace wavelog::gui {

Workspace::Workspace(settings::Setup setup, QObject* parent)
    : QObject(parent), m_setup(std::move(setup)), m_protectedFiles([this] {
          std::vector<settings::ProtectedFile> files;
          if (m_db.opened())
              files = settings::ProtectedFiles::databaseFiles(m_db.getPath());
          files.push_back({m_setup.iniFile(), "the settings file"});
          return files;
      }),
      m_printer(std::make_unique<qtprint::QtPrinter>()) {
    m_printer->setOutput(qtprint::QtPrinter::Output::Preview);
}

Workspace::~Workspace() = default;

printing::clsPrinters& Workspace::printerProfile() {
    // Built on the first call, so the profile is read from the settings only when something asks
    // for it.
    if (!m_printerProfile)
        m_printerProfile = std::make_unique<printing::clsPrinters>(*m_printer, m_setup);
    return *m_printerProfile;
}

void Workspace::setWindow(QWidget* window, QLabel* statusLine) {
    m_window = window;
    m_status = statusLine;
    m_printer->setPreviewParent(window);
}

void Workspace::setStatus(const QString& text) {
    if (m_status)
        setSpokenText(m_status, text);
}

QString Workspace::settingsDatabase() const {
    return toQt(settings::Setup::databaseFile(m_setup.getPath(), m_setup.getFileName()).string());
}

bool Workspace::run(const QString& command, const std::function<void()>& job) {
    return runGuarded(m_window, m_db, command, job);
}

bool Workspace::openSession(const QString& fullName, const QString& command, bool& found) {
    bool older = false;
    found = false;
    // The first attempt refuses a schema upgrade; OlderSchema is caught inside the job, so the run
    // counts as successful and the question can follow.
    const bool ran = run(command, [&] {
        try {
            found = m_db.openDB(fromQt(fullName), db::SchemaUpgrade::Refused);
            // A file of this version may still lack look-up indexes an older program did not make.
            if (found)
                db::Schema::ensureIndexes(m_db);
        } catch (const db::OlderSchema&) {
            older = true;
        }
    });
    // A failed run or a plain success returns here; only an older file goes on to the question.
    if (!ran || !older)
        return ran;
    // The upgrade is a change to the district's file: it is asked for, never made silently.
    const QString question =
        fullName + QStringLiteral(" was made by an older Wavelog (schema version 1.1). Upgrade it to "
                                  "version %1 now? The file is changed for this program.")
                       .arg(QString::fromLatin1(db::version::current()));
    if (!MessageBox::ask(m_window, QStringLiteral("Upgrade database?"), question))
        return false;
    // After a Yes, the file is opened again without the Refused argument.
    return run(command, [&] { found = m_db.openDB(fromQt(fullName)); });
}

bool Workspace::ensureOpen(const QString& command) {
    if (m_db.opened())
        return true;
    const QString fullName = settingsDatabase();
    bool found = false;
    if (!openSession(fullName, command, found))
        return false;
    // openSession can succeed yet find no file; only that case shows this warning.
    if (!found) {
        MessageBox::warning(m_window, command,
                            fullName + QStringLiteral(": no such results database file. Open one with File > "
                                                      "Open, or make one with File > Create."));
        return false;
    }
    return true;
}

void Workspace::useDatabase(const QString& fullName, const QString& caption) {
    m_caption = caption.isEmpty() ? startCaption + fullName : caption;
    if (QFileInfo(fullName).isFile())
        reopen(fullName, tr("Open"));
    else
        m_db.CloseDB();
    emit databaseReplaced(m_caption);
}

bool Workspace::reopen(const QString& fullName, const QString& command) {
    bool found = false;
    // The session's path must also equal the requested one, so a session left on another file
    // counts as failure and is closed.
    const bool opened = openSession(fullName, command, found) && found && m_db.getPath() == fromQt(fullName);
    if (!opened)
        m_db.CloseDB();
    return opened;
}

void Workspace::announceNewContents() {
    // The replacement signal goes first, then the change signal, so windows that follow only
    // changes also read again.
    emit databaseReplaced(m_caption);
    announceChanged();
}

} // namespace wavelog::gui
