/*
 * Looks up swimmers by last name and hands one swimmer's club and key to whoever listens. Search
 * stays disabled until the name box is typed in. Each search appends lines of "Last, First - code"
 * that carry the trimmed club code and the swimmer key, and Clear empties the list. Close emits
 * clubChosen and then swimmerChosen for the selected line, if there is one, and accepts the
 * dialog.
 */
#include "gui/people/swmrSearch.h"

#include "gui/common/CoreErrors.h"
#include "gui/common/QtText.h"
#include "people/SwimmerSearch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace wavelog::gui {

swmrSearch::swmrSearch(db::dBase& db, QWidget* parent) : QDialog(parent), m_db(db) {
    setObjectName(QStringLiteral("swmrSearch"));
    setWindowTitle(QStringLiteral("Search for a swimmer"));

    auto* label = new QLabel(QStringLiteral("Enter all or part of last name"), this);
    label->setObjectName(QStringLiteral("Label1"));
    m_lastname = new QLineEdit(this);
    m_lastname->setObjectName(QStringLiteral("txLastname"));
    m_lastname->setAccessibleName(label->text());
    label->setBuddy(m_lastname);
    m_search = new QPushButton(QStringLiteral("Search"), this);
    m_search->setObjectName(QStringLiteral("Search"));
    // textEdited fires only on typing, so the clearing done by Clear does not enable the button
    // again.
    m_search->setEnabled(false);
    // Enter in the name box runs the search once the button is enabled.
    m_search->setDefault(true);
    m_found = new QListWidget(this);
    m_found->setObjectName(QStringLiteral("swmrList"));
    m_found->setAccessibleName(QStringLiteral("Swimmers found"));
    m_found->setToolTip(QStringLiteral("Choose a swimmer, then Close to show the swimmer's club"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Closeit"));
    close->setAutoDefault(false);
    // The lines of earlier searches stay until cleared, so that several names can be compared.
    auto* clear = new QPushButton(QStringLiteral("C&lear"), this);
    clear->setObjectName(QStringLiteral("Clear"));
    clear->setToolTip(QStringLiteral("Empty the list of swimmers found and the name box"));
    clear->setAutoDefault(false);
    connect(clear, &QPushButton::clicked, this, [this] {
        m_found->clear();
        m_lastname->clear();
        m_search->setEnabled(false);
        m_lastname->setFocus();
    });

    // A key pressed in the box makes the search possible.
    connect(m_lastname, &QLineEdit::textEdited, this, [this] { m_search->setEnabled(true); });
    connect(m_search, &QPushButton::clicked, this, &swmrSearch::search);
    connect(close, &QPushButton::clicked, this, &swmrSearch::closeIt);

    auto* entry = new QHBoxLayout;
    entry->addWidget(m_lastname, 1);
    entry->addWidget(m_search);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clear);
    buttons->addStretch(1);
    buttons->addWidget(close);
    setTabOrder(clear, close); // Tab follows the row of buttons
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(entry);
    layout->addWidget(m_found, 1);
    layout->addLayout(buttons);
    resize(360, 400);
}

void swmrSearch::search() {
    std::vector<people::FoundSwimmer> found;
    // A failure is reported and leaves the list as it was; otherwise the new lines go below the
    // old ones.
    if (!runGuarded(this, windowTitle(),
                    [&] { found = people::SwimmerSearch::byLastName(m_db, fromQt(m_lastname->text())); }))
        return;
    // Repainting waits until every line of this search is added.
    m_found->setUpdatesEnabled(false);
    for (const auto& swimmer : found) {
        auto* line = new QListWidgetItem(toQt(swimmer.lastname) + QStringLiteral(", ") + toQt(swimmer.firstname) +
                                             QStringLiteral(" - ") + toQt(swimmer.clubCode),
                                         m_found);
        // The club code is trimmed for the signal, while the shown line keeps it as read.
        line->setData(Qt::UserRole, toQt(swimmer.clubCode).trimmed());
        // Stored as qlonglong so closeIt reads the key back whole with toLongLong.
        line->setData(Qt::UserRole + 1, QVariant::fromValue<qlonglong>(swimmer.swimmerKey));
    }
    m_found->setUpdatesEnabled(true);
}

void swmrSearch::closeIt() {
    const QListWidgetItem* line = m_found->currentItem();
    // A current line need not be selected, since a Ctrl+click can deselect it; only a selected one
    // is handed on, and the dialog closes either way.
    if (line && line->isSelected()) {
        emit clubChosen(line->data(Qt::UserRole).toString());
        emit swimmerChosen(line->data(Qt::UserRole + 1).toLongLong());
    }
    accept();
}

} // namespace wavelog::gui
