// The About box: the program's name and version.
#pragma once

#include <QDialog>

namespace wavelog::gui {

class About : public QDialog {
    Q_OBJECT

public:
    explicit About(QWidget* parent = nullptr);
};

} // namespace wavelog::gui
