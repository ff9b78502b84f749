#include "qtprint/QtPrinter.h"

#include "settings/ReplacedFile.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace wavelog::qtprint {
namespace {

// The core's texts are UTF-8.
QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
std::string fromQt(const QString& text) {
    return text.toStdString();
}

constexpr int twipsPerInch = printing::Printer::twipsPerInch;
constexpr double twipsPerPoint = 20;

printing::PrinterInfo describe(const QPrinterInfo& info) {
    printing::PrinterInfo printer;
    printer.deviceName = fromQt(info.printerName());
    printer.driverName = fromQt(info.makeAndModel());
    printer.port = fromQt(info.location());
    return printer;
}

printing::PrinterInfo pdfPrinter() {
    return {QtPrinter::pdfPrinterName, "Qt PDF", "FILE:", {}};
}

std::vector<std::string> fontFamilies() {
    std::vector<std::string> fonts;
    for (const auto& family : QFontDatabase::families())
        fonts.push_back(fromQt(family));
    return fonts;
}

// Letter paper with half-inch margins, the page of the stand-in PDF printer.
QPageLayout defaultLayout() {
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36));
}

// Qt's preview leaves its zoom box, page number and page view without a name a screen reader can
// say.
void nameControls(QPrintPreviewDialog& dialog) {
    for (QComboBox* zoom : dialog.findChildren<QComboBox*>()) {
        zoom->setAccessibleDescription(QStringLiteral("Zoom"));
        if (zoom->lineEdit())
            zoom->lineEdit()->setAccessibleName(QStringLiteral("Zoom"));
    }
    for (QLineEdit* page : dialog.findChildren<QLineEdit*>())
        if (page->accessibleName().isEmpty())
            page->setAccessibleName(QStringLiteral("Page"));
    for (QGraphicsView* view : dialog.findChildren<QGraphicsView*>()) {
        view->setAccessibleName(QStringLiteral("Page preview"));
        view->viewport()->setAccessibleName(QStringLiteral("Page preview"));
    }
}

} // namespace

QtPrinter::QtPrinter()
    : m_layout(defaultLayout()), m_measureBuffer(std::make_unique<QBuffer>()),
      m_measureDevice(std::make_unique<QPdfWriter>(m_measureBuffer.get())) {
    m_measureDevice->setResolution(twipsPerInch);
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (!system.isNull())
        setCurrentPrinter(fromQt(system.printerName()));
    else if (const auto installed = QPrinterInfo::availablePrinters(); !installed.isEmpty())
        setCurrentPrinter(fromQt(installed.front().printerName()));
    else
        m_current = pdfPrinterName;
    // The system's fixed-pitch face, which every installation has, so that the font lists of the
    // printer set-up find the default font.
    // (resolved: the system names an alias such as "monospace", which no font list holds).
    m_font.setFamily(QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family());
    setFontSize(10);
}

QtPrinter::~QtPrinter() = default;

std::vector<printing::PrinterInfo> QtPrinter::printers() const {
    std::vector<printing::PrinterInfo> printers;
    const auto fonts = fontFamilies();
    for (const auto& info : QPrinterInfo::availablePrinters()) {
        printers.push_back(describe(info));
        printers.back().fonts = fonts;
    }
    if (printers.empty()) {
        printers.push_back(pdfPrinter());
        printers.back().fonts = fonts;
    }
    return printers;
}

printing::PrinterInfo QtPrinter::currentPrinter() const {
    const QPrinterInfo info = QPrinterInfo::printerInfo(toQt(m_current));
    auto printer = info.isNull() ? pdfPrinter() : describe(info);
    printer.fonts = fontFamilies();
    return printer;
}

void QtPrinter::setCurrentPrinter(const std::string& deviceName) {
    if (deviceName == pdfPrinterName && QPrinterInfo::availablePrinters().isEmpty()) {
        m_current = deviceName;
        m_layout = defaultLayout();
        return;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(toQt(deviceName));
    if (info.isNull())
        throw printing::PrinterError("no printer named " + deviceName + " is installed");
    m_current = deviceName;
    QPrinter printer(info, QPrinter::HighResolution);
    m_layout = printer.pageLayout();
}

std::string QtPrinter::fontName() const {
    return fromQt(m_font.family());
}

void QtPrinter::setFontName(const std::string& name) {
    m_font.setFamily(toQt(name));
}

void QtPrinter::setFontSize(double points) {
    m_points = points;
    m_font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * twipsPerPoint))));
}

double QtPrinter::lineHeight() const {
    return QFontMetricsF(m_font, m_measureDevice.get()).lineSpacing();
}

double QtPrinter::textHeight(std::string_view) const {
    return QFontMetricsF(m_font, m_measureDevice.get()).height();
}

double QtPrinter::textWidth(std::string_view text) const {
    return QFontMetricsF(m_font, m_measureDevice.get()).horizontalAdvance(toQt(text));
}

double QtPrinter::columnWidth() const {
    return QFontMetricsF(m_font, m_measureDevice.get()).averageCharWidth();
}

double QtPrinter::pageHeight() const {
    return m_layout.paintRect(QPageLayout::Point).height() * twipsPerPoint;
}

