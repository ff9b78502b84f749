/*
 * Turns each menu command into a window over the shared workspace. Commands that read the database
 * first pass ensureOpen with their own name and stop when it refuses; the set-up, guide and About
 * commands skip that check. Modal dialogs run to their end with exec() and then announce a change,
 * so the main window's lists read the database again whether or not anything was stored. Windows
 * that are not modal go to showModeless and live until closed, and the duplicates window announces
 * its own changes through its signal.
 */
#include "gui/main/WindowCommands.h"

#include "gui/common/Workspace.h"
#include "gui/import/ImportMeet.h"
#include "gui/main/About.h"
#include "gui/main/UserGuide.h"
#include "gui/main/frmSetup.h"
#include "gui/meets/addMeet.h"
#include "gui/meets/viewMeetTypes.h"
#include "gui/meets/vwMeets.h"
#include "gui/people/PossibleDuplicates.h"
#include "gui/people/editTeams.h"
#include "gui/printing/Printerdata.h"
#include "gui/rankings/AgeGrpSwim.h"
#include "qtprint/QtPrinter.h"

namespace wavelog::gui {

WindowCommands::WindowCommands(Workspace& workspace, QObject* parent) : QObject(parent), m_workspace(workspace) {}

void WindowCommands::showModeless(QDialog* window) {
    // Without this a closed window only hides and stays in memory under the main window until that
    // goes; with it each close frees the dialog.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void WindowCommands::addMeet() {
    if (!m_workspace.ensureOpen(QStringLiteral("Add meet to list")))
        return;
    gui::addMeet dialog(m_workspace.session(), m_workspace.window());
    dialog.exec();
    // Announced after every close, Cancel included, since no result of the dialog is read here.
    m_workspace.announceChanged();
}

void WindowCommands::importTarn() {
    importResults(false);
}

void WindowCommands::importSdif() {
    importResults(true);
}

void WindowCommands::importResults(bool sdif) {
    if (!m_workspace.ensureOpen(QStringLiteral("Import")))
        return;
    ImportMeet dialog(m_workspace.session(), m_workspace.setup(), m_workspace.printer(), m_workspace.window());
    // The mode is set before exec(), so the dialog opens in meet-file or SDIF form.
    sdif ? dialog.setsdi() : dialog.setTarn();
    dialog.exec();
    // A message box closing together with the dialog can leave no window with the keyboard (the
    // window manager gives it to neither): the main window takes it back.
    if (QWidget* window = m_workspace.window())
        window->activateWindow();
    m_workspace.announceChanged();
    // The status line always speaks of this import: an earlier import's "Committed" must not stay
    // there after a stop, a No or a Cancel.
    m_workspace.setStatus(dialog.committedText().isEmpty() ? QStringLiteral("Nothing was imported")
                                                           : dialog.committedText());
}

void WindowCommands::meetsImported() {
    if (m_workspace.ensureOpen(QStringLiteral("Meets imported")))
        showModeless(new vwMeets(m_workspace.session(), m_workspace.window()));
}

void WindowCommands::meetTypes() {
    if (m_workspace.ensureOpen(QStringLiteral("Meet types")))
        showModeless(new viewMeetTypes(m_workspace.session(), m_workspace.window()));
}

void WindowCommands::bestTimes() {
    if (m_workspace.ensureOpen(QStringLiteral("Best times")))
        showModeless(new AgeGrpSwim(m_workspace.session(), m_workspace.printer(), m_workspace.window()));
}

void WindowCommands::possibleDuplicates() {
    if (!m_workspace.ensureOpen(QStringLiteral("Possible duplicates")))
        return;
    auto* window = new PossibleDuplicates(m_workspace.session(), m_workspace.window());
    // Each change made in that window reaches the main lists at once, not only when it closes.
    connect(window, &PossibleDuplicates::swimmersChanged, &m_workspace, &Workspace::announceChanged);
    showModeless(window);
}

void WindowCommands::teams() {
    if (!m_workspace.ensureOpen(QStringLiteral("Teams")))
        return;
    editTeams(m_workspace.session(), m_workspace.window()).exec();
    m_workspace.announceChanged();
}

void WindowCommands::setupLsc() {
    frmSetup dialog(m_workspace.setup(), m_workspace.window());
    dialog.exec();
}

void WindowCommands::setupPrinters() {
    // Run through the workspace under its command name rather than called directly.
    m_workspace.run(QStringLiteral("Setup Printers"), [this] {
        Printerdata dialog(m_workspace.printerProfile(), m_workspace.printer(), m_workspace.setup(),
                           m_workspace.window());
        dialog.exec();
    });
}

void WindowCommands::usingWavelog() {
    UserGuide::open(m_workspace.window());
}

void WindowCommands::about() {
    showModeless(new About(m_workspace.window()));
}

} // namespace wavelog::gui
