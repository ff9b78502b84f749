/*
 * Shows every club's code in a list and the chosen club's ten texts in boxes, and stores the boxes
 * as a changed or new club. The constructor reads all clubs once and keeps each club's key on its
 * list entry. Choosing an entry reads that club again by key and shows it, New team empties the
 * boxes, and Save stores what the boxes hold. The kBoxes table ties each box to its control name,
 * label, database column and ClubDetail member, so showing, gathering and reporting a refused
 * value all walk the same ten entries. m_mode and m_key decide whether Save updates the club with
 * that key or adds one.
 */
#include "gui/people/editTeams.h"

#include "gui/common/CoreErrors.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "gui/import/StoredClubAliases.h"
#include "people/ClubDetails.h"
#include "people/RefusedValue.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace wavelog::gui {
namespace {

// Also the caption of every error and warning this dialog shows.
const QString kTitle = QStringLiteral("Enter or edit team information");

// One box of the form: its object name, the label shown beside it and used as its accessible name,
// the column name a RefusedValue reports for it, and the ClubDetail member it shows and fills.
struct Box {
    const char* control;
    const char* label;
    const char* dbColumn;
    // A pointer to member, so one loop can read or write any of the ten fields as club.*text.
    std::string people::ClubDetail::*text;
};

// In the order of the form; the first is the club code.
const Box kBoxes[10] = {
    {"txInitials", "Initials", "ClubCode", &people::ClubDetail::clubCode},
    {"txTeamname", "Team name", "ClubName", &people::ClubDetail::clubName},
    {"txAdd1", "Address 1", "ClubAdd1", &people::ClubDetail::clubAdd1},
    {"txAdd2", "Address 2", "ClubAdd2", &people::ClubDetail::clubAdd2},
    {"txTown", "City", "ClubTown", &people::ClubDetail::clubTown},
    {"txState", "State/Prov", "ClubState", &people::ClubDetail::clubState},
    {"txZip", "Zip", "ClubZip", &people::ClubDetail::clubZip},
    {"txPhone", "Phone", "ClubPhone", &people::ClubDetail::clubPhone},
    {"txCoach", "Coach", "ClubCoach", &people::ClubDetail::clubCoach},
    {"txEmail", "E mail", "ClubEmail", &people::ClubDetail::clubEmail},
};

} // namespace

editTeams::editTeams(db::dBase& db, QWidget* parent) : QDialog(parent), m_db(db) {
    setObjectName(QStringLiteral("editTeams"));
    setWindowTitle(kTitle);

    m_teams = new QListWidget(this);
    m_teams->setObjectName(QStringLiteral("lsTeams"));
    m_teams->setAccessibleName(QStringLiteral("Teams"));
    m_teams->setToolTip(QStringLiteral("Choose a team to edit"));
    m_teams->setMaximumWidth(110);
    std::vector<people::ClubDetail> clubs;
    // clubs lives outside the lambda so the list is filled only from what was read; when
    // runGuarded reports a failure the loop below has nothing to add.
    runGuarded(this, kTitle, [&] { clubs = people::ClubDetails::all(m_db); });
    for (const auto& club : clubs) {
        auto* entry = new QListWidgetItem(toQt(club.clubCode), m_teams);
        // The key, not the code, finds the club again, because the code is one of the editable
        // texts.
        entry->setData(Qt::UserRole, club.clubKey);
    }

    auto* form = new QFormLayout;
    for (int i = 0; i < 10; ++i) {
        m_boxes[i] = new QLineEdit(this);
        m_boxes[i]->setObjectName(QString::fromLatin1(kBoxes[i].control));
        m_boxes[i]->setAccessibleName(QString::fromLatin1(kBoxes[i].label));
        auto* label = new QLabel(QString::fromLatin1(kBoxes[i].label), this);
        label->setBuddy(m_boxes[i]);
        form->addRow(label, m_boxes[i]);
    }
    // Box 0 is the club code and box 5 the state or province, both short texts.
    m_boxes[0]->setMaximumWidth(90);
    m_boxes[5]->setMaximumWidth(60);

    auto* newTeam = new QPushButton(QStringLiteral("New team"), this);
    newTeam->setObjectName(QStringLiteral("NewTeam"));
    auto* saveButton = new QPushButton(QStringLiteral("Save"), this);
    saveButton->setObjectName(QStringLiteral("Save"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Cancel"));
    // With no button auto-default, focus on New team or Close does not make Enter press that
    // button instead of Save.
    for (auto* b : {newTeam, saveButton, close})
        b->setAutoDefault(false);
    saveButton->setDefault(true); // Enter in a box stores the team shown
    // currentRowChanged also fires on arrow keys, so moving through the list shows each club in
    // turn.
    connect(m_teams, &QListWidget::currentRowChanged, this, &editTeams::chooseClub);
    connect(newTeam, &QPushButton::clicked, this, &editTeams::newTeam);
    connect(saveButton, &QPushButton::clicked, this, &editTeams::save);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newTeam);
    buttons->addWidget(saveButton);
    // The club codes of result files remembered by imports: a dialog of their own.
    auto* fileCodes = new QPushButton(QStringLiteral("File codes..."), this);
    fileCodes->setObjectName(QStringLiteral("FileCodes"));
    fileCodes->setAutoDefault(false);
    connect(fileCodes, &QPushButton::clicked, this, [this] { StoredClubAliases(m_db, this).exec(); });
    buttons->addWidget(fileCodes);
    buttons->addStretch(1);
    buttons->addWidget(close);
    setTabOrder(fileCodes, close); // Tab follows the row of buttons
    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addStretch(1);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_teams);
    layout->addLayout(right, 1);
    resize(500, sizeHint().height());
}