double QtPrinter::pageWidth() const {
    return m_layout.paintRect(QPageLayout::Point).width() * twipsPerPoint;
}

void QtPrinter::setPageSize(const QPageSize& size) {
    m_layout.setPageSize(size);
}

std::vector<PrintedText>& QtPrinter::page() {
    if (m_document.pages.empty() || m_pagePending) {
        m_document.pages.emplace_back();
        m_pagePending = false;
    }
    return m_document.pages.back();
}

void QtPrinter::printText(std::string_view text) {
    if (m_y + lineHeight() > pageHeight() && m_y > 0)
        newPage();
    const QFontMetricsF metrics(m_font, m_measureDevice.get());
    const QString line = toQt(text);
    page().push_back({QPointF(m_x, m_y + metrics.ascent()), m_font, line});
    m_x += metrics.horizontalAdvance(line);
}

void QtPrinter::endLine() {
    m_x = 0;
    m_y += lineHeight();
}

void QtPrinter::tab(int column) {
    const double target = (column - 1) * columnWidth();
    if (m_x > target)
        endLine();
    m_x = target;
}

void QtPrinter::newPage() {
    // The page is made when something is printed on it: a page asked for twice in a row is still
    // one page, and an empty last page is never printed.
    m_pagePending = true;
    m_x = 0;
    m_y = 0;
}

void QtPrinter::endDoc() {
    PrintedDocument document;
    std::swap(document, m_document);
    m_pagePending = false;
    m_x = 0;
    m_y = 0;
    m_last = document;
    if (document.pages.empty())
        return;
    switch (m_output) {
    case Output::Pdf:
        writePdf(document);
        break;
    case Output::Printer:
        printOn(document);
        break;
    case Output::Preview:
        preview(document);
        break;
    }
}

void QtPrinter::writePdf(const PrintedDocument& document) const {
    // The PDF is made in memory and then written whole under a temporary name beside the file,
    // which replaces the file only when every byte is on disk: a full disk or a file size limit
    // leaves the old file as it was, never a cut-off PDF under its name.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&bytes);
        writer.setResolution(twipsPerInch);
        writer.setPageLayout(m_layout);
        writer.setCreator(QStringLiteral("Wavelog"));
        QPainter painter;
        if (!painter.begin(&writer))
            throw printing::PrinterError(fromQt(m_pdfFile) + ": the PDF file cannot be written");
        for (std::size_t i = 0; i < document.pages.size(); ++i) {
            if (i > 0)
                writer.newPage();
            paintPage(painter, document.pages[i], writer.resolution());
        }
        if (!painter.end())
            throw printing::PrinterError(fromQt(m_pdfFile) + ": the PDF could not be made");
    }
    const QByteArray& pdf = bytes.data();
    const std::string file = fromQt(m_pdfFile);
    try {
        settings::ReplacedFile out{std::filesystem::path(file)};
        out.stream().write(pdf.constData(), pdf.size());
        if (!out.stream().flush() || out.stream().tellp() != std::streamoff(pdf.size()))
            throw std::runtime_error(file + ": the file could not be written completely");
        out.commit();
    } catch (const std::runtime_error& e) {
        throw printing::PrinterError(e.what());
    }
}

void QtPrinter::printOn(const PrintedDocument& document) const {
    const QPrinterInfo info = QPrinterInfo::printerInfo(toQt(m_current));
    if (info.isNull())
        throw printing::PrinterError("no printer named " + m_current + " is installed");
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageLayout(m_layout);
    QPainter painter;
    if (!painter.begin(&printer))
        throw printing::PrinterError(m_current + ": the printer does not take the document");
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        if (i > 0)
            printer.newPage();
        paintPage(painter, document.pages[i], printer.resolution());
    }
    painter.end();
}

void QtPrinter::preview(const PrintedDocument& document) const {
    const QPrinterInfo info = QPrinterInfo::printerInfo(toQt(m_current));
    auto printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                 : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (info.isNull())
        printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageLayout(m_layout);
    // Over the window the list was printed from: closing the preview gives the keyboard back to it.
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : m_previewParent;
    QPrintPreviewDialog dialog(printer.get(), parent);
    dialog.setObjectName(QStringLiteral("printPreview"));
    nameControls(dialog);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&document](QPrinter* target) {
        QPainter painter(target);
        for (std::size_t i = 0; i < document.pages.size(); ++i) {
            if (i > 0)
                target->newPage();
            paintPage(painter, document.pages[i], target->resolution());
        }
    });
    dialog.exec();
}

void QtPrinter::setPaperBin(int bin) {
    if (bin != Printer::tractorBin)
        return; // the other bins are the queue's own choice
#ifdef Q_OS_WIN
    const QPrinterInfo info = QPrinterInfo::printerInfo(toQt(m_current));
    if (!info.isNull()) {
        QPrinter printer(info);
        if (printer.supportedPaperSources().contains(QPrinter::Tractor))
            return;
    }
#endif
    // The print queues of CUPS do not tell their paper sources; a queue is taken as sheet-fed, the
    // safe choice for labels (a tractor printer then prints two labels across, which it can).
    throw printing::PrinterError(m_current + " has no tractor feed (paper bin 8)");
}

} // namespace wavelog::qtprint
