/*
 * Edits the swimmers of one club through a QDataWidgetMapper that binds one text box per kFields
 * entry to a SwimmerDetailsModel column. Its ManualSubmit policy means typed text reaches the
 * model only when storeShown submits it. Moving, saving, adding, merging and closing all call
 * storeShown first. It writes a changed row with SwimmerDetails::store and reads it back into the
 * model; a refusal or a deleted swimmer keeps the typed text and says why. The rows are read
 * together with the session's generation, and storing is refused once it differs. followDatabase
 * skips any call that comes while m_storing is set.
 */
#include "gui/people/SwimmerData.h"

#include "db/dBase.h"
#include "gui/common/CoreErrors.h"
#include "gui/common/DatabaseChanged.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "gui/people/MergeQuestion.h"
#include "gui/people/MergeWith.h"
#include "gui/people/SwimmerDetailsModel.h"
#include "people/Clubs.h"
#include "people/RefusedValue.h"
#include "people/SwimmerGone.h"

#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

namespace wavelog::gui {
namespace {

const QString kTitle = QStringLiteral("Swimmer Data");

// The text boxes: control name, label (the name a message gives the field), column, and where the
// box sits in the form (row, pair of grid columns).
struct Field {
    const char* control;
    const char* label;
    // The column name a RefusedValue reports; fieldOf matches it here to find the label and box
    // that belong to it.
    const char* dbColumn;
    SwimmerDetailsModel::Column column;
    int row;
    // 0 puts the label and box in grid columns 0 and 1, 1 puts them in columns 2 and 3.
    int side;
};

// buildForm lays the boxes out in this order. Birthday must come before cbirth, because the birth
// code is added to the layout that the Birthday entry creates.
constexpr Field kFields[] = {
    {"Text1", "Legal First name", "Firstname", SwimmerDetailsModel::Firstname, 0, 0},
    {"Text2", "Preferred name", "Nickname", SwimmerDetailsModel::Nickname, 0, 1},
    {"Text3", "Last name", "Lastname", SwimmerDetailsModel::Lastname, 1, 0},
    {"Text5", "Middle", "Middle", SwimmerDetailsModel::Middle, 1, 1},
    {"Text4", "Address", "Address", SwimmerDetailsModel::Address, 2, 0},
    {"Text6", "Town", "Town", SwimmerDetailsModel::Town, 3, 0},
    {"Text7", "State", "State", SwimmerDetailsModel::State, 3, 1},
    {"Text8", "Zip", "Zip", SwimmerDetailsModel::Zip, 4, 0},
    {"Text10", "Phone", "Phone", SwimmerDetailsModel::Phone, 4, 1},
    {"Text9", "Sex", "Sex", SwimmerDetailsModel::Sex, 5, 0},
    {"Text11", "Birthday", "Birthday", SwimmerDetailsModel::Birthday, 5, 1},
    // The birth code box has no label of its own: it shares the birthday's line.
    {"cbirth", "Birth code", "Cbirth", SwimmerDetailsModel::Cbirth, 5, 1},
    {"Text12", "Serial number", "USSID", SwimmerDetailsModel::USSID, 6, 0},
};

// Linear search by database column name. It gives nullptr when the refused column has no box, and
// refuse then names the raw column instead.
const Field* fieldOf(const std::string& dbColumn) {
    for (const auto& f : kFields)
        if (dbColumn == f.dbColumn)
            return &f;
    return nullptr;
}

// "LAST, FIRST": the last name ends at the first comma, the first name is the rest, trimmed.
std::pair<QString, QString> splitName(const QString& line) {
    // "SMITH, ANN" gives ("SMITH", "ANN"), and "SMITH" with no comma gives ("SMITH", ""). Only the
    // first name is trimmed, so spaces before the last name stay in it.
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {line, QString()};
    return {line.left(comma), line.mid(comma + 1).trimmed()};
}

} // namespace

SwimmerData::SwimmerData(db::dBase& db, const QString& clubCode, const QString& swimmerLine, QWidget* parent)
    : QDialog(parent), m_db(db), m_clubCode(clubCode) {
    setObjectName(QStringLiteral("SwimmerData"));
    setWindowTitle(kTitle);
    m_model = new SwimmerDetailsModel(this);
    m_mapper = new QDataWidgetMapper(this);
    m_mapper->setModel(m_model);
    // With ManualSubmit, edits stay in the boxes until submit is called, so changed() sees nothing
    // typed before storeShown or followDatabase submits.
    m_mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    buildForm();
    buildButtons();

    // Shows the first row, or none when the club is empty; the name match below may then move the
    // mapper to another row.
    readRows(0);
    if (!swimmerLine.isEmpty()) {
        const auto [last, first] = splitName(swimmerLine);
        // A case-insensitive match on both names. The first match wins, so of two swimmers with
        // the same name the earlier row is shown.
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const auto& s = m_model->row(row);
            if (toQt(s.lastname).compare(last, Qt::CaseInsensitive) == 0 &&
                toQt(s.firstname).compare(first, Qt::CaseInsensitive) == 0) {
                m_mapper->setCurrentIndex(row);
                break;
            }
        }
    }
    fillClubs();
    showPosition();
    resize(640, sizeHint().height());
    // Reads the rows again when the database changes; followDatabase decides whether that can be
    // done without losing typed text.
    DatabaseChanged::follow(m_db, this, [this] { followDatabase(); });
}

