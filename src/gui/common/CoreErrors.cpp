#include "gui/common/CoreErrors.h"

#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"

#include <exception>
#include <new>

namespace wavelog::gui {

bool runGuarded(QWidget* parent, const QString& command, const std::function<void()>& job) {
    try {
        job();
        return true;
    } catch (const std::bad_alloc&) {
        MessageBox::warning(parent, command, QStringLiteral("There is not enough memory to finish this command."));
    } catch (const std::exception& e) {
        MessageBox::warning(parent, command, toQt(e.what()));
    }
    return false;
}

} // namespace wavelog::gui
