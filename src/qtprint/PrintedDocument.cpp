#include "qtprint/PrintedDocument.h"

#include <QPainter>

namespace wavelog::qtprint {

void paintPage(QPainter& painter, const std::vector<PrintedText>& page, int deviceDpi) {
    painter.save();
    // Everything was laid out in twips, 1440 to the inch.
    const double scale = static_cast<double>(deviceDpi) / 1440.0;
    painter.scale(scale, scale);
    painter.setPen(Qt::black);
    for (const auto& item : page) {
        painter.setFont(item.font);
        painter.drawText(item.baseline, item.text);
    }
    painter.restore();
}

} // namespace wavelog::qtprint
