// The import dialog ("Import Tarn Meet File"), the one way results enter the database from the
// desktop program. In SDIF mode it imports SDIF result files, in meet-file mode the meet-manager
// program's meet files. The user chooses a file (its meet heading fills the texts), sets the
// options and begins the import, which runs in one transaction that the user confirms at its end,
// or cancels on the way.
#pragma once

#include "import/ImportFormats.h"
#include "import/ImportRequest.h"

#include <QDialog>
#include <QString>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace wavelog::db {
class dBase;
}
namespace wavelog::printing {
class Printer;
}
namespace wavelog::settings {
class Setup;
}

namespace wavelog::gui {

class CourseChooser;

class DesktopImportInteraction;
class ImportFileChooser;

class ImportMeet : public QDialog {
    Q_OBJECT

public:
    enum class Mode { Sdif, MeetFile };

    // Opens at the data folder of the settings (the folder of the last import). db, setup and
    // printer (for the unmatched list's Print) must outlive the dialog. Starts in meet-file mode.
    ImportMeet(db::dBase& db, const settings::Setup& setup, printing::Printer& printer, QWidget* parent = nullptr);
    ~ImportMeet() override;

    // SDIF mode: SDIF result files.
    void setsdi();
    // Meet-file mode: ".mt4" and ".mt6" meet files.
    void setTarn();
    Mode mode() const { return m_mode; }

    // The file chooser, for choosing a folder and a file as the user would.
    ImportFileChooser& chooser() { return *m_chooser; }

    // Begin Import: checks the file and texts (each problem said in a message, nothing started),
    // runs the import and asks for its confirmation. A failure or Cancel leaves the database as it
    // was and the dialog open; an import that ran to its end closes it.
    void beginImport();
    // Cancel: closes the dialog; while an import runs, stops it and rolls it back instead.
    void reject() override;
    bool importRunning() const { return m_running; }
    // After a committed import, what the main window's status line says of it
    // ("Committed: 412 swims of Summer Open"); empty otherwise.
    const QString& committedText() const { return m_committed; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void fileChosen(const QString& path);
    void showHeading(const std::string& name, const std::string& location, const std::string& course,
                     const std::optional<db::Date>& date);
    // The request the controls make; the texts as typed.
    import::ImportRequest request() const;
    import::FileKind kind() const;
    // Runs the core's import of the chosen file and shows its result; the dialog closes after an
    // import that ran to its end.
    void runImport(const import::ImportRequest& typed);
    // Says why the request was refused (the texts, the date): both text problems, location first.
    void showRefusal(const import::ImportRequest& typed, const std::exception& refusal);
    void setRunning(bool running);

    db::dBase& m_db;
    const settings::Setup& m_setup;
    printing::Printer& m_printer;
    Mode m_mode = Mode::MeetFile;
    DesktopImportInteraction* m_interaction = nullptr; // while an import runs
    bool m_running = false;
    QString m_committed;

    ImportFileChooser* m_chooser = nullptr;
    QWidget* m_options = nullptr;
    QLabel* m_instruction = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_location = nullptr;
    QLineEdit* m_date = nullptr;
    QComboBox* m_meetType = nullptr;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
    QCheckBox* m_requireLsc = nullptr;
    QCheckBox* m_ignoreClub = nullptr;
    QCheckBox* m_splits = nullptr;
    QCheckBox* m_addUnmatched = nullptr;
    QCheckBox* m_onlyOneTeam = nullptr;
    QLineEdit* m_teamName = nullptr;
    QButtonGroup* m_times = nullptr;
    CourseChooser* m_course = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace wavelog::gui
