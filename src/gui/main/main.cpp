// wavelog: the desktop program. Opens the database that wavelog.ini names; without one, asks
// whether to create a district, open one, or try the demo district.
#include "gui/common/WindowGeometry.h"
#include "gui/main/Menu.h"
#include "settings/ProgramVersion.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>
#include <csignal>

int main(int argc, char** argv) {
    // A file size limit fails the write, which the job reports naming the file, instead of ending
    // the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wavelog"));
    QApplication::setApplicationVersion(QString::fromLatin1(wavelog::settings::programVersion()));
    // The installed desktop entry and icon carry this id; the desktop ties the window to them.
    QApplication::setDesktopFileName(QStringLiteral("org.wavelog.Wavelog"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.wavelog.Wavelog")));

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Wavelog: a swimming district's results database"));
    options.addHelpOption();
    options.addVersionOption();
    // For an installation check: the whole start-up runs (settings, database, lists, window), then
    // the program ends with status 0.
    const QCommandLineOption quitAfterStart(QStringLiteral("quit-after-start"),
                                            QStringLiteral("Start, open the settings' database, then quit."));
    options.addOption(quitAfterStart);
    options.process(app);

    const auto setup = wavelog::settings::Setup::forProgram();
    // Windows come back at the size and place they had; the tests never name a settings file, so
    // they see the built-in sizes.
    wavelog::gui::WindowGeometry::setSettingsFile(setup.iniFile());
    wavelog::gui::Menu window(setup);
    wavelog::gui::WindowGeometry::keep(&window);
    window.show();
    if (options.isSet(quitAfterStart))
        QTimer::singleShot(0, &app, &QApplication::quit);
    else
        // Asked over the window once it shows, so the newcomer sees where they are.
        QTimer::singleShot(0, &window, &wavelog::gui::Menu::offerFirstStart);
    return app.exec();
}
