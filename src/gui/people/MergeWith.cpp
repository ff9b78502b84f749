/*
 * Lets the user pick a swimmer to merge into a given one. Typing in the last-name box rebuilds the
 * list through listCandidates, which queries Swimmers::fuzzyLastNames and stores each candidate's
 * key in the item's user data; chosen reads that key back from the current item. The OK button,
 * renamed Merge..., works only while a row is current, and activating an item accepts as well.
 */
#include "gui/people/MergeWith.h"

#include "gui/common/CoreErrors.h"
#include "gui/common/DateText.h"
#include "gui/common/OkCancelButtons.h"
#include "gui/common/QtText.h"
#include "people/Swimmers.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace wavelog::gui {

MergeWith::MergeWith(db::dBase& db, db::Key kept, const QString& keptName, const QString& lastName, QWidget* parent)
    : QDialog(parent), m_db(db), m_kept(kept) {
    setObjectName(QStringLiteral("MergeWith"));
    setWindowTitle(QStringLiteral("Merge with..."));

    auto* intro =
        new QLabel(QStringLiteral("Choose the swimmer whose swims move to %1 and whose row goes.").arg(keptName), this);
    intro->setWordWrap(true);
    m_lastName = new QLineEdit(lastName, this);
    m_lastName->setObjectName(QStringLiteral("txLastname"));
    m_lastName->setAccessibleName(QStringLiteral("Last name begins with"));
    m_candidates = new QListWidget(this);
    m_candidates->setObjectName(QStringLiteral("Candidates"));
    m_candidates->setAccessibleName(QStringLiteral("Swimmers"));
    auto* buttons = okCancelButtons(this);
    // The OK button is found by its object name among the children okCancelButtons made.
    m_ok = buttons->findChild<QPushButton*>(QStringLiteral("OK"));
    m_ok->setText(QStringLiteral("&Merge..."));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Last name begins with"), m_lastName);
    auto* listLabel = new QLabel(QStringLiteral("&Swimmers"), this);
    listLabel->setBuddy(m_candidates);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(listLabel);
    layout->addWidget(m_candidates, 1);
    layout->addWidget(buttons);

    connect(m_lastName, &QLineEdit::textChanged, this, &MergeWith::listCandidates);
    // A current row of -1, as on an empty list, disables the button.
    connect(m_candidates, &QListWidget::currentRowChanged, this, [this](int row) { m_ok->setEnabled(row >= 0); });
    connect(m_candidates, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    listCandidates();
    resize(460, 380);
}

void MergeWith::listCandidates() {
    m_candidates->clear();
    const std::string beginning = fromQt(m_lastName->text().trimmed());
    // Blank or whitespace-only text lists nothing and asks the database nothing.
    if (!beginning.empty()) {
        runGuarded(this, windowTitle(), [&] {
            auto rows = people::Swimmers(m_db).fuzzyLastNames(beginning);
            for (; !rows.eof(); rows.moveNext()) {
                const auto key = static_cast<db::Key>(rows.integer("SwimmerKey"));
                // The swimmer kept is skipped, so it is never offered for merging into itself.
                if (key == m_kept)
                    continue;
                const QString birthday = dateText(rows.text("Birthday"));
                // Shown as, for example, "DOE, JANE - BLU, born 03-04-2010"; without a birthday
                // the part from the comma before born is left out.
                auto* item = new QListWidgetItem(
                    QStringLiteral("%1, %2 - %3%4")
                        .arg(toQt(rows.text("Lastname")), toQt(rows.text("Firstname")), toQt(rows.text("ClubCode")),
                             birthday.isEmpty() ? QString() : QStringLiteral(", born ") + birthday),
                    m_candidates);
                item->setData(Qt::UserRole, key);
            }
        });
    }
    // The button is disabled first and then, for a non-empty list, the first row is made current,
    // which enables it again through currentRowChanged.
    m_ok->setEnabled(false);
    if (m_candidates->count() > 0)
        m_candidates->setCurrentRow(0);
}

db::Key MergeWith::chosen() const {
    const QListWidgetItem* item = m_candidates->currentItem();
    return item ? static_cast<db::Key>(item->data(Qt::UserRole).toInt()) : 0;
}

} // namespace wavelog::gui
