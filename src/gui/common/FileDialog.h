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

    // What a dialog with a check box gives back: the chosen name (empty on cancel) and the box.
    struct Choice {
        QString fileName;
        bool optionChecked = false;
    };

    // The chosen full file name, or empty text when the user cancels.
    static QString choose(QWidget* parent, const Request& request);

    // The same with a check box of the given caption in the dialog (unchecked at first).
    static Choice chooseWithOption(QWidget* parent, const Request& request, const QString& option);

    // "Database files|*.mdb" as Qt writes filters: "Database files (*.mdb)"; "*.txt" stays "*.txt".
    static QString qtFilter(const QString& filter);

    // Test hooks. In test mode no dialog is shown: each request is recorded and gets the next
    // queued name (empty text, a cancel, when none is queued).
    static void setTestMode(bool on);
    static void setNextFileName(const QString& name);
    // Whether the option box of the next dialog that has one comes back checked (once).
    static void setNextOptionChecked(bool checked);
    // The requests made since the last call, oldest first; clears the record.
    static std::vector<Request> takeRequests();

private:
    static bool s_testMode;
    static std::deque<QString> s_names;
    static std::vector<Request> s_requests;
    static bool s_nextOption;
};

} // namespace wavelog::gui
