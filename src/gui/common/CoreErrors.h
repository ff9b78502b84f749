// The one place where a failure of the core (a file that cannot be read, a database that is not
// ours, a value too long for its column, a locked file) becomes a message box.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace wavelog::gui {

// Runs the job. An exception that ends it is shown once, titled with the command's name, and never
// reaches the event loop; the core leaves the database as it was. When another program held the
// database too long (db::DbBusy), the user is asked whether to try again, and the job runs again on
// Yes. Returns true when the job ended normally.
bool runGuarded(QWidget* parent, const QString& command, const std::function<void()>& job);

} // namespace wavelog::gui
