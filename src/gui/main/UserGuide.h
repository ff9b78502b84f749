// Help > Using Wavelog: the user guide (user-guide.md), shown by the desktop's own viewer for it.
#pragma once

#include <QString>

class QWidget;

namespace wavelog::gui {

class UserGuide {
public:
    // The guide's file: beside the program in a portable run, share/doc/wavelog installed.
    static QString file();
    // Opens the guide; a guide that is missing, or that no program on the desktop can show, is said
    // in a message naming the file.
    static void open(QWidget* parent);
};

} // namespace wavelog::gui
