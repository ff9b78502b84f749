// The file dialogs of the desktop program (the main window's cDlg and every other "choose a file"),
// with test hooks: a test names the file the next dialog returns and reads what was asked.
#pragma once

#include <QString>
#include <deque>
#include <vector>

class QWidget;

namespace wavelog::gui {

class FileDialog {
public:
    enum class Kind { Open, Save };

    // What a command hands the dialog. The filter is written the program's way, description and
    // pattern separated by '|', several patterns by ';' ("Database files|*.mdb", "*.txt").
    struct Request {
        Kind kind = Kind::Open;
        QString title;
        QString filter;
        QString folder;   // start folder; empty for the dialog's own choice
        QString fileName; // file name filled in (save dialogs)
    };

    // The chosen full file name, or empty text when the user cancels.
    static QString choose(QWidget* parent, const Request& request);

    // "Database files|*.mdb" as Qt writes filters: "Database files (*.mdb)"; "*.txt" stays "*.txt".
    static QString qtFilter(const QString& filter);

    // Test hooks. In test mode no dialog is shown: each request is recorded and gets the next
    // queued name (empty text, a cancel, when none is queued).
    static void setTestMode(bool on);
    static void setNextFileName(const QString& name);
    // The requests made since the last call, oldest first; clears the record.
    static std::vector<Request> takeRequests();

private:
    static bool s_testMode;
    static std::deque<QString> s_names;
    static std::vector<Request> s_requests;
};

} // namespace wavelog::gui
