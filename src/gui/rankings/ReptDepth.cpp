/*
 * Builds the depth dialog from values kept in one function-local static. When the dialog finishes,
 * whether by OK or Cancel, keepValues writes the three fields back, so the next ReptDepth opened
 * in the same run starts with them. m_confirmed is set only on the OK path, which lets OKed tell
 * the two outcomes apart. getTop reads its number through depthOf.
 */
#include "gui/rankings/ReptDepth.h"

#include "gui/common/OkCancelButtons.h"
#include "reports/ZoneEntry.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace wavelog::gui {
namespace {

// What the dialog held when it was last closed, for the next time it opens.
struct Kept {
    QString top = QString::number(reports::ZoneEntry::defaultDepth);
    QString file = QString::fromLatin1(reports::ZoneEntry::defaultFile);
    bool print = false;
};

// The static is made on the first call and lives until the program exits. Every ReptDepth shares
// it.
Kept& kept() {
    static Kept values;
    return values;
}

} // namespace

ReptDepth::ReptDepth(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ReptDepth"));
    setWindowTitle(QStringLiteral("Select depth of report"));
    m_top = new QLineEdit(kept().top, this);
    m_top->setObjectName(QStringLiteral("txtopnum"));
    m_file = new QLineEdit(kept().file, this);
    m_file->setObjectName(QStringLiteral("txFilename"));
    m_file->setToolTip(tr("A name without a folder is written beside the open meet file"));
    m_print = new QCheckBox(QStringLiteral("Print report"), this);
    m_print->setObjectName(QStringLiteral("PrintReport"));
    m_print->setChecked(kept().print);

    auto* form = new QFormLayout;
    auto* topLabel = new QLabel(QStringLiteral("Use top"), this);
    topLabel->setObjectName(QStringLiteral("Label1"));
    topLabel->setBuddy(m_top);
    auto* fileLabel = new QLabel(QStringLiteral("Filename"), this);
    fileLabel->setObjectName(QStringLiteral("Label2"));
    fileLabel->setBuddy(m_file);
    form->addRow(topLabel, m_top);
    form->addRow(fileLabel, m_file);

    QDialogButtonBox* buttons = okCancelButtons(this);
    // m_confirmed is set before accept() because accept emits finished, which triggers the save of
    // the values.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        m_confirmed = true;
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // finished fires on both accept and reject, so the values are kept after a Cancel too.
    connect(this, &QDialog::finished, this, &ReptDepth::keepValues);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_print);
    layout->addWidget(buttons);
}

ReptDepth::~ReptDepth() = default;

void ReptDepth::keepValues() const {
    kept() = {m_top->text(), m_file->text(), m_print->isChecked()};
}

int ReptDepth::depthOf(const QString& text) {
    // Matches optional leading spaces, an optional sign, then digits with an optional point and
    // fraction, or a point followed by digits. Text after the number is ignored: "12 swimmers"
    // gives 12, ".6" gives 1, and "abc" gives 0.
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
    const auto match = leadingNumber.match(text);
    if (!match.hasMatch())
        return 0;
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(match.captured(1).toDouble());
    // The value is clamped to the int16 range before the cast, so "99999" gives 32767 and "-99999"
    // gives -32768.
    return static_cast<int>(std::clamp(rounded, double{std::numeric_limits<std::int16_t>::min()},
                                       double{std::numeric_limits<std::int16_t>::max()}));
}

int ReptDepth::getTop() const {
    return depthOf(m_top->text());
}

QString ReptDepth::getFile() const {
    return m_file->text();
}

bool ReptDepth::doPrint() const {
    return m_print->isChecked();
}

} // namespace wavelog::gui
