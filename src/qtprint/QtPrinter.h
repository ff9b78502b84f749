// The printer interface over Qt's printing: the system's print queues (CUPS on Linux), their
// fonts, text laid out in twips, and finished documents sent to the current printer, shown in a
// print preview first, or written to a PDF file. When the system has no printer, one stands in
// that writes PDF files, so the printed lists are never out of reach.
#pragma once

#include "printing/Printer.h"
#include "qtprint/PrintedDocument.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <memory>

class QPdfWriter;
class QBuffer;
class QWidget;

namespace wavelog::qtprint {

class QtPrinter : public printing::Printer {
public:
    // Where a finished document goes.
    enum class Output {
        Printer, // straight to the current printer
        Preview, // a print preview, from which the user prints or saves a PDF
        Pdf,     // the PDF file set by setPdfFile
    };
    // The device name of the printer that stands in when the system has none.
    static inline const std::string pdfPrinterName = "PDF file";

    QtPrinter();
    ~QtPrinter() override;

    void setOutput(Output output) { m_output = output; }
    void setPdfFile(const QString& file) { m_pdfFile = file; }
    // The window a preview belongs to.
    void setPreviewParent(QWidget* parent) { m_previewParent = parent; }
    // The last finished document, as it was painted.
    const PrintedDocument& lastDocument() const { return m_last; }

    std::vector<printing::PrinterInfo> printers() const override;
    printing::PrinterInfo currentPrinter() const override;
    void setCurrentPrinter(const std::string& deviceName) override;

    std::string fontName() const override;
    void setFontName(const std::string& name) override;
    double fontSize() const override { return m_points; }
    void setFontSize(double points) override;
    bool fontBold() const override { return m_font.bold(); }
    void setFontBold(bool bold) override { m_font.setBold(bold); }
    bool fontItalic() const override { return m_font.italic(); }
    void setFontItalic(bool italic) override { m_font.setItalic(italic); }

    void printText(std::string_view text) override;
    void endLine() override;
    void tab(int column) override;
    double currentX() const override { return m_x; }
    void setCurrentX(double twips) override { m_x = twips; }
    double currentY() const override { return m_y; }
    void setCurrentY(double twips) override { m_y = twips; }
    double textHeight(std::string_view text) const override;
    double textWidth(std::string_view text) const override;
    double columnWidth() const override;
    double pageHeight() const override;
    double pageWidth() const override;
    // The paper of the current printer's pages (its margins stay); Letter for the PDF stand-in.
    void setPageSize(const QPageSize& size);
    void newPage() override;
    // Sends the document to the output; a PDF that cannot be written throws printing::PrinterError.
    void endDoc() override;
    // Only a printer whose queue offers a tractor feed takes bin 8; others refuse it.
    void setPaperBin(int bin) override;

private:
    double lineHeight() const;
    std::vector<PrintedText>& page();
    void writePdf(const PrintedDocument& document) const;
    void printOn(const PrintedDocument& document) const;
    void preview(const PrintedDocument& document) const;

    std::string m_current;
    QPageLayout m_layout;
    std::unique_ptr<QBuffer> m_measureBuffer;
    std::unique_ptr<QPdfWriter> m_measureDevice; // 1440 dots per inch: its pixels are twips
    QFont m_font;
    double m_points = 10;
    double m_x = 0;
    double m_y = 0;
    bool m_pagePending = false;
    PrintedDocument m_document;
    PrintedDocument m_last;
    Output m_output = Output::Preview;
    QString m_pdfFile;
    QWidget* m_previewParent = nullptr;
};

} // namespace wavelog::qtprint