void SwimmerData::buildForm() {
    auto* form = new QGridLayout;
    QHBoxLayout* birthdayLine = nullptr; // the birthday and the birth code
    for (const auto& f : kFields) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(f.control));
        box->setAccessibleName(QString::fromLatin1(f.label));
        m_mapper->addMapping(box, f.column);
        const int column = f.side * 2;
        // birthdayLine is still null until the Birthday entry has run, which is why cbirth must
        // follow it in kFields.
        if (f.column == SwimmerDetailsModel::Cbirth) {
            box->setToolTip(QStringLiteral("Birth code: the birthday written mmddyy"));
            box->setMaximumWidth(70);
            birthdayLine->addWidget(box);
            continue;
        }
        auto* label = new QLabel(QString::fromLatin1(f.label), this);
        label->setBuddy(box);
        form->addWidget(label, f.row, column);
        if (f.column == SwimmerDetailsModel::Birthday) {
            // The width of the sample text sets the least width of the birthday box, so that a
            // full date stays readable beside the birth code.
            box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00000")));
            birthdayLine = new QHBoxLayout;
            birthdayLine->addWidget(box, 1);
            form->addLayout(birthdayLine, f.row, column + 1);
            continue;
        }
        // The address takes the whole width of its line.
        form->addWidget(box, f.row, column + 1, 1, f.column == SwimmerDetailsModel::Address ? 3 : 1);
    }
    // The club of a new swimmer, beside the serial number: the last field, as the last stop of the
    // form for Tab.
    m_clubs = new QListWidget(this);
    m_clubs->setObjectName(QStringLiteral("lsClubs"));
    m_clubs->setAccessibleName(QStringLiteral("Club of a new swimmer"));
    m_clubs->setToolTip(QStringLiteral("The club a new swimmer is stored in"));
    // The list is capped at about five lines of text and scrolls beyond that.
    m_clubs->setMaximumHeight(m_clubs->fontMetrics().height() * 5);
    auto* clubLabel = new QLabel(QStringLiteral("Club of a new swimmer"), this);
    clubLabel->setBuddy(m_clubs);
    clubLabel->setWordWrap(true);
    // Row 6, columns 2 and 3: beside the serial number, which sits on side 0 of row 6. The list
    // spans two grid rows.
    form->addWidget(clubLabel, 6, 2, Qt::AlignTop);
    form->addWidget(m_clubs, 6, 3, 2, 1);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form, 1);
}

