/*
 * Turns whatever a job throws into one message box and never lets it escape. The first runGuarded
 * loops so that a busy failure the user agrees to retry runs the job again. A busy wait the user
 * already ended with Cancel, which BusyWait records, is reported without asking. Running out of
 * memory gets a fixed text, and any other std::exception is worded by failureText. The other two
 * overloads only choose that wording.
 */
#include "gui/common/CoreErrors.h"

#include "db/DbBusy.h"
#include "db/DbError.h"
#include "db/dBase.h"
#include "gui/common/BusyWait.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"

#include <new>

namespace wavelog::gui {

bool runGuarded(QWidget* parent, const QString& command, const std::function<void()>& job,
                const FailureText& failureText) {
    // The loop is left only by a return: every catch returns false except a DbBusy answered Yes,
    // which falls through and runs the job again.
    for (;;) {
        try {
            job();
            return true;
        } catch (const db::DbBusy& busy) {
            // takeCancelled clears its flag, so a later busy failure that was not cancelled gets
            // the question again.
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
            MessageBox::warning(parent, command, toQt(failureText(e)));
            return false;
        }
    }
}

bool runGuarded(QWidget* parent, const db::dBase& session, const QString& command, const std::function<void()>& job) {
    // Read when a failure is shown: a job that opens another file is named by the file it ended in.
    return runGuarded(parent, command, job,
                      [&session](const std::exception& e) { return db::failureText(e, session.getPath()); });
}

bool runGuarded(QWidget* parent, const QString& command, const std::function<void()>& job) {
    return runGuarded(parent, command, job, [](const std::exception& e) { return db::failureText(e, {}); });
}

} // namespace wavelog::gui
