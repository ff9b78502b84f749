/*
 * Edits the fonts and printers that page and label printing use, on two tabs that each fill one
 * FontControls. The constructor copies the profile's header, subhead and page fonts into members.
 * The radio buttons pick which of the three the page tab shows, and switchKind writes the shown
 * font back into the member being left before loading the next. Clicking a printer makes it
 * current in the Printer at once and can refill that tab's font list from its fonts. OK runs
 * store, which keeps the shown font, writes the three fonts, the chosen printers and the label
 * font, then accepts; Cancel writes nothing.
 */
#include "gui/printing/Printerdata.h"

#include "gui/common/BusyJob.h"
#include "gui/common/QtText.h"
#include "gui/common/WindowGeometry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace wavelog::gui {
namespace {

// Read back by choosePrinter, which takes the device name before " on ".
QString entryText(const printing::PrinterInfo& printer) {
    return toQt(printer.deviceName) + QStringLiteral(" on ") + toQt(printer.port) + QStringLiteral(" -- ") +
           toQt(printer.driverName);
}

// Returns the widget so it can wrap a new expression; an empty accessible name leaves the widget's
// own.
template <typename T> T* named(T* widget, const char* name, const QString& accessibleName = {}) {
    widget->setObjectName(QString::fromLatin1(name));
    if (!accessibleName.isEmpty())
        widget->setAccessibleName(accessibleName);
    return widget;
}

} // namespace

Printerdata::Printerdata(printing::clsPrinters& profile, printing::Printer& printer, const settings::Setup& setup,
                         QWidget* parent)
    : QDialog(parent), m_profile(profile), m_printer(printer), m_labels(printer, setup), m_header(profile.HeaderFont()),
      m_subHead(profile.subHeadFont()), m_page(profile.PageFont()) {
    setObjectName(QStringLiteral("Printerdata"));
    setWindowTitle(QStringLiteral("Set Fonts for Printers"));
    // Lives until the constructor returns, so it spans the reading of the printers and their
    // fonts.
    BusyJob job(this, nullptr, windowTitle());

    auto* tabs = named(new QTabWidget(this), "tbprinters");
    tabs->addTab(buildPageTab(), QStringLiteral("Paper printer"));
    tabs->addTab(buildLabelTab(), QStringLiteral("Label printer"));
    auto* ok = named(new QPushButton(QStringLiteral("OK"), this), "OK");
    ok->setDefault(true);
    auto* cancel = named(new QPushButton(QStringLiteral("Cancel"), this), "Cancel");
    connect(ok, &QPushButton::clicked, this, &Printerdata::store);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);

    // The printer lists come first: choosing the profile's printers fills the font lists that
    // loadFont searches by name.
    fillPrinterLists();
    for (auto* controls : {&m_pageControls, &m_labelControls}) {
        for (const int size : printing::fontSizeChoices)
            controls->sizes->addItem(QString::number(size));
    }
    // setChecked does not emit clicked, so only the direct switchKind call loads the header font,
    // and with m_kind still None it stores nothing first.
    m_opHeader->setChecked(true);
    switchKind(FontKind::Header);
    // Does nothing when the stored label font is not among the label printer's fonts.
    loadFont(m_labelControls, m_labels.labelFont());
    resize(560, 460);
    WindowGeometry::keep(this);
}

