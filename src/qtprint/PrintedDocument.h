// A document laid out by the Qt printer: pages of texts placed in twips from the printable origin,
// each in its font. The one painting path draws it on a real printer, in a print preview and into
// a PDF file alike.
#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <vector>

class QPainter;

namespace wavelog::qtprint {

struct PrintedText {
    QPointF baseline; // twips from the printable origin
    QFont font;       // pixel size in twips (1/1440 inch)
    QString text;
};

struct PrintedDocument {
    std::vector<std::vector<PrintedText>> pages;
};

// Paints one page on a painter whose device has the given resolution (dots per inch); the
// painter's origin is the printable origin of the page.
void paintPage(QPainter& painter, const std::vector<PrintedText>& page, int deviceDpi);

} // namespace wavelog::qtprint
