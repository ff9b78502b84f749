// wavelog: the desktop program. Opens the database that wavelog.ini names.
#include "gui/main/Menu.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wavelog"));
    wavelog::gui::Menu window(wavelog::settings::Setup::forProgram());
    window.show();
    return app.exec();
}
