#include "gui/main/getCourse.h"

#include "gui/common/OkCancelButtons.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wavelog::gui {
namespace {

const QStringList courseNames{"YDS", "LCM", "SCM"};

} // namespace

getCourse::getCourse(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("getCourse"));
    setWindowTitle(QStringLiteral("Get Desired Course"));
    auto* layout = new QVBoxLayout(this);
    m_courses = new QButtonGroup(this);
    for (int i = 0; i < courseNames.size(); ++i) {
        auto* option = new QRadioButton(courseNames[i], this);
        option->setObjectName(QStringLiteral("course(%1)").arg(i));
        m_courses->addButton(option, i);
        layout->addWidget(option);
    }
    QDialogButtonBox* buttons = okCancelButtons(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &getCourse::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

getCourse::~getCourse() = default;

void getCourse::confirm() {
    const int chosen = m_courses->checkedId();
    m_key = chosen < 0 ? 0 : chosen + 1;
    m_course = chosen < 0 ? QString() : courseNames[chosen];
    m_confirmed = true;
    accept();
}

} // namespace wavelog::gui