void SwimmerData::buildButtons() {
    // The record navigator: first, previous, next and last swimmer.
    auto* navigator = new QWidget(this);
    navigator->setObjectName(QStringLiteral("Data1"));
    navigator->setAccessibleName(QStringLiteral("Swimmer"));
    auto* row = new QHBoxLayout(navigator);
    row->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* name;
        const char* text;
        const char* tip;
    } moves[] = {{"Data1First", "|<", "First swimmer"},
                 {"Data1Previous", "<", "Previous swimmer"},
                 {"Data1Next", ">", "Next swimmer"},
                 {"Data1Last", ">|", "Last swimmer"}};
    QToolButton* buttons[4] = {};
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new QToolButton(navigator);
        buttons[i]->setObjectName(QString::fromLatin1(moves[i].name));
        buttons[i]->setText(QString::fromLatin1(moves[i].text));
        buttons[i]->setToolTip(QString::fromLatin1(moves[i].tip));
        buttons[i]->setAccessibleName(QString::fromLatin1(moves[i].tip));
    }
    m_position = new QLabel(QStringLiteral("Swimmer"), navigator);
    m_position->setAlignment(Qt::AlignCenter);
    row->addWidget(buttons[0]);
    row->addWidget(buttons[1]);
    row->addWidget(m_position, 1);
    row->addWidget(buttons[2]);
    row->addWidget(buttons[3]);
    connect(buttons[0], &QToolButton::clicked, this, [this] { moveTo(0); });
    // moveTo ignores a target outside the rows, so Previous on the first row and Next on the last
    // do nothing.
    connect(buttons[1], &QToolButton::clicked, this, [this] { moveTo(currentRow() - 1); });
    connect(buttons[2], &QToolButton::clicked, this, [this] { moveTo(currentRow() + 1); });
    // With no rows this asks for -1, which moveTo rejects.
    connect(buttons[3], &QToolButton::clicked, this, [this] { moveTo(m_model->rowCount() - 1); });

    auto* add = new QPushButton(QStringLiteral("Add Swimmer"), this);
    add->setObjectName(QStringLiteral("AddSwim"));
    m_save = new QPushButton(QStringLiteral("Save Swimmer"), this);
    m_save->setObjectName(QStringLiteral("saveSwim"));
    // addSwimmer enables it; after that it stays enabled.
    m_save->setEnabled(false);
    // Enter in a text box does not add or save a swimmer by itself.
    add->setAutoDefault(false);
    m_save->setAutoDefault(false);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Closit"));
    close->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &SwimmerData::addSwimmer);
    connect(m_save, &QPushButton::clicked, this, &SwimmerData::saveSwimmer);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* mergeWith = new QPushButton(QStringLiteral("Merge &with..."), this);
    mergeWith->setObjectName(QStringLiteral("btMergeWith"));
    mergeWith->setToolTip(QStringLiteral("Move another swimmer row's swims to this swimmer and remove that row"));
    mergeWith->setAutoDefault(false);
    connect(mergeWith, &QPushButton::clicked, this, &SwimmerData::mergeAnother);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(navigator, 1);
    bottom->addSpacing(12);
    bottom->addWidget(add);
    bottom->addWidget(m_save);
    bottom->addWidget(mergeWith);
    bottom->addWidget(close);
    setTabOrder(mergeWith, close); // Tab follows the row of buttons
    // layout() is the QVBoxLayout that buildForm set on the window, so buildForm must run before
    // this.
    static_cast<QVBoxLayout*>(layout())->addLayout(bottom);
}

int SwimmerData::currentRow() const {
    return m_mapper->currentIndex();
}

void SwimmerData::readRows(db::Key showKey) {
    std::vector<people::SwimmerDetail> rows;
    runGuarded(this, kTitle, [&] { rows = people::SwimmerDetails::ofClub(m_db, fromQt(m_clubCode)); });
    // A showKey of 0 shows the first row, or -1 when the club has none. With keys 7, 9 and 12 and
    // showKey 9, row 1 is shown; a key not found falls back to row 0. A database failure is
    // reported by runGuarded and leaves the rows empty.
    int show = rows.empty() ? -1 : 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (showKey != 0 && rows[i].swimmerKey == showKey)
            show = static_cast<int>(i);
    // Taken together with the rows; storeShown and followDatabase compare the session's generation
    // against it to notice that another database was opened.
    m_generation = m_db.generation();
    // reset replaces both the edited rows and their as-read copies, so any unstored edit still in
    // the model is dropped here.
    m_model->reset(std::move(rows));
    m_mapper->setCurrentIndex(show);
    if (show < 0) // no row: the boxes would keep the texts of the last one shown
        for (const auto& f : kFields)
            findChild<QLineEdit*>(QString::fromLatin1(f.control))->clear();
    showPosition();
}

void SwimmerData::mergeAnother() {
    const int row = currentRow();
    // The shown row is stored first. A row that is being added, or one that could not be stored,
    // takes no part in a merge.
    if (row < 0 || m_adding || !storeShown(false))
        return;
    const auto& shown = m_model->row(row);
    // A key of 0 means no stored swimmer, so there is nothing to merge into.
    if (shown.swimmerKey == 0)
        return;
    const db::Key kept = shown.swimmerKey;
    MergeWith chooser(m_db, kept, toQt(shown.lastname + ", " + shown.firstname), toQt(shown.lastname), this);
    if (chooser.exec() != QDialog::Accepted || chooser.chosen() == 0)
        return;
    if (!askAndMerge(this, m_db, kTitle, kept, chooser.chosen()))
        return;
    // Reads again with the kept key, so the navigator stays on the merged swimmer while the
    // removed row drops out of the list.
    readRows(kept);
    announceStored();
}

