// The "Get Desired Course" dialog of the team file export: one of the three courses, none chosen
// at first.
#pragma once

#include <QDialog>
#include <QString>

namespace wavelog::gui {

class CourseChooser;

class getCourse : public QDialog {
    Q_OBJECT

public:
    explicit getCourse(QWidget* parent = nullptr);
    ~getCourse() override;

    // True when the dialog was closed with OK.
    bool isOK() const { return m_confirmed; }
    // 1 YDS, 2 LCM, 3 SCM as chosen at OK; 0 when none was chosen.
    int getKey() const { return m_key; }
    // "YDS", "LCM" or "SCM" as chosen at OK; empty when none was chosen.
    // (The form's own getCourse: C++ keeps that name for the class.)
    QString getCourseText() const { return m_course; }

private:
    void confirm();

    CourseChooser* m_courses = nullptr;
    bool m_confirmed = false;
    int m_key = 0;
    QString m_course;
};

} // namespace wavelog::gui
