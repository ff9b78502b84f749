// The "Set Fonts for Printers" dialog: the page printer with its header, subhead and main page
// fonts, and the label printer with the label font. Choosing a printer makes it current at once;
// the choices are stored on OK, nothing on Cancel.
#pragma once

#include "printing/Labels.h"
#include "printing/clsPrinters.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace wavelog::gui {

class Printerdata : public QDialog {
    Q_OBJECT

public:
    // The three page fonts currently being edited.
    enum class FontKind { None, Header, Subhead, Page };

    // The profile, printer and settings must outlive the dialog.
    Printerdata(printing::clsPrinters& profile, printing::Printer& printer, const settings::Setup& setup,
                QWidget* parent = nullptr);

    const printing::PrinterFont& font(FontKind kind) const;

private:
    // The controls of one tab: printer list, font list, size list, bold, italic, preview.
    struct FontControls {
        QListWidget* printers = nullptr;
        QListWidget* fonts = nullptr;
        QListWidget* sizes = nullptr;
        QCheckBox* bold = nullptr;
        QCheckBox* italic = nullptr;
        QLabel* preview = nullptr;
    };

    QWidget* buildPageTab();
    QWidget* buildLabelTab();
    void fillPrinterLists();
    // A click on a printer entry: the device name before " on " becomes current and chosen.
    std::optional<printing::PrinterInfo> choosePrinter(FontControls& controls);
    void switchKind(FontKind kind);
    printing::PrinterFont shownFont(const FontControls& controls) const;
    void loadFont(FontControls& controls, const printing::PrinterFont& font);
    void showPreview(FontControls& controls);
    void store();
    printing::PrinterFont& editedFont(FontKind kind);

    printing::clsPrinters& m_profile;
    printing::Printer& m_printer;
    printing::Labels m_labels;
    printing::PrinterFont m_header;
    printing::PrinterFont m_subHead;
    printing::PrinterFont m_page;
    std::optional<printing::PrinterInfo> m_pagePrinter;
    std::optional<printing::PrinterInfo> m_labelPrinter;
    FontKind m_kind = FontKind::None;
    FontControls m_pageControls;
    FontControls m_labelControls;
    QRadioButton* m_opHeader = nullptr;
    QRadioButton* m_opSubhead = nullptr;
    QRadioButton* m_opPage = nullptr;
};

} // namespace wavelog::gui