void SwimmerData::fillClubs() {
    std::vector<std::string> codes;
    runGuarded(this, kTitle, [&] { codes = people::Clubs(m_db).codes(); });
    for (const auto& code : codes) {
        auto* entry = new QListWidgetItem(toQt(code), m_clubs);
        // Preselects the window's own club; the currentRow check keeps the first match if a code
        // appears twice.
        if (entry->text() == m_clubCode && m_clubs->currentRow() < 0)
            m_clubs->setCurrentItem(entry);
    }
}

void SwimmerData::moveTo(int row) {
    if (row < 0 || row >= m_model->rowCount() || row == currentRow())
        return;
    // The shown row is stored before moving, and the move is cancelled when that fails.
    if (!storeShown(false))
        return;
    m_mapper->setCurrentIndex(row);
    showPosition();
}

bool SwimmerData::storeShown(bool asking) {
    // Pushes the text of the boxes into the model first, so changed() below compares what is
    // typed.
    m_mapper->submit();
    const int row = currentRow();
    if (row < 0)
        return true;
    // A new row still equal to its blank as-read copy is removed by dropNew rather than stored.
    if (m_adding && !m_model->changed(row)) {
        // A new swimmer the user typed nothing into is simply dropped.
        m_adding = false;
        m_model->dropNew();
        showPosition();
        return true;
    }
    if (!m_model->changed(row))
        return true;
    // The window reads one database file; after File > Open its keys would name other swimmers.
    if (m_db.generation() != m_generation) {
        MessageBox::warning(this, kTitle,
                            QStringLiteral("Another database has been opened since this window read its swimmers. "
                                           "Nothing was stored."));
        // When closing, returning true lets the window close; otherwise the move, save or add is
        // stopped.
        return asking;
    }
    people::SwimmerDetail swimmer = m_model->row(row);
    if (m_adding) {
        const QListWidgetItem* club = m_clubs->currentItem();
        // The club must be both current and selected; a current item that is not selected counts
        // as no choice.
        if (!club || !club->isSelected()) {
            const QString text =
                QStringLiteral("Choose the new swimmer's club in the list of clubs. Nothing was stored.");
            m_clubs->setFocus();
            if (asking)
                return MessageBox::ask(this, kTitle, text + QStringLiteral("\n\nClose without storing this swimmer?"));
            MessageBox::warning(this, kTitle, text);
            return false;
        }
        // The new swimmer's club comes from the list, not from the window's club, so a swimmer can
        // be added to any club.
        swimmer.clubCode = fromQt(club->text());
    }
    std::optional<people::RefusedValue> refused;
    bool gone = false;
    std::optional<people::SwimmerDetail> stored;
    // RefusedValue and SwimmerGone are caught inside the guard so each gets its own message; other
    // failures are left to runGuarded, whose result goes into ran.
    const bool ran = runGuarded(this, kTitle, [&] {
        try {
            if (m_adding)
                swimmer.clubKey = people::Clubs(m_db).findKey(swimmer.clubCode);
            const db::Key key = people::SwimmerDetails::store(m_db, swimmer);
            // Read back what was stored: the store derives the birth code from a changed birthday
            // and writes the birthday in its own form, and the boxes must show what is stored.
            stored = people::SwimmerDetails::byKey(m_db, key);
        } catch (const people::RefusedValue& r) {
            refused = r;
        } catch (const people::SwimmerGone&) {
            gone = true;
        }
    });
    if (refused)
        return refuse(*refused, asking);
    if (gone)
        return tellGone(asking);
    if (!ran) // already reported
        return asking && MessageBox::ask(this, kTitle, QStringLiteral("Close without storing this swimmer?"));
    // The model takes the row as read back only when byKey returns one; both copies then match, so
    // the row counts as unchanged.
    if (stored) {
        m_model->markStored(row, *stored);
        m_mapper->revert(); // the boxes show the row as stored
    }
    // m_adding is cleared only after the store ran; every refusal above returns before this line,
    // so the new row stays open for correction.
    m_adding = false;
    announceStored();
    return true;
}

