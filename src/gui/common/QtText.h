// The core speaks UTF-8 std::string, the widgets QString: the two conversions, in one place.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace wavelog::gui {

inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string fromQt(const QString& text) {
    return text.toStdString();
}

} // namespace wavelog::gui
