// The desktop program's working state, kept apart from its windows: the one database session, the
// settings, the printer with its stored profile, and the "database changed" signal that every open
// list follows. The main window makes one and wires its menus to commands that take it; commands
// reach the session, the status line and the window their questions are shown over through it.
#pragma once

#include "db/dBase.h"
#include "gui/common/CoreErrors.h"
#include "gui/common/DatabaseChanged.h"
#include "settings/ProtectedFiles.h"
#include "settings/Setup.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace wavelog::printing {
class clsPrinters;
}

namespace wavelog::qtprint {
class QtPrinter;
}

namespace wavelog::gui {

class Workspace : public QObject {
    Q_OBJECT

public:
    // The window's caption for a database named by the settings (followed by its full name).
    static inline const QString startCaption = QStringLiteral("Wavelog 1.4: ");

    // Works with the given settings (Setup::forProgram() in the program); no database is open yet.
    explicit Workspace(settings::Setup setup, QObject* parent = nullptr);
    ~Workspace() override;

    db::dBase& session() { return m_db; }
    const settings::Setup& setup() const { return m_setup; }
    // The program's printer: the system's default until Setup > Setup Printers chooses another.
    // Every printed list is shown in a print preview first.
    qtprint::QtPrinter& printer() { return *m_printer; }
    // The printer and label profile of the settings, read on first use.
    printing::clsPrinters& printerProfile();

    // Where commands speak: the window their dialogs and messages are shown over (also the print
    // preview's parent) and its one-line status text. Set once by the main window; both may be null.
    void setWindow(QWidget* window, QLabel* statusLine);
    QWidget* window() const { return m_window; }
    QLabel* statusLine() const { return m_status; }
    // Shows the text in the status line and tells assistive tools it changed.
    void setStatus(const QString& text);

    // The database the settings name (Path + Filename + ".mdb").
    QString settingsDatabase() const;

    // Opens the file in the session. A file of an older schema version is upgraded only when the
    // user answers Yes to the question; a failure is reported. False when it failed or was declined;
    // `found` says whether the file exists.
    bool openSession(const QString& fullName, const QString& command, bool& found);
    // Opens the settings' database when no database is open (after compaction, say). True when a
    // database is open afterwards; a failure is reported to the user.
    bool ensureOpen(const QString& command);
    // Makes the file the session's database: closes the one held, opens the file when it exists (a
    // failure is reported and leaves none open), and says so with databaseReplaced, whose caption
    // names it for the window.
    // An empty caption is the start-up caption followed by the full name.
    void useDatabase(const QString& fullName, const QString& caption = {});
    // Opens the file again after a job that closed the session (a compaction); a failure is
    // reported and leaves none open. The lists keep their choice: announce the change after it.
    bool reopen(const QString& fullName, const QString& command);
    // The caption the last useDatabase gave.
    const QString& caption() const { return m_caption; }

    // runGuarded over the window: a database error is named by the session's file.
    bool run(const QString& command, const std::function<void()>& job);

    // The session's "database changed" signal: announce after a command changed what the database
    // holds; follow to read again (see DatabaseChanged).
    void announceChanged() { emit m_changed.changed(); }
    // The database now holds what it did not (a whole history imported): the lists are read anew
    // from the first club, and every window reads again.
    void announceNewContents();
    template <typename Reread> void follow(QObject* receiver, Reread reread) {
        connect(&m_changed, &DatabaseChanged::changed, receiver, reread);
    }

signals:
    // The session now holds another database, or none: the lists are read anew from the first club.
    void databaseReplaced(const QString& caption);

private:
    db::dBase m_db;
    DatabaseChanged m_changed{m_db};
    settings::Setup m_setup;
    // No file the program writes may be the open database, its companions or the settings file.
    settings::ProtectedFiles::Guard m_protectedFiles;
    std::unique_ptr<qtprint::QtPrinter> m_printer;
    std::unique_ptr<printing::clsPrinters> m_printerProfile;
    QPointer<QWidget> m_window;
    QPointer<QLabel> m_status;
    QString m_caption;
};

} // namespace wavelog::gui
