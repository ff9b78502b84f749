#include "gui/common/CoreErrors.h"

#include "db/DbBusy.h"
#include "gui/common/BusyWait.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"

#include <exception>
#include <new>

namespace wavelog::gui {

bool runGuarded(QWidget* parent, const QString& command, const std::function<void()>& job) {
    for (;;) {
        try {
            job();
            return true;
        } catch (const db::DbBusy& busy) {
            if (BusyWait::takeCancelled()) {
                MessageBox::information(parent, command,
                                        toQt(busy.file()) +
                                            QStringLiteral(": stopped waiting for another program, and nothing "
                                                           "was changed."));
                return false;
            }
            // The command changed nothing while it waited, so running it again is safe.
            const QString question = toQt(busy.file()) + QStringLiteral(": ") + toQt(busy.what()) +
                                     QStringLiteral(", and nothing was changed.\nTry again?");
            if (!MessageBox::ask(parent, command, question))
                return false;
        } catch (const std::bad_alloc&) {
            MessageBox::warning(parent, command, QStringLiteral("There is not enough memory to finish this command."));
            return false;
        } catch (const std::exception& e) {
            MessageBox::warning(parent, command, toQt(e.what()));
            return false;
        }
    }
}

} // namespace wavelog::gui
