/*
 * Collects a new meet's name, date, location, course and type and stores it through MeetList::add.
 * The meet-type combo is filled from the database in the constructor. add runs every check,
 * showing one message per failed check, and stores the meet only when all pass. The dialog is not
 * closed after a meet is added, so several meets can be entered in turn.
 */
#include "gui/meets/addMeet.h"

#include "db/Dates.h"
#include "db/MeetList.h"
#include "gui/common/CoreErrors.h"
#include "gui/common/CourseChooser.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wavelog::gui {
namespace {

QLineEdit* textBox(QWidget* parent, const char* name, const QString& start) {
    // Each box is parented to the dialog and given an object name, so it can be found by that
    // name.
    auto* box = new QLineEdit(start, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

addMeet::addMeet(db::dBase& db, QWidget* parent) : QDialog(parent), m_db(db) {
    setObjectName(QStringLiteral("addMeet"));
    setWindowTitle(QStringLiteral("Add new meet to list"));

    auto* intro = new QLabel(QStringLiteral("This is primarily for use when you add results manually"), this);
    intro->setObjectName(QStringLiteral("Label1"));
    m_name = textBox(this, "txMeetname", {});
    // Date and location start as a single space. add trims the text before checking, so an
    // untouched box still counts as empty.
    m_date = textBox(this, "txMeetdate", QStringLiteral(" "));
    m_location = textBox(this, "txLocation", QStringLiteral(" "));

    m_course = new CourseChooser({}, this);

    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("mtype"));
    m_type->setPlaceholderText(QStringLiteral("mtype "));
    // If reading the types fails, runGuarded reports it and the combo stays empty.
    runGuarded(this, windowTitle(), [&] {
        for (const auto& [key, name] : db::MeetList::meetTypes(m_db))
            m_type->addItem(toQt(name), key);
    });
    // No type is selected at the start, so the placeholder shows until the user picks one.
    m_type->setCurrentIndex(-1);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Meet name"), m_name);
    form->addRow(QStringLiteral("Meet date"), m_date);
    form->addRow(QStringLiteral("Location"), m_location);
    form->addRow(tr("Course"), m_course);
    form->addRow(QStringLiteral("Meet type"), m_type);

    auto* add = new QPushButton(QStringLiteral("Add meet"), this);
    add->setObjectName(QStringLiteral("btAddMeet"));
    add->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(add, &QPushButton::clicked, this, &addMeet::add);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(add);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void addMeet::add() {
    const QString title = windowTitle();
    const QString date = m_date->text().trimmed();
    db::Dates parsed;
    bool ok = true;
    // The checks do not stop at the first failure: each failing check shows its own message before
    // the method returns.
    if (m_name->text().trimmed().isEmpty()) {
        MessageBox::information(this, title, QStringLiteral("You must enter a meet name"));
        ok = false;
    }
    // A non-empty date is parsed here; an empty one is caught by the next check, so "Illegal meet
    // date" and "You must enter a meet date" never appear together.
    if (!date.isEmpty() && !parsed.setStringDate(fromQt(date))) {
        MessageBox::information(this, title, QStringLiteral("Illegal meet date"));
        ok = false;
    }
    if (date.isEmpty()) {
        MessageBox::information(this, title, QStringLiteral("You must enter a meet date"));
        ok = false;
    }
    if (m_location->text().trimmed().isEmpty()) {
        MessageBox::information(this, title, QStringLiteral("You must enter a meet location"));
        ok = false;
    }
    if (!ok)
        return;
    db::MeetHeading meet;
    // Name and location are stored as typed, without trimming; trimming is used only for the empty
    // checks.
    meet.meetName = fromQt(m_name->text());
    meet.meetDate = parsed.getDate();
    meet.location = fromQt(m_location->text());
    meet.courseKey = m_course->courseKey();
    meet.meetTypeKey = m_type->currentIndex() < 0 ? 0 : static_cast<db::Key>(m_type->currentIndex() + 1);
    // A database failure is reported by runGuarded, and the fields keep their text either way,
    // ready for another attempt.
    runGuarded(this, title, [&] { db::MeetList::add(m_db, meet); });
}

} // namespace wavelog::gui
