// Windows that come back the size and place they had: a window's geometry and, if it has one, its
// grid's column widths are kept in the settings file (section "Windows", under the window's object
// name) when the window hides, and given back when it is made again. Until the program names its
// settings file nothing is read or written, so tests and screenshots see the built-in sizes.
#pragma once

#include <QString>
#include <filesystem>

class QHeaderView;
class QWidget;

namespace wavelog::gui {

class WindowGeometry {
public:
    static constexpr const char* section = "Windows";

    // The settings file that keeps the sizes (the program's wavelog.ini); empty turns keeping off.
    static void setSettingsFile(std::filesystem::path iniFile);
    static const std::filesystem::path& settingsFile();

    // Gives the window the size and place kept under its object name (a place on no screen is not
    // taken), and the header the column widths kept beside it; from then on both are kept whenever
    // the window hides or closes. Returns true when kept column widths were given to the header,
    // so that the window does not size the columns to their contents over them.
    static bool keep(QWidget* window, QHeaderView* columns = nullptr);

    // The keys of a window's sizes: its geometry is stored as "x,y,width,height", its column
    // widths joined by ",".
    static QString geometryKey(const QWidget* window);
    static QString columnsKey(const QWidget* window);
};

} // namespace wavelog::gui
