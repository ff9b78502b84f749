/*
 * The dialog is a view over settings::LscSetup: the logic holds the list loaded from the file, the
 * chosen entry, the format and whether OK may be pressed, and the widgets only mirror it. List
 * rows are added in the order of the logic's entries, so a row number is the entry's index both
 * ways. Choosing an entry goes through entryClicked into the logic; OK copies the format in, lets
 * the logic accept and closes the dialog.
 */
#include "gui/main/frmSetup.h"

#include "gui/common/QtText.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wavelog::gui {

frmSetup::frmSetup(const settings::Setup& setup, QWidget* parent, const std::filesystem::path& lscListFile)
    : QDialog(parent), m_logic(setup, settings::LscList::load(lscListFile)) {
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(QStringLiteral("Set up parameters"));

    auto* label = new QLabel(QStringLiteral("Select your LSC"), this);
    label->setObjectName(QStringLiteral("Label1"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lsclist"));
    m_list->setAccessibleName(label->text());
    label->setBuddy(m_list);
    // One row per entry, in order: row 3 is entries()[3], which select() and setCurrentRow rely
    // on.
    for (const auto& entry : m_logic.list().entries())
        m_list->addItem(toQt(entry.text));

    auto* format = new QGroupBox(tr("Registration file format"), this);
    m_fmt1999 = new QRadioButton(QStringLiteral("1999-2000"), format);
    m_fmt1999->setObjectName(QStringLiteral("fmt1999"));
    m_fmt2000 = new QRadioButton(QStringLiteral("2000-2001"), format);
    m_fmt2000->setObjectName(QStringLiteral("fmt2000"));
    auto* formatRow = new QHBoxLayout(format);
    formatRow->addWidget(m_fmt1999);
    formatRow->addWidget(m_fmt2000);
    (m_logic.format() == settings::RegistrationFormat::Season1999 ? m_fmt1999 : m_fmt2000)->setChecked(true);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    layout->addWidget(format);
    layout->addLayout(buttons);

    // A stored choice is shown selected and scrolled into view; with none, no row is selected and
    // OK follows the logic's okEnabled.
    if (const auto selected = m_logic.selected()) {
        m_list->setCurrentRow(static_cast<int>(*selected));
        m_list->scrollToItem(m_list->currentItem());
    }
    m_ok->setEnabled(m_logic.okEnabled());

    // Selection, not the current row: a list that gets the focus makes its first entry current
    // without selecting it, and that is no choice of the user's.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { entryClicked(m_list->currentRow()); });
    connect(m_ok, &QPushButton::clicked, this, &frmSetup::store);
    // Escape and the close box cancel too: QDialog's reject stores nothing.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(360, 420);
}

void frmSetup::entryClicked(int row) {
    // A change that leaves nothing selected, or no current row (-1), keeps the logic's choice as
    // it was.
    if (row < 0 || m_list->selectedItems().isEmpty())
        return;
    m_logic.select(static_cast<std::size_t>(row));
    m_ok->setEnabled(m_logic.okEnabled());
}

void frmSetup::store() {
    m_logic.setFormat(m_fmt1999->isChecked() ? settings::RegistrationFormat::Season1999
                                             : settings::RegistrationFormat::Season2000);
    m_logic.accept();
    accept();
}

} // namespace wavelog::gui
