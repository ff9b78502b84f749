// A label whose text changes as the program works (a status line, a count): a screen reader reads
// "Status: Database compacted", not the control's name alone, and hears each change.
#pragma once

#include <QString>

class QLabel;

namespace wavelog::gui {

// Names the label for screen readers by its caption ("Status") while it shows no text.
void makeSpoken(QLabel* label, const QString& caption);
// Shows the text and gives it to screen readers as the label's name ("CAPTION: TEXT") and
// description, announcing the change.
void setSpokenText(QLabel* label, const QString& text);

} // namespace wavelog::gui
