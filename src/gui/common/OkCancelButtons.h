// The OK and Cancel buttons of the small dialogs, named "OK" and "Cancel" as the windows name their
// controls, OK the default.
#pragma once

#include <QDialogButtonBox>
#include <QPushButton>

namespace wavelog::gui {

inline QDialogButtonBox* okCancelButtons(QWidget* dialog) {
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    return buttons;
}

} // namespace wavelog::gui
