/*
 * Saves and restores window geometry and header column widths in the INI file's Windows section.
 * keep() reads the stored values once and attaches a Keeper, which is parented to the window and
 * writes the values back on the window's Hide events. Values are stored as comma-separated
 * integers, and an unparsable entry reads as empty, so a damaged entry leaves the built-in sizes.
 * Nothing is read or written while the settings path is empty.
 */
#include "gui/common/WindowGeometry.h"

#include "settings/IniFile.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace wavelog::gui {
namespace {

std::filesystem::path& storedFile() {
    static std::filesystem::path file;
    return file;
}

// One part that is not an integer discards the whole list: "10, x,5" yields nothing, while "10,,5"
// yields 10 and 5 because empty parts are skipped.
std::vector<int> numbers(const std::string& text) {
    std::vector<int> values;
    for (const QString& part : QString::fromStdString(text).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        if (!ok)
            return {};
        values.push_back(value);
    }
    return values;
}

std::string joined(const std::vector<int>& values) {
    QStringList parts;
    for (int value : values)
        parts << QString::number(value);
    return parts.join(QLatin1Char(',')).toStdString();
}

bool onSomeScreen(const QPoint& point) {
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(point))
            return true;
    return false;
}

void restore(QWidget* window, const settings::IniFile& ini) {
    const auto kept = numbers(ini.read(WindowGeometry::section, WindowGeometry::geometryKey(window).toStdString(), ""));
    // Anything other than exactly four numbers, or a width or height under 100, leaves the window
    // as it was built.
    if (kept.size() != 4 || kept[2] < 100 || kept[3] < 100)
        return;
    window->resize(kept[2], kept[3]);
    // A place on a screen that is gone (a second monitor unplugged) would hide the window.
    if (onSomeScreen(QPoint(kept[0] + 20, kept[1] + 20)))
        window->move(kept[0], kept[1]);
}

bool restoreColumns(QWidget* window, QHeaderView* header, const settings::IniFile& ini) {
    const auto widths =
        numbers(ini.read(WindowGeometry::section, WindowGeometry::columnsKey(window).toStdString(), ""));
    if (widths.empty())
        return false;
    // Only as many sections as both the list and the header have are set; a zero or negative width
    // leaves that column at its current size.
    for (int i = 0; i < static_cast<int>(widths.size()) && i < header->count(); ++i)
        if (widths[static_cast<std::size_t>(i)] > 0)
            header->resizeSection(i, widths[static_cast<std::size_t>(i)]);
    return true;
}

// Writes the sizes when the window hides: once per closing, not on every step of a drag.
class Keeper : public QObject {
public:
    Keeper(QWidget* window, QHeaderView* columns) : QObject(window), m_window(window), m_columns(columns) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Hide)
            save();
        // Returning false lets the window still receive its Hide event.
        return false;
    }

private:
    void save() const {
        const auto& file = WindowGeometry::settingsFile();
        // Keeping may have been turned off after keep(), and QPointer turns a destroyed window
        // into null.
        if (file.empty() || !m_window)
            return;
        const settings::IniFile ini(file);
        // The place of the frame (what move() takes back) and the size inside it (what resize()
        // takes): a window does not creep down by its title bar at every start.
        const QPoint place = m_window->pos();
        const QSize size = m_window->size();
        ini.write(WindowGeometry::section, WindowGeometry::geometryKey(m_window).toStdString(),
                  joined({place.x(), place.y(), size.width(), size.height()}));
        // The column key is written only when a header with sections exists, so a window without a
        // grid keeps just its geometry.
        if (!m_columns || m_columns->count() == 0)
            return;
        std::vector<int> widths;
        for (int i = 0; i < m_columns->count(); ++i)
            widths.push_back(m_columns->sectionSize(i));
        ini.write(WindowGeometry::section, WindowGeometry::columnsKey(m_window).toStdString(), joined(widths));
    }

    QPointer<QWidget> m_window;
    QPointer<QHeaderView> m_columns;
};

} // namespace

void WindowGeometry::setSettingsFile(std::filesystem::path iniFile) {
    storedFile() = std::move(iniFile);
}

const std::filesystem::path& WindowGeometry::settingsFile() {
    return storedFile();
}

QString WindowGeometry::geometryKey(const QWidget* window) {
    return window->objectName();
}

QString WindowGeometry::columnsKey(const QWidget* window) {
    return window->objectName() + QStringLiteral("Columns");
}

bool WindowGeometry::keep(QWidget* window, QHeaderView* columns) {
    // The Keeper is made before the settings check, so a file named later still has sizes saved on
    // hide; the window owns it.
    new Keeper(window, columns);
    if (settingsFile().empty())
        return false;
    const settings::IniFile ini(settingsFile());
    restore(window, ini);
    // Without a header this is false even when the geometry was restored.
    return columns && restoreColumns(window, columns, ini);
}

} // namespace wavelog::gui