QWidget* Printerdata::buildPageTab() {
    auto* tab = new QWidget(this);
    auto& c = m_pageControls;
    c.printers = named(new QListWidget(tab), "prlist", tr("Page printer"));
    c.fonts = named(new QListWidget(tab), "prfonts", tr("Font"));
    // The fonts show in alphabetical order, not the printer's; loadFont finds them by name.
    c.fonts->setSortingEnabled(true);
    c.sizes = named(new QListWidget(tab), "prfontsize", tr("Size"));
    auto* frame = new QGroupBox(QStringLiteral("Select font for each"), tab);
    m_opHeader = named(new QRadioButton(QStringLiteral("Header"), frame), "opHeader");
    m_opSubhead = named(new QRadioButton(QStringLiteral("Subhead"), frame), "opSubhead");
    m_opPage = named(new QRadioButton(QStringLiteral("Main page"), frame), "opPage");
    c.bold = named(new QCheckBox(QStringLiteral("Bold"), frame), "Bold");
    c.italic = named(new QCheckBox(QStringLiteral("Italic"), frame), "Italic");
    auto* kinds = new QVBoxLayout(frame);
    // The three radio buttons share the frame as parent, which makes them exclusive; the check
    // boxes beside them are not.
    for (QWidget* w : std::initializer_list<QWidget*>{m_opHeader, m_opSubhead, m_opPage, c.bold, c.italic})
        kinds->addWidget(w);
    c.preview = named(new QLabel(tab), "prnPict", tr("Font preview"));
    c.preview->setMinimumHeight(60);
    c.preview->setFrameShape(QFrame::Box);

    auto* grid = new QGridLayout(tab);
    grid->addWidget(c.printers, 0, 0, 1, 3);
    grid->addWidget(c.fonts, 1, 0);
    grid->addWidget(c.sizes, 1, 1);
    grid->addWidget(frame, 1, 2);
    grid->addWidget(c.preview, 2, 0, 1, 3);

    // itemClicked comes from the mouse only, so moving through the list by keys does not change
    // the chosen printer.
    connect(c.printers, &QListWidget::itemClicked, this, [this] { m_pagePrinter = choosePrinter(m_pageControls); });
    connect(m_opHeader, &QRadioButton::clicked, this, [this] { switchKind(FontKind::Header); });
    connect(m_opSubhead, &QRadioButton::clicked, this, [this] { switchKind(FontKind::Subhead); });
    connect(m_opPage, &QRadioButton::clicked, this, [this] { switchKind(FontKind::Page); });
    // Any change of font, size, bold or italic redraws the preview on the same tab.
    for (auto* list : {c.fonts, c.sizes})
        connect(list, &QListWidget::currentRowChanged, this, [this] { showPreview(m_pageControls); });
    for (auto* box : {c.bold, c.italic})
        connect(box, &QCheckBox::toggled, this, [this] { showPreview(m_pageControls); });
    return tab;
}

QWidget* Printerdata::buildLabelTab() {
    auto* tab = new QWidget(this);
    auto& c = m_labelControls;
    c.printers = named(new QListWidget(tab), "lblprinters", tr("Label printer"));
    c.fonts = named(new QListWidget(tab), "lbfonts", tr("Label font"));
    c.fonts->setSortingEnabled(true);
    c.sizes = named(new QListWidget(tab), "lblfontsize", tr("Label font size"));
    c.bold = named(new QCheckBox(QStringLiteral("Bold"), tab), "lblBold");
    c.italic = named(new QCheckBox(QStringLiteral("Italic"), tab), "lblItalic");
    c.preview = named(new QLabel(tab), "lblPict", tr("Label font preview"));
    c.preview->setMinimumHeight(60);
    c.preview->setFrameShape(QFrame::Box);

    auto* checks = new QVBoxLayout;
    checks->addWidget(c.bold);
    checks->addWidget(c.italic);
    checks->addStretch(1);
    auto* grid = new QGridLayout(tab);
    grid->addWidget(c.printers, 0, 0, 1, 3);
    grid->addWidget(c.fonts, 1, 0);
    grid->addWidget(c.sizes, 1, 1);
    grid->addLayout(checks, 1, 2);
    grid->addWidget(c.preview, 2, 0, 1, 3);

    connect(c.printers, &QListWidget::itemClicked, this, [this] { m_labelPrinter = choosePrinter(m_labelControls); });
    for (auto* list : {c.fonts, c.sizes})
        connect(list, &QListWidget::currentRowChanged, this, [this] { showPreview(m_labelControls); });
    for (auto* box : {c.bold, c.italic})
        connect(box, &QCheckBox::toggled, this, [this] { showPreview(m_labelControls); });
    return tab;
}

void Printerdata::fillPrinterLists() {
    for (const auto& installed : m_printer.printers()) {
        m_pageControls.printers->addItem(entryText(installed));
        m_labelControls.printers->addItem(entryText(installed));
        // Printers are matched by device name alone. Each match also calls setCurrentPrinter, so
        // when the page and label printers differ, the one later in the list is left current.
        if (installed.deviceName == m_profile.pagePrinter().deviceName) {
            m_pageControls.printers->setCurrentRow(m_pageControls.printers->count() - 1);
            m_pagePrinter = choosePrinter(m_pageControls);
        }
        if (installed.deviceName == m_labels.labelPrinter().deviceName) {
            m_labelControls.printers->setCurrentRow(m_labelControls.printers->count() - 1);
            m_labelPrinter = choosePrinter(m_labelControls);
        }
    }
}

