// The main window: the club list, the chosen club's swimmers, the status line and every menu. It
// owns the one database session and the settings, and lends them to the commands and dialogs it
// starts.
#pragma once

#include "db/dBase.h"
#include "printing/clsPrinters.h"
#include "settings/ProtectedFiles.h"
#include "settings/Setup.h"

#include <QMainWindow>
#include <QString>
#include <memory>

class QDialog;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace wavelog::printing {
class clsPrinters;
}

namespace wavelog::qtprint {
class QtPrinter;
}

namespace wavelog::gui {

class BusyWait;
class DatabaseCommands;
class MaintenanceCommands;
class ExportCommands;

class Menu : public QMainWindow {
    Q_OBJECT

public:
    // The caption before a database is named, and its prefix at start-up.
    static inline const QString baseCaption = QStringLiteral("Wavelog");
    static inline const QString startCaption = QStringLiteral("Wavelog 1.4: ");

    // Works with the given settings (Setup::forProgram() in the program); runs start-up at once.
    explicit Menu(settings::Setup setup, QWidget* parent = nullptr);
    ~Menu() override;

    // Start-up: reads Path and Filename, shows them in the caption, opens that database when the
    // file exists and lists its clubs, selecting the first. A file that is not a results database
    // is reported and nothing is opened.
    void startUp();
    // The same for a database file the caller names, with the start-up caption.
    void openAndList(const QString& fullName);

    // Opens the file in the session. A file of an older schema version is upgraded only when the
    // user answers Yes to the question; a failure is reported. False when it failed or was declined;
    // `found` says whether the file exists.
    bool openSession(const QString& fullName, const QString& command, bool& found);

    db::dBase& session() { return m_db; }
    // The program's printer: the system's default until Setup > Setup Printers chooses another.
    qtprint::QtPrinter& printer() { return *m_printer; }
    const settings::Setup& setup() const { return m_setup; }

    // The database the settings name (Path + Filename + ".mdb"), as shown in the caption.
    QString settingsDatabase() const;

    // Opens the settings' database when no database is open (after compaction, say). True when a
    // database is open afterwards; a failure is reported to the user.
    bool ensureOpen(const QString& command);

    // Which club is chosen after the club list is filled anew.
    enum class ClubChoice { First, Same };
    // Fills the club list anew from the database, in club-code order, and chooses the first club or
    // the one chosen before (none when it has gone), listing its swimmers.
    void fillClubs(ClubChoice choice);
    // Empties both lists, as when no database is open.
    void clearLists();
    // Selects the first club whose code contains the text and lists its swimmers; with none,
    // nothing is selected.
    void setClub(const QString& text);
    // Lists the swimmers of the chosen club again (after their names changed).
    void refreshSwimmers();

    // The one-line status text under the lists.
    QLabel* statusLine() const { return m_status; }
    void setStatus(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildMenus();
    void listSwimmers(const QString& clubCode);
    // Makes the swimmer with that key the chosen one when the list shows it.
    void chooseSwimmer(qlonglong swimmerKey);
    // The swimmer entry chosen in the list, or null.
    const QListWidgetItem* chosenSwimmer() const;
    // The chosen swimmer's swims (not modal) and meets (modal); nothing without a chosen swimmer.
    void showSwimmerTimes();
    void showSwimmerMeets();
    // True when the listed swimmer is still stored; otherwise says so and reads the lists again.
    bool stillStored(const QListWidgetItem& entry, const QString& command);
    // Shows a window that is not modal and goes when it is closed.
    static void showModeless(QDialog* window);

    // Opens the printer set-up, reading the stored printer profile on first use.
    void setupPrinters();
    // The swimmer dialog (not modal) for the chosen club, at the chosen swimmer; nothing without a club.
    void showSwimmerData();

    db::dBase m_db;
    settings::Setup m_setup;
    // No file this window writes may be the open database, its companions or the settings file.
    settings::ProtectedFiles::Guard m_protectedFiles;
    std::unique_ptr<qtprint::QtPrinter> m_printer;
    std::unique_ptr<printing::clsPrinters> m_printerProfile;
    BusyWait* m_busyWait = nullptr;
    DatabaseCommands* m_databaseCommands = nullptr;
    MaintenanceCommands* m_maintenance = nullptr;
    ExportCommands* m_exports = nullptr;

    QListWidget* m_clubList = nullptr;
    QListWidget* m_swimmerList = nullptr;
    QPushButton* m_showMeets = nullptr;
    QPushButton* m_showTimes = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace wavelog::gui
