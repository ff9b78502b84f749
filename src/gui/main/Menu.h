// The main window: the club list, the chosen club's swimmers, the status line and every menu. It
// wires its menus to commands that take the workspace (the session, settings, printer and
// "database changed" signal it owns), and keeps only what acts on its own lists.
#pragma once

#include "gui/common/Workspace.h"

#include <QMainWindow>
#include <QString>
#include <memory>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace wavelog::qtprint {
class QtPrinter;
}

namespace wavelog::gui {

class BusyWait;
class DatabaseCommands;
class MaintenanceCommands;
class ExportCommands;
class WindowCommands;

class Menu : public QMainWindow {
    Q_OBJECT

public:
    // The caption before a database is named, and its prefix at start-up.
    static inline const QString baseCaption = QStringLiteral("Wavelog");
    static inline const QString& startCaption = Workspace::startCaption;

    // Works with the given settings (Setup::forProgram() in the program); runs start-up at once.
    explicit Menu(settings::Setup setup, QWidget* parent = nullptr);
    ~Menu() override;

    // Start-up: reads Path and Filename, shows them in the caption, opens that database when the
    // file exists and lists its clubs, selecting the first. A file that is not a results database
    // is reported and nothing is opened.
    void startUp();
    // The same for a database file the caller names, with the start-up caption.
    void openAndList(const QString& fullName);

    // When no database is open after start-up (the settings name none that exists), asks whether to
    // create a new district, open an existing one or try the demo district, and does what is chosen.
    // The program calls it once its window shows.
    void offerFirstStart();

    Workspace& workspace() { return *m_workspace; }
    db::dBase& session() { return m_workspace->session(); }
    qtprint::QtPrinter& printer() { return m_workspace->printer(); }
    const settings::Setup& setup() const { return m_workspace->setup(); }
    QString settingsDatabase() const { return m_workspace->settingsDatabase(); }
    bool ensureOpen(const QString& command) { return m_workspace->ensureOpen(command); }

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
    void setStatus(const QString& text) { m_workspace->setStatus(text); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildMenus();
    // The session holds another database (or none): the caption names it, the lists start afresh.
    void databaseReplaced(const QString& caption);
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
    // The swimmer dialog (not modal) for the chosen club, at the chosen swimmer; nothing without a club.
    void showSwimmerData();
    // The swimmer search, modal; its choice is made in the lists.
    void search();
    // Focus moves down the window as it is read: clubs, swimmers, then the buttons under them.
    void orderFocus();

    std::unique_ptr<Workspace> m_workspace;
    BusyWait* m_busyWait = nullptr;
    DatabaseCommands* m_databaseCommands = nullptr;
    MaintenanceCommands* m_maintenance = nullptr;
    ExportCommands* m_exports = nullptr;
    WindowCommands* m_windows = nullptr;

    QListWidget* m_clubList = nullptr;
    QListWidget* m_swimmerList = nullptr;
    QPushButton* m_showMeets = nullptr;
    QPushButton* m_showTimes = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace wavelog::gui
