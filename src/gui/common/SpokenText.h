// Texts that change while a window is open (status lines, counts, the folder listed) and that a
// screen reader must read: the label is read by its text, described by its caption, and every
// change is announced.
#pragma once

#include <QString>

class QLabel;

namespace wavelog::gui {

// Makes the label read by its own text (no fixed accessible name hides it) and described by the
// caption ("Status"); call once, when the label is made.
void makeSpoken(QLabel* label, const QString& caption);
// Sets the label's text and tells assistive tools that it changed.
void setSpokenText(QLabel* label, const QString& text);

} // namespace wavelog::gui
