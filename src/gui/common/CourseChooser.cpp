/*
 * Builds one radio button per entry of db::course::names(), in that order, and gives each the
 * button-group id position + 1. That id is the key every method here reads or sets, and 0 stands
 * for no choice. Clicks go out as courseClicked with that same id.
 */
#include "gui/common/CourseChooser.h"

#include "db/Codes.h"
#include "gui/common/QtText.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

namespace wavelog::gui {
namespace {

// "YDS" as a word: "Yds".
QString asWord(const QString& name) {
    // The first character is kept and the rest lowercased: "LCM" gives "Lcm"; an empty name gives
    // empty text.
    return name.left(1) + name.mid(1).toLower();
}

} // namespace

CourseChooser::CourseChooser(const Look& look, QWidget* parent) : QWidget(parent) {
    auto* layout =
        new QBoxLayout(look.orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_buttons = new QButtonGroup(this);
    const auto& names = db::course::names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString name = toQt(names[i]);
        auto* option = new QRadioButton(look.wordCaptions ? asWord(name) : name, this);
        // A fresh copy per button, because replace changes the string in place: the default
        // "course(%1)" becomes "course(0)", "course(1)" and so on.
        QString objectName = look.buttonName;
        option->setObjectName(
            objectName.replace(QStringLiteral("%1"), QString::number(i)).replace(QStringLiteral("%2"), asWord(name)));
        option->setChecked(look.firstChosen && i == 0);
        // Id 0 is never used, so position 0 gets key 1.
        m_buttons->addButton(option, static_cast<int>(i) + 1);
        layout->addWidget(option);
    }
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int id) { emit courseClicked(id); });
}

db::Key CourseChooser::courseKey() const {
    const int id = m_buttons->checkedId();
    // checkedId is -1 while no button is checked, and that is reported as key 0.
    return id < 0 ? 0 : id;
}

QString CourseChooser::courseName() const {
    return toQt(db::course::name(courseKey()));
}

QString CourseChooser::courseCaption() const {
    const QAbstractButton* chosen = m_buttons->checkedButton();
    return chosen ? chosen->text() : QString();
}

void CourseChooser::chooseKey(db::Key key) {
    // button() gives null for an id not in the group, so key 0 or an unknown key leaves the choice
    // as it was.
    if (QAbstractButton* option = m_buttons->button(static_cast<int>(key)))
        option->setChecked(true);
}

bool CourseChooser::chooseName(const QString& name) {
    // " lcm " is trimmed and uppercased to "LCM" before the lookup.
    const db::Key key = db::course::keyOfExactName(fromQt(name.trimmed().toUpper()));
    chooseKey(key);
    return key != 0;
}

QAbstractButton* CourseChooser::button(int position) const {
    // The same +1 offset as the ids given in the constructor.
    return m_buttons->button(position + 1);
}

} // namespace wavelog::gui
