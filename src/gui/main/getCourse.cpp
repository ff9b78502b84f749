/*
 * A modal course choice: a vertical CourseChooser with nothing chosen at first, whose key and name
 * are copied into the dialog only when OK is pressed, so Cancel leaves key 0, an empty name and
 * isOK false.
 */
#include "gui/main/getCourse.h"

#include "gui/common/CourseChooser.h"
#include "gui/common/OkCancelButtons.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace wavelog::gui {
getCourse::getCourse(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("getCourse"));
    setWindowTitle(QStringLiteral("Get Desired Course"));
    auto* layout = new QVBoxLayout(this);
    CourseChooser::Look look;
    look.orientation = Qt::Vertical;
    look.firstChosen = false;
    m_courses = new CourseChooser(look, this);
    layout->addWidget(m_courses);
    QDialogButtonBox* buttons = okCancelButtons(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &getCourse::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

getCourse::~getCourse() = default;

void getCourse::confirm() {
    m_key = static_cast<int>(m_courses->courseKey());
    m_course = m_courses->courseName();
    // Set before accept() so isOK already holds when exec() returns.
    m_confirmed = true;
    accept();
}

} // namespace wavelog::gui