void editTeams::chooseClub(int row) {
    // A row of -1, sent when the list has no current entry, gives a null item.
    const QListWidgetItem* entry = m_teams->item(row);
    if (!entry)
        return;
    const auto key = static_cast<db::Key>(entry->data(Qt::UserRole).toInt());
    std::optional<people::ClubDetail> club;
    // The club is read again rather than kept from the opening read, so the boxes show what is
    // stored now; a failure or an unknown key leaves the boxes, mode and key as they were.
    runGuarded(this, kTitle, [&] { club = people::ClubDetails::byKey(m_db, key); });
    if (!club)
        return;
    showClub(*club);
    m_mode = Mode::Editing;
    m_key = key;
}

void editTeams::newTeam() {
    // An empty ClubDetail clears all ten boxes, and key 0 marks a club not stored yet.
    showClub(people::ClubDetail{});
    m_mode = Mode::Adding;
    m_key = 0;
    m_boxes[0]->setFocus();
}

void editTeams::save() {
    // Nothing is stored without a club code, nor before a club was chosen or New team pressed.
    if (m_boxes[0]->text().trimmed().isEmpty() || m_mode == Mode::None)
        return;
    people::ClubDetail club = typed();
    // Adding sends key 0, as newTeam set it; the key that store returns is kept below.
    club.clubKey = m_mode == Mode::Editing ? m_key : 0;
    std::optional<people::RefusedValue> refused;
    db::Key key = 0;
    const bool ran = runGuarded(this, kTitle, [&] {
        // The refusal is caught here so that it can be reported against its own box below.
        try {
            key = people::ClubDetails::store(m_db, club);
        } catch (const people::RefusedValue& r) {
            refused = r;
        }
    });
    if (refused) {
        // The box whose column the refusal names gets the warning: for a refused ClubZip it reads
        // "Zip " plus the reason, and the Zip box takes the focus with its text selected. A column
        // outside the table shows no message, and nothing is stored either way.
        for (int i = 0; i < 10; ++i) {
            if (refused->column() != kBoxes[i].dbColumn)
                continue;
            MessageBox::warning(this, kTitle,
                                QString::fromLatin1(kBoxes[i].label) + QLatin1Char(' ') + toQt(refused->reason()) +
                                    QStringLiteral(". Nothing was stored. Correct it and save again."));
            m_boxes[i]->setFocus();
            m_boxes[i]->selectAll();
        }
        return;
    }
    // Any other failure was reported by runGuarded; mode and key stay as they were.
    if (!ran)
        return;
    // The list is not read again, but an edited code is shown under its new name.
    for (int row = 0; row < m_teams->count(); ++row)
        if (m_teams->item(row)->data(Qt::UserRole).toInt() == key)
            m_teams->item(row)->setText(toQt(club.clubCode));
    // After a new club's first store the mode turns to Editing with the new key, so a second Save
    // updates that club instead of adding another.
    m_mode = Mode::Editing;
    m_key = key;
}

void editTeams::showClub(const people::ClubDetail& club) {
    for (int i = 0; i < 10; ++i)
        m_boxes[i]->setText(toQt(club.*kBoxes[i].text));
}

// The reverse of showClub; clubKey keeps its default for save to set.
people::ClubDetail editTeams::typed() const {
    people::ClubDetail club;
    for (int i = 0; i < 10; ++i)
        club.*kBoxes[i].text = fromQt(m_boxes[i]->text());
    return club;
}

} // namespace wavelog::gui
