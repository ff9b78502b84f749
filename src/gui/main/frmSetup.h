// The "Set up parameters" dialog: the district's LSC, chosen from lsclist.dat, and the format year
// of the USS registration files. Nothing is stored before OK.
#pragma once

#include "settings/LscSetup.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class QRadioButton;

namespace wavelog::gui {

class frmSetup : public QDialog {
    Q_OBJECT

public:
    // Shows the LSC list of the given list file (lsclist.dat beside the program by default).
    explicit frmSetup(const settings::Setup& setup, QWidget* parent = nullptr,
                      const std::filesystem::path& lscListFile = settings::LscList::defaultFile());

private:
    void entryClicked(int row);
    void store();

    settings::LscSetup m_logic;
    QListWidget* m_list = nullptr;
    QRadioButton* m_fmt1999 = nullptr;
    QRadioButton* m_fmt2000 = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace wavelog::gui
