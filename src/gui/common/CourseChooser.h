// The course choice of the windows that ask for one: a radio button per course of the core's course
// table (YDS, LCM, SCM in key order), in a row or a column, so that every window reads the same key
// for the same button.
#pragma once

#include "db/Value.h"

#include <QString>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;

namespace wavelog::gui {

class CourseChooser : public QWidget {
    Q_OBJECT

public:
    struct Look {
        Qt::Orientation orientation = Qt::Horizontal;
        // Captions as the course names ("YDS") or as words ("Yds").
        bool wordCaptions = false;
        // Whether the first course is chosen at the start; otherwise none is until the user chooses.
        bool firstChosen = true;
        // The buttons' object names: %1 is the button's position from 0, %2 the course as a word
        // ("Yds").
        QString buttonName = QStringLiteral("course(%1)");
    };

    explicit CourseChooser(const Look& look, QWidget* parent = nullptr);

    // The chosen course's key (1 YDS, 2 LCM, 3 SCM); 0 while none is chosen.
    db::Key courseKey() const;
    // "YDS", "LCM" or "SCM"; empty while none is chosen.
    QString courseName() const;
    // The caption of the chosen course's button; empty while none is chosen.
    QString courseCaption() const;

    // Chooses the course of that key; any other key changes nothing.
    void chooseKey(db::Key key);
    // Chooses the course of a name as files and users write it (letter case and blanks around it do
    // not count); returns false, changing nothing, for a text that names no course.
    bool chooseName(const QString& name);

    // The button of a position from 0 (for tab chains and focus); nullptr past the last.
    QAbstractButton* button(int position) const;

signals:
    // The user clicked a course's button.
    void courseClicked(db::Key key);

private:
    QButtonGroup* m_buttons = nullptr;
};

} // namespace wavelog::gui