std::optional<printing::PrinterInfo> Printerdata::choosePrinter(FontControls& controls) {
    // With an entry "Laser on LPT1: -- Driver" the device is "Laser"; text without " on " gives
    // indexOf -1, and left(-1) keeps the whole text. A device not found in printers() returns
    // nothing and changes nothing.
    const QListWidgetItem* entry = controls.printers->currentItem();
    if (!entry)
        return std::nullopt;
    const QString text = entry->text();
    const std::string device = fromQt(text.left(text.indexOf(QStringLiteral(" on "))).trimmed());
    for (const auto& installed : m_printer.printers()) {
        if (installed.deviceName != device)
            continue;
        m_printer.setCurrentPrinter(installed.deviceName);
        // The list is filled again only when the printer has another number of fonts.
        if (controls.fonts->count() != static_cast<int>(installed.fonts.size())) {
            // Blocked so that clearing and refilling does not fire currentRowChanged, and a
            // preview, for every row.
            QSignalBlocker quiet(controls.fonts);
            controls.fonts->clear();
            for (const auto& font : installed.fonts)
                controls.fonts->addItem(toQt(font));
        }
        return installed;
    }
    return std::nullopt;
}

const printing::PrinterFont& Printerdata::font(FontKind kind) const {
    // Header and None both give the header font.
    switch (kind) {
    case FontKind::Subhead:
        return m_subHead;
    case FontKind::Page:
        return m_page;
    default:
        return m_header;
    }
}

printing::PrinterFont& Printerdata::editedFont(FontKind kind) {
    // Reuses the switch of font(); the members it names are not const, so writing through the
    // result changes them.
    return const_cast<printing::PrinterFont&>(std::as_const(*this).font(kind));
}

printing::PrinterFont Printerdata::shownFont(const FontControls& controls) const {
    // A list with no current row leaves that field as a default PrinterFont has it; size text "12"
    // gives 12.0.
    printing::PrinterFont font;
    if (const auto* name = controls.fonts->currentItem())
        font.name = fromQt(name->text());
    if (const auto* size = controls.sizes->currentItem())
        font.size = size->text().toDouble();
    font.bold = controls.bold->isChecked();
    font.italic = controls.italic->isChecked();
    return font;
}

void Printerdata::switchKind(FontKind kind) {
    // With Header shown and Subhead clicked, the controls' values go into m_header and then
    // m_subHead is loaded into them.
    if (m_kind != FontKind::None)
        editedFont(m_kind) = shownFont(m_pageControls);
    m_kind = kind;
    loadFont(m_pageControls, font(kind));
}

void Printerdata::loadFont(FontControls& controls, const printing::PrinterFont& font) {
    const auto found = controls.fonts->findItems(toQt(font.name), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Matched exactly and case-sensitive; a name not in the list leaves bold, italic, size and
    // preview as they were.
    if (found.isEmpty())
        return;
    controls.fonts->setCurrentItem(found.front());
    controls.bold->setChecked(font.bold);
    controls.italic->setChecked(font.italic);
    // The row is whatever fontSizeEntry gives for the stored size.
    controls.sizes->setCurrentRow(printing::fontSizeEntry(font.size));
    showPreview(controls);
}

void Printerdata::showPreview(FontControls& controls) {
    // Before the first switchKind the page tab has no kind to preview.
    if (&controls == &m_pageControls && m_kind == FontKind::None)
        return;
    const auto shown = shownFont(controls);
    QFont font(toQt(shown.name));
    // A size of 0 or less, as when no size row is current, keeps QFont's default; 10.5 rounds to
    // 11.
    if (shown.size > 0)
        font.setPointSize(static_cast<int>(std::lround(shown.size)));
    font.setBold(shown.bold);
    font.setItalic(shown.italic);
    controls.preview->setFont(font);
    // The preview is the font's own name drawn in that font.
    controls.preview->setText(toQt(shown.name));
}

void Printerdata::store() {
    // The kind shown last is saved first, or its edits would be lost.
    if (m_kind != FontKind::None)
        editedFont(m_kind) = shownFont(m_pageControls);
    m_profile.setHeaderFontValue(m_header);
    m_profile.setSubHeadFontValue(m_subHead);
    m_profile.setPageFontValue(m_page);
    // A printer is set only when one was chosen, and the label font only when a label font row is
    // current.
    if (m_pagePrinter)
        m_profile.setPagePrinter(*m_pagePrinter);
    if (m_labelPrinter)
        m_labels.setLabelPrinter(*m_labelPrinter);
    if (m_labelControls.fonts->currentItem())
        m_labels.setLabelFont(shownFont(m_labelControls));
    accept();
}

} // namespace wavelog::gui
