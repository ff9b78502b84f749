/*
 * A dialog for typing in one swimmer's swims: the distance, course, stroke and meet chosen above
 * and the time typed below make a swim stored through SwimmerResults, and the lower list shows the
 * swimmer's swims in the chosen course. The constructor builds the controls, loads the stroke and
 * meet lists with the swimmer's name and club, and only then sizes the lists to their entries. A
 * change of course, an added swim and a removed one each fill the lower list again from the
 * database; every entry there carries its event key.
 */
#include "gui/meets/Addevent.h"

#include "db/Codes.h"
#include "db/Dates.h"
#include "db/Events.h"
#include "db/MeetList.h"
#include "db/TypedTime.h"
#include "db/times.h"
#include "gui/common/BusyJob.h"
#include "gui/common/CoreErrors.h"
#include "gui/common/CourseChooser.h"
#include "gui/common/DateText.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "people/SwimmerResults.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace wavelog::gui {
namespace {

QListWidget* listBox(QWidget* parent, const char* name, const QString& tip, const QString& accessibleName) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setToolTip(tip);
    list->setAccessibleName(accessibleName);
    return list;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& tip) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    return b;
}

QLabel* labelFor(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// The list at least as wide as its longest entry, beside a vertical scroll bar.
void fitWidth(QListWidget* list) {
    // Entry width plus both frame edges, the scroll bar and 8 pixels of room: a 200-pixel entry in
    // a 1-pixel frame with a 16-pixel bar gives 200 + 2 + 16 + 8 = 226.
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                          list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
}

} // namespace

Addevent::Addevent(db::dBase& db, db::Key swimmerKey, QWidget* parent)
    : QDialog(parent), m_db(db), m_swimmerKey(swimmerKey) {
    setObjectName(QStringLiteral("Addevent"));
    buildControls();
    BusyJob job(this, nullptr, tr("Add event"));
    loadLists();
    // The stroke list as narrow as its names, the meet list wide enough for every meet and its date.
    fitWidth(m_strokes);
    // Minimum and maximum equal, so the stroke list keeps its fitted width and the grid's stretch
    // goes to the meet column; fitting after loadLists lets the widths come from the entries.
    m_strokes->setMaximumWidth(m_strokes->minimumWidth());
    fitWidth(m_meets);
}

