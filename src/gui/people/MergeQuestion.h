// The one way the desktop program merges two swimmer rows: a refusal is shown, otherwise a question
// says what moves to whom and what is filled in, and only Yes merges.
#pragma once

#include "db/Value.h"

#include <QString>

class QWidget;

namespace wavelog::db {
class dBase;
}

namespace wavelog::gui {

// Merges `other` into `kept` after the question "Merge swimmers?"; refusals and failures are shown
// in a message titled `command`. True when merged.
bool askAndMerge(QWidget* parent, db::dBase& db, const QString& command, db::Key kept, db::Key other);

} // namespace wavelog::gui
