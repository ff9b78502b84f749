// The main window's commands that open a window of their own over the workspace: adding a meet,
// the two imports, the lists of the View menu, the set-up dialogs and the Help menu. Each needs the
// workspace only; the commands that act on the club and swimmer lists stay with the main window.
#pragma once

#include <QObject>

class QDialog;

namespace wavelog::gui {

class Workspace;

class WindowCommands : public QObject {
    Q_OBJECT

public:
    // The workspace must outlive this object.
    explicit WindowCommands(Workspace& workspace, QObject* parent = nullptr);

    // The add-meet dialog, modal.
    void addMeet();
    // The import dialog, modal, in meet-file or SDIF mode; afterwards the lists read again (a
    // stopped import may have stored clubs and swimmers too) and the status line says what was
    // committed.
    void importTarn();
    void importSdif();
    // List windows, not modal; each goes when it is closed.
    void meetsImported();
    void meetTypes();
    void bestTimes();
    void possibleDuplicates();
    // The team editing dialog, modal; club codes may have changed or been added.
    void teams();
    void setupLsc();
    // The printer set-up, reading the stored printer profile on first use.
    void setupPrinters();
    void usingWavelog();
    void about();

private:
    void importResults(bool sdif);
    // Shows a window that is not modal and goes when it is closed.
    static void showModeless(QDialog* window);

    Workspace& m_workspace;
};

} // namespace wavelog::gui
