// The one place where a failure of the core (a file that cannot be read, a database that is not
// ours, a value too long for its column, a locked file) becomes a message box.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <string>

class QWidget;

namespace wavelog::db {
class dBase;
}

namespace wavelog::gui {

// The message a failure shows, from the exception that ended the job.
using FailureText = std::function<std::string(const std::exception&)>;

// Runs the job. An exception that ends it is shown once, titled with the command's name, in the
// words `failureText` gives for it, and never reaches the event loop; the core leaves the database
// as it was. When another program held the database too long (db::DbBusy), the user is asked
// whether to try again, and the job runs again on Yes. Returns true when the job ended normally.
bool runGuarded(QWidget* parent, const QString& command, const std::function<void()>& job,
                const FailureText& failureText);

// The same with db::failureText for a job on the session's database: a database error is named by
// the session's file.
bool runGuarded(QWidget* parent, const db::dBase& session, const QString& command, const std::function<void()>& job);

// The same with db::failureText for a job that names no database: every failure as the core words
// it.
bool runGuarded(QWidget* parent, const QString& command, const std::function<void()>& job);

} // namespace wavelog::gui