bool SwimmerData::tellGone(bool asking) {
    QString typed;
    // Each box that is not empty adds a line "Label: text", so the message shows every value that
    // was not stored.
    for (const auto& f : kFields)
        if (const auto* box = findChild<QLineEdit*>(QString::fromLatin1(f.control)); box && !box->text().isEmpty())
            typed += QStringLiteral("\n") + QString::fromLatin1(f.label) + QStringLiteral(": ") + box->text();
    const QString text = QStringLiteral("This swimmer is no longer in the database: another program deleted it while "
                                        "this window was open. Nothing was stored. What was typed:") +
                         typed;
    if (asking)
        return MessageBox::ask(this, kTitle, text + QStringLiteral("\n\nClose without storing this swimmer?"));
    MessageBox::warning(this, kTitle, text);
    return false;
}

bool SwimmerData::refuse(const people::RefusedValue& refused, bool asking) {
    const Field* field = fieldOf(refused.column());
    // A column with no box is named by its raw database name.
    const QString name = field ? QString::fromLatin1(field->label) : toQt(refused.column());
    const QString text = name + QLatin1Char(' ') + toQt(refused.reason()) + QStringLiteral(". Nothing was stored.");
    if (field)
        if (auto* box = findChild<QLineEdit*>(QString::fromLatin1(field->control))) {
            box->setFocus();
            box->selectAll();
        }
    if (asking)
        return MessageBox::ask(this, kTitle, text + QStringLiteral("\n\nClose without storing this swimmer?"));
    MessageBox::warning(this, kTitle, text + QStringLiteral(" Correct it and save again."));
    return false;
}

void SwimmerData::addSwimmer() {
    // While adding, a second Add only puts the cursor back in the first-name box, so at most one
    // new row exists at a time.
    if (m_adding) {
        findChild<QLineEdit*>(QStringLiteral("Text1"))->setFocus();
        return;
    }
    if (!storeShown(false))
        return;
    // appendNew returns the index of the blank row, and the mapper shows it.
    m_mapper->setCurrentIndex(m_model->appendNew());
    m_adding = true;
    m_save->setEnabled(true);
    showPosition();
    findChild<QLineEdit*>(QStringLiteral("Text1"))->setFocus();
}

void SwimmerData::saveSwimmer() {
    if (!storeShown(false))
        return;
    // The key is taken after storing, so a new swimmer stored in this club is shown again after
    // the rereading; one stored in another club is not among the rows, and row 0 is shown instead.
    const int row = currentRow();
    // Read again: a swimmer added to another club is no longer among these.
    readRows(row >= 0 ? m_model->row(row).swimmerKey : 0);
}

void SwimmerData::announceStored() {
    // The window's own store: its rows are as stored already, and the row shown may be about to
    // move, so the announcement must not read them again under it.
    m_storing = true;
    emit swimmersStored();
    // Cleared right after the emit, so only calls that arrive during it are skipped.
    m_storing = false;
}

void SwimmerData::followDatabase() {
    // Skipped during the window's own announcement and while a new row is open. It is also skipped
    // when another database was opened, since the rows' keys would name other swimmers.
    if (m_storing || m_adding || m_db.generation() != m_generation)
        return;
    // Submits first, so text typed but not yet in the model counts as a change.
    m_mapper->submit();
    const int row = currentRow();
    if (row >= 0 && m_model->changed(row))
        return; // what the user typed is not thrown away: it is stored (or refused) on the next move
    readRows(row >= 0 ? m_model->row(row).swimmerKey : 0);
}

void SwimmerData::showPosition() {
    const int row = currentRow();
    // -1 shows only the title word, and a new row shows "new". Otherwise the count is 1-based,
    // e.g. row 2 of 5 rows reads "Swimmer 3 of 5".
    if (row < 0)
        m_position->setText(QStringLiteral("Swimmer"));
    else if (m_adding && row == m_model->rowCount() - 1)
        m_position->setText(QStringLiteral("Swimmer: new"));
    else
        m_position->setText(QStringLiteral("Swimmer %1 of %2").arg(row + 1).arg(m_model->rowCount()));
}

// Escape, Close and the window's close box all come here (closing a dialog rejects it): the row
// shown is stored first, as a move would.
void SwimmerData::reject() {
    // storeShown(true) turns a refusal into a question; the window closes only when the row is
    // stored or unchanged, or the user agrees to lose the text.
    if (storeShown(true))
        QDialog::reject();
}

} // namespace wavelog::gui
