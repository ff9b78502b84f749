// wavelog-screenshots INIFILE OUTDIR [MEETFILE]: renders the main window and some of its dialogs and windows,
// working on the database that INIFILE names, into PNG files in OUTDIR (for the README). Runs
// without a display. A meet file given is opened in the fastest-times window first.
#include "gui/common/FileDialog.h"
#include "gui/common/MessageBox.h"
#include "gui/import/ImportFileChooser.h"
#include "gui/import/ImportMeet.h"
#include "gui/import/UnmatchedSwmrs.h"
#include "gui/main/About.h"
#include "gui/main/Menu.h"
#include "gui/main/frmSetup.h"
#include "gui/main/getCourse.h"
#include "gui/meets/swmrEvents.h"
#include "gui/meets/vwMeets.h"
#include "gui/people/SwimmerData.h"
#include "gui/printing/Printerdata.h"
#include "gui/rankings/AgeGrpSwim.h"
#include "gui/rankings/ReptDepth.h"
#include "import/MatchingSession.h"
#include "qtprint/QtPrinter.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

bool save(QWidget& widget, const QDir& folder, const QString& name) {
    widget.show();
    QApplication::processEvents();
    const QString file = folder.filePath(name);
    if (!widget.grab().save(file)) {
        QTextStream(stderr) << "error: " << file << ": cannot be written\n";
        return false;
    }
    QTextStream(stdout) << file << "\n";
    return true;
}

// The print preview of the shown ranking, as "Print" opens it: grabbed once it is up, then closed.
bool savePrintPreview(QWidget& rankings, wavelog::qtprint::QtPrinter& printer, const QDir& folder) {
    printer.setOutput(wavelog::qtprint::QtPrinter::Output::Preview);
    printer.setPreviewParent(&rankings);
    bool saved = false;
    QTimer::singleShot(300, [&] {
        QWidget* preview = QApplication::activeModalWidget();
        if (!preview)
            return;
        preview->resize(760, 900);
        QApplication::processEvents();
        saved = save(*preview, folder, QStringLiteral("print-preview.png"));
        preview->close();
    });
    rankings.findChild<QPushButton*>(QStringLiteral("Printit"))->click();
    if (!saved)
        QTextStream(stderr) << "error: the print preview did not open\n";
    return saved;
}

// The question of a first start (settings that name no database), as the newcomer sees it over
// the empty window: grabbed once it is up, then closed, which chooses nothing.
bool saveFirstStart(const QDir& folder) {
    QTemporaryDir scratch;
    wavelog::gui::Menu window(
        wavelog::settings::Setup{std::filesystem::path(scratch.filePath("wavelog.ini").toStdString())});
    window.show();
    bool saved = false;
    QTimer::singleShot(300, [&] {
        QWidget* question = QApplication::activeModalWidget();
        if (!question)
            return;
        saved = save(*question, folder, QStringLiteral("first-start.png"));
        question->close();
    });
    window.offerFirstStart();
    if (!saved)
        QTextStream(stderr) << "error: the first-start question did not show\n";
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        QTextStream(stderr) << "usage: wavelog-screenshots INIFILE OUTDIR [MEETFILE]\n";
        return 2;
    }
    const wavelog::settings::Setup setup{std::filesystem::path(argv[1])};
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(out.path())) {
        QTextStream(stderr) << "error: " << out.path() << ": cannot be made\n";
        return 1;
    }
    wavelog::gui::Menu window(setup);
    if (!window.session().opened()) {
        QTextStream(stderr) << "error: " << window.settingsDatabase() << ": no results database to show\n";
        return 1;
    }
    window.resize(720, 480);
    window.setClub(QStringLiteral("BLU"));
    wavelog::gui::frmSetup setupDialog(setup, &window);
    wavelog::gui::About about(&window);
    wavelog::gui::vwMeets meets(window.session(), &window);
    wavelog::gui::swmrEvents swims(window.session(), QStringLiteral("Nora"), QStringLiteral("Ashworth"), &window);
    wavelog::qtprint::QtPrinter printer;
    wavelog::printing::clsPrinters profile(printer, setup);
    wavelog::gui::Printerdata printerDialog(profile, printer, setup, &window);
    wavelog::gui::SwimmerData swimmer(window.session(), QStringLiteral("BLU"), QString(), &window);
    wavelog::gui::AgeGrpSwim fastest(window.session(), printer, &window);
    fastest.findChild<QLineEdit*>(QStringLiteral("Ages"))->setText(QStringLiteral("Senior"));
    fastest.find();
    // The import dialog in SDIF mode on the sample meet file, its heading read as a click does.
    wavelog::gui::ImportMeet import(window.session(), setup, printer, &window);
    import.setsdi();
    import.chooser().setFolder(QStringLiteral("samples"));
    import.chooser().chooseFile(QStringLiteral("bluegrass-sprint.cl2"));
    // The unmatched-swimmer dialog with two made-up entries, the first clicked for its candidates.
    auto matching =
        wavelog::import::MatchingSession::forSdif(window.session(),
                                                  {wavelog::import::UnmatchedEntry::sdif("ASHWORTH, NORAH", "BLU"),
                                                   wavelog::import::UnmatchedEntry::sdif("PEMBERTON, LUKE J", "BLU")},
                                                  nullptr);
    wavelog::gui::UnmatchedSwmrs unmatched(matching, printer, "Bluegrass Sprint Classic", {}, &window);
    auto* entries = unmatched.findChild<QListWidget*>(QStringLiteral("unmatchedlist"));
    entries->setCurrentRow(0);
    emit entries->itemClicked(entries->item(0));
    if (argc == 4) {
        // The meet file comes from the command line, not from a file dialog on a screen.
        wavelog::gui::FileDialog::setTestMode(true);
        wavelog::gui::FileDialog::setNextFileName(QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath());
        fastest.openMeetFile();
    }
    wavelog::gui::ReptDepth depth(&fastest);
    wavelog::gui::getCourse course(&window);
    const bool saved =
        save(window, out, QStringLiteral("main-window.png")) &&
        save(setupDialog, out, QStringLiteral("setup-dialog.png")) && save(about, out, QStringLiteral("about.png")) &&
        save(meets, out, QStringLiteral("meets-list.png")) && save(swims, out, QStringLiteral("swims-window.png")) &&
        save(printerDialog, out, QStringLiteral("printer-setup.png")) &&
        save(swimmer, out, QStringLiteral("swimmer-data.png")) &&
        save(fastest, out, QStringLiteral("fastest-times.png")) &&
        save(import, out, QStringLiteral("import-dialog.png")) &&
        save(unmatched, out, QStringLiteral("unmatched-swimmers.png")) &&
        save(depth, out, QStringLiteral("zone-depth.png")) && save(course, out, QStringLiteral("team-file-course.png"));
    return saved && savePrintPreview(fastest, printer, out) && saveFirstStart(out) ? 0 : 1;
}
