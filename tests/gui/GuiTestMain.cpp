// The GUI tests run inside one QApplication on the offscreen platform, so they need no display,
// with every message box and file dialog answered by the tests themselves.
#include "gui/common/FileDialog.h"
#include "gui/common/MessageBox.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    wavelog::gui::MessageBox::setTestMode(true);
    wavelog::gui::FileDialog::setTestMode(true);
    return RUN_ALL_TESTS();
}
