/*
 * Stores a label's caption in a dynamic property, then on each text change rebuilds the accessible
 * name from caption and text and announces the new description.
 */
#include "gui/common/SpokenLabel.h"

#include <QAccessible>
#include <QLabel>
#include <QVariant>

namespace wavelog::gui {
namespace {

constexpr const char* captionProperty = "spokenCaption";

} // namespace

void makeSpoken(QLabel* label, const QString& caption) {
    label->setProperty(captionProperty, caption);
    setSpokenText(label, label->text());
}

void setSpokenText(QLabel* label, const QString& text) {
    label->setText(text);
    const QString caption = label->property(captionProperty).toString();
    QString name = caption;
    // Caption "Status" with text "Done" gives "Status: Done"; empty text leaves the bare caption,
    // and an empty caption leaves the bare text.
    if (!text.isEmpty())
        name = caption.isEmpty() ? text : caption + QStringLiteral(": ") + text;
    label->setAccessibleName(name);
    label->setAccessibleDescription(text);
    // The name change is announced by setAccessibleName; the description's here.
    QAccessibleEvent changed(label, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace wavelog::gui
