#include "gui/common/SpokenText.h"

#include <QAccessible>
#include <QLabel>

namespace wavelog::gui {

void makeSpoken(QLabel* label, const QString& caption) {
    // A label without an accessible name of its own is read by its text.
    label->setAccessibleName(QString());
    label->setAccessibleDescription(caption);
}

void setSpokenText(QLabel* label, const QString& text) {
    if (!label || label->text() == text)
        return;
    label->setText(text);
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace wavelog::gui
