/*
 * Builds the guide's path from the program folder and whether the run is portable, then hands it
 * to the desktop's viewer as a local file URL.
 */
#include "gui/main/UserGuide.h"

#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "settings/ProgramFolder.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace wavelog::gui {

QString UserGuide::file() {
    const auto folder = settings::programFolder();
    return toQt((settings::documentationFolderFor(folder, settings::portableRun(folder)) / "user-guide.md").string());
}

void UserGuide::open(QWidget* parent) {
    const QString guide = file();
    const QString title = QStringLiteral("Using Wavelog");
    // Checked first, so a missing guide gets its own message rather than the viewer's failure.
    if (!QFileInfo(guide).isFile()) {
        MessageBox::warning(parent, title, guide + QStringLiteral(": the user guide is not installed"));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(guide)))
        MessageBox::warning(parent, title,
                            QStringLiteral("No program on this desktop shows the user guide; read it at ") + guide);
}

} // namespace wavelog::gui
