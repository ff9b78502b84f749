#include "gui/import/ClubAlias.h"

#include "gui/common/QtText.h"
#include "import/ClubAliasSession.h"
#include "import/ImportInteraction.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace wavelog::gui {
namespace {

QListWidget* list(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* box = new QListWidget(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(accessibleName);
    return box;
}

} // namespace

ClubAlias::ClubAlias(import::ClubAliasSession& session, QWidget* parent) : QDialog(parent), m_session(session) {
    setObjectName(QStringLiteral("ClubAlias"));
    setWindowTitle(toQt(import::prompts::aliasTitle));

    auto* intro = new QLabel(QStringLiteral("The following are not current club symbols. Please select one from the "
                                            "listbox below."),
                             this);
    intro->setObjectName(QStringLiteral("Label2"));
    intro->setWordWrap(true);
    m_bad = list(this, "bad_clublist", QStringLiteral("Unknown club symbols"));
    m_bad->setSelectionMode(QAbstractItemView::ExtendedSelection);
    intro->setBuddy(m_bad);
    m_clubs = list(this, "clublist", QStringLiteral("Current club symbols"));
    m_clubs->setSortingEnabled(true);
    m_clubs->setEnabled(false);
    for (const auto& code : m_session.knownCodes())
        m_clubs->addItem(toQt(code));

    m_select = new QPushButton(QStringLiteral("Select"), this);
    m_select->setObjectName(QStringLiteral("Selectclub"));
    m_select->setEnabled(false);
    m_ignore = new QPushButton(QStringLiteral("Ignore all members of these clubs"), this);
    m_ignore->setObjectName(QStringLiteral("Ignore"));
    m_ignore->setEnabled(false);
    m_unattached = new QCheckBox(QStringLiteral("Treat unknown clubs as UNattached"), this);
    m_unattached->setObjectName(QStringLiteral("TreatUnatt"));
    auto* beginButton = new QPushButton(QStringLiteral("Begin"), this);
    beginButton->setObjectName(QStringLiteral("Closit"));
    beginButton->setAutoDefault(false);
    m_select->setAutoDefault(false);
    m_ignore->setAutoDefault(false);

    connect(m_bad, &QListWidget::itemClicked, this, [this] {
        m_ignore->setEnabled(true);
        m_clubs->setEnabled(true);
    });
    connect(m_clubs, &QListWidget::itemClicked, this, [this] { m_select->setEnabled(true); });
    connect(m_select, &QPushButton::clicked, this, &ClubAlias::select);
    connect(m_ignore, &QPushButton::clicked, this, &ClubAlias::ignore);
    connect(beginButton, &QPushButton::clicked, this, &ClubAlias::begin);

    auto* grid = new QGridLayout(this);
    grid->addWidget(intro, 0, 0, 1, 2);
    grid->addWidget(m_bad, 1, 0);
    grid->addWidget(m_clubs, 1, 1);
    grid->addWidget(m_ignore, 2, 0);
    grid->addWidget(m_select, 2, 1);
    grid->addWidget(m_unattached, 3, 0);
    grid->addWidget(beginButton, 3, 1);
    refresh();
}

void ClubAlias::select() {
    const QListWidgetItem* unknown = m_bad->currentItem();
    const QListWidgetItem* known = m_clubs->currentItem();
    if (!unknown || !known)
        return;
    m_session.select(fromQt(unknown->text()), fromQt(known->text()));
    refresh();
}

void ClubAlias::ignore() {
    std::vector<std::string> marked;
    for (const QListWidgetItem* item : m_bad->selectedItems())
        marked.push_back(fromQt(item->text()));
    m_session.ignore(marked);
    refresh();
}

void ClubAlias::begin() {
    if (!m_session.finished())
        m_session.begin(m_unattached->isChecked());
    accept();
}

void ClubAlias::reject() {
    begin();
}

void ClubAlias::refresh() {
    if (m_session.finished()) {
        accept();
        return;
    }
    m_bad->clear();
    for (const auto& code : m_session.unknownCodes())
        m_bad->addItem(toQt(code));
}

} // namespace wavelog::gui