void Addevent::buildControls() {
    auto* distanceFrame = new QGroupBox(QStringLiteral("Distance"), this);
    auto* distanceGrid = new QGridLayout(distanceFrame);
    m_distance = new QButtonGroup(this);
    // Three options per row: option i goes to row i / 3, column i % 3, so the fifth (i = 4) sits
    // at row 1, column 1; its button id is its index into distances, which addSwim reads back.
    for (int i = 0; i < static_cast<int>(std::size(distances)); ++i) {
        auto* option = new QRadioButton(QString::number(distances[i]), distanceFrame);
        option->setObjectName(QStringLiteral("dist(%1)").arg(i));
        option->setChecked(i == 0);
        m_distance->addButton(option, i);
        distanceGrid->addWidget(option, i / 3, i % 3);
    }
    auto* courseFrame = new QGroupBox(QStringLiteral("Course"), this);
    auto* courseRow = new QHBoxLayout(courseFrame);
    m_course = new CourseChooser({}, courseFrame);
    courseRow->addWidget(m_course);

    // Created in the order of the screen, which is the order Tab takes: the choices, the time, the
    // swims listed, the buttons.
    m_strokes = listBox(this, "strokeList", QStringLiteral("Seelct stroke to add event"), tr("Stroke"));
    m_meets = listBox(this, "meetList", QStringLiteral("Select meet to add event to"), tr("Meet"));
    m_time = new QLineEdit(QStringLiteral(" "), this);
    m_time->setObjectName(QStringLiteral("txTime"));
    m_time->setToolTip(QStringLiteral("Enter event time without colons--mss.dd"));
    m_time->setMaximumWidth(m_time->fontMetrics().horizontalAdvance(QStringLiteral("00:00.000")) + 24);
    m_times = listBox(this, "timeList", QStringLiteral("Select time to delete"), tr("Times"));
    m_add = button(this, "Addevent", QStringLiteral("Add event"), QStringLiteral("Click to add new event"));
    m_add->setEnabled(false);
    m_remove = button(this, "remove", QStringLiteral("Remove event"), QStringLiteral("Remove selected event"));
    m_remove->setEnabled(false);
    auto* close = button(this, "Closit", QStringLiteral("Close"), QStringLiteral("Close window"));
    // Enter after a time adds the swim; it never removes one.
    m_add->setDefault(true);
    m_remove->setAutoDefault(false);
    close->setAutoDefault(false);

    auto* options = new QHBoxLayout;
    options->addWidget(distanceFrame);
    options->addWidget(courseFrame, 0, Qt::AlignTop);
    options->addStretch(1);
    auto* lists = new QGridLayout;
    lists->addWidget(labelFor(this, QStringLiteral("&Stroke"), m_strokes), 0, 0);
    lists->addWidget(labelFor(this, QStringLiteral("&Meet"), m_meets), 0, 1);
    lists->addWidget(m_strokes, 1, 0);
    lists->addWidget(m_meets, 1, 1);
    lists->setColumnStretch(1, 1);
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(labelFor(this, QStringLiteral("Enter &time"), m_time));
    timeRow->addWidget(m_time);
    timeRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(lists, 1);
    layout->addLayout(timeRow);
    layout->addWidget(labelFor(this, QStringLiteral("S&wims in this course"), m_times));
    layout->addWidget(m_times, 1);
    layout->addLayout(buttons);
    resize(720, 560);

    connect(m_course, &CourseChooser::courseClicked, this, [this] { fillTimeList(); });
    // Add turns on at the first edit and stays on; an empty or unreadable time is caught by
    // readTypedTime in addSwim.
    connect(m_time, &QLineEdit::textEdited, this, [this] { m_add->setEnabled(true); });
    connect(m_times, &QListWidget::itemSelectionChanged, this,
            [this] { m_remove->setEnabled(!m_times->selectedItems().isEmpty()); });
    connect(m_add, &QPushButton::clicked, this, &Addevent::addSwim);
    connect(m_remove, &QPushButton::clicked, this, &Addevent::removeSwim);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void Addevent::loadLists() {
    for (const auto& name : db::stroke::names())
        m_strokes->addItem(toQt(name));
    // The first stroke is made current so addSwim has a stroke before the user picks one.
    m_strokes->setCurrentRow(0);
    runGuarded(this, tr("Add event"), [&] {
        for (const auto& meet : db::MeetList::all(m_db)) {
            // Name and date are tab-separated; the meet key rides in UserRole for addSwim.
            auto* entry = new QListWidgetItem(toQt(meet.meetName) + QLatin1Char('\t') + dateText(meet.meetDate));
            entry->setData(Qt::UserRole, meet.meetKey);
            m_meets->addItem(entry);
        }
        if (const auto swimmer = people::SwimmerResults::swimmer(m_db, m_swimmerKey)) {
            setWindowTitle(QStringLiteral("Times for ") + toQt(swimmer->first) + QLatin1Char(' ') +
                           toQt(swimmer->last));
            // The swim is stored with the swimmer's own club; when the swimmer is not found,
            // m_clubKey keeps the value it was given before.
            m_clubKey = swimmer->clubKey;
        } else {
            setWindowTitle(QStringLiteral("Times for swimmer %1 (not stored)").arg(m_swimmerKey));
        }
    });
    // With no meets nothing is current, and addSwim asks for a meet to be added first.
    if (m_meets->count() > 0)
        m_meets->setCurrentRow(0);
    fillTimeList();
}

db::Key Addevent::courseKey() const {
    return m_course->courseKey();
}

void Addevent::fillTimeList() {
    m_times->clear();
    runGuarded(this, windowTitle(), [&] {
        for (const auto& swim : people::SwimmerResults::courseSwims(m_db, m_swimmerKey, courseKey())) {
            // Tab-separated distance, stroke and time, then meet name and date; the event key in
            // UserRole is what removeSwim deletes.
            const QString text = QString::number(swim.distance) + QLatin1Char('\t') + toQt(swim.stroke) +
                                 QLatin1Char('\t') + toQt(db::formatTime(swim.swimTime)) + QLatin1Char('\t') +
                                 toQt(swim.meetName) + QLatin1Char(' ') + dateText(swim.meetDate);
            auto* entry = new QListWidgetItem(text);
            entry->setData(Qt::UserRole, swim.eventKey);
            m_times->addItem(entry);
        }
    });
    // Remove starts off again after each refill, until a listed swim is selected.
    m_remove->setEnabled(false);
}

void Addevent::addSwim() {
    const QListWidgetItem* meet = m_meets->currentItem();
    if (!meet) {
        MessageBox::information(this, windowTitle(), tr("There is no meet to add the swim to; add the meet first."));
        return;
    }
    // A reading without a packed time carries the problem text shown to the user; nothing is
    // stored.
    const auto time = db::readTypedTime(fromQt(m_time->text()));
    if (!time.packed) {
        MessageBox::warning(this, windowTitle(), toQt(time.problem));
        return;
    }
    people::TypedSwim swim;
    swim.swimmerKey = m_swimmerKey;
    swim.clubKey = m_clubKey;
    swim.meetKey = static_cast<db::Key>(meet->data(Qt::UserRole).toInt());
    // Stroke keys are taken as list row plus one, so the first name in db::stroke::names() is
    // stored as key 1 and that list's order must follow the keys.
    swim.strokeKey = static_cast<db::Key>(m_strokes->currentRow() + 1);
    swim.courseKey = courseKey();
    // The checked button's id indexes distances, as set when the buttons were made.
    swim.distance = distances[m_distance->checkedId()];
    swim.swimTime = *time.packed;
    BusyJob job(this, nullptr, windowTitle());
    // When the store fails, the list and the typed time stay as they were, so the time can be
    // corrected and added again.
    if (!runGuarded(this, windowTitle(), [&] { people::SwimmerResults::addSwim(m_db, swim); }))
        return;
    fillTimeList();
    m_time->clear();
}

void Addevent::removeSwim() {
    const QListWidgetItem* entry = m_times->currentItem();
    // A current row is not enough: the entry must also be selected, as the Remove button requires.
    if (!entry || !entry->isSelected())
        return;
    if (!MessageBox::ask(this, QStringLiteral("Remove event"), QStringLiteral("Remove evennt\n") + entry->text()))
        return;
    // The key stored in UserRole by fillTimeList; the list is filled again only when the removal
    // succeeds.
    const auto key = static_cast<db::Key>(entry->data(Qt::UserRole).toInt());
    if (runGuarded(this, windowTitle(), [&] { db::Events(m_db).removeEvent(key); }))
        fillTimeList();
}

} // namespace wavelog::gui
