/*
 * Gives the main window its maintenance commands over the whole database or over a text file. Most
 * follow the same steps: check through the workspace that a database is open, ask for a file where
 * one is needed, and run the core operation inside Workspace::run under a BusyJob. On success they
 * put a summary in the status line or a message box. The two removals count first and delete only
 * after the user answers Yes. Several commands then call announceChanged, and importHistory calls
 * announceNewContents, so that the lists elsewhere are read again.
 */
#include "gui/main/MaintenanceCommands.h"

#include "gui/common/BusyJob.h"
#include "gui/common/FileDialog.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "gui/common/Workspace.h"
#include "import/history/HistoryImport.h"
#include "import/history/MdbExport.h"
#include "people/ClubEmailImport.h"
#include "people/Clubs.h"
#include "people/Compaction.h"
#include "people/DuplicateRemoval.h"
#include "people/Swimmers.h"
#include "people/ZeroTimeRemoval.h"
#include "reports/ComputeAges.h"
#include "reports/Statistics.h"
#include "reports/SwimmerKeyCount.h"
#include "reports/TimeStandards.h"

#include <QFileInfo>
#include <QLabel>

namespace wavelog::gui {

MaintenanceCommands::MaintenanceCommands(Workspace& workspace, QObject* parent)
    : QObject(parent), m_workspace(workspace) {}

// The filter comes in the "description|pattern" form the callers pass; an empty result means the
// dialog was cancelled.
QString MaintenanceCommands::chooseTextFile(const QString& title, const QString& filter) {
    return FileDialog::choose(m_workspace.window(), {FileDialog::Kind::Open, title, filter, {}, {}});
}

void MaintenanceCommands::convertSwimmers() {
    const QString command = QStringLiteral("Swimmer names to mixed case");
    if (!m_workspace.ensureOpen(command))
        return;
    BusyJob job(m_workspace.window(), m_workspace.statusLine(), command);
    // The status and the change announcement come only when the conversion ran without failure.
    if (m_workspace.run(command, [&] { people::Swimmers(m_workspace.session()).makeMixedCase(); })) {
        m_workspace.setStatus(QStringLiteral("Swimmer names converted to mixed case"));
        m_workspace.announceChanged();
    }
}

void MaintenanceCommands::convertClubs() {
    const QString command = QStringLiteral("Club names to mixed case");
    if (!m_workspace.ensureOpen(command))
        return;
    BusyJob job(m_workspace.window(), m_workspace.statusLine(), command);
    if (m_workspace.run(command, [&] { people::Clubs(m_workspace.session()).mixedConvert(); })) {
        m_workspace.setStatus(QStringLiteral("Club names converted to mixed case"));
        m_workspace.announceChanged();
    }
}

void MaintenanceCommands::removeDuplicates() {
    const QString command = QStringLiteral("Remove duplicate times");
    if (!m_workspace.ensureOpen(command))
        return;
    // One DuplicateRemoval serves both the count and the removal, so the swims deleted are counted
    // by the same object the user was asked about.
    people::DuplicateRemoval removal(m_workspace.session());
    int found = 0;
    {
        // This job is scoped to the block so it is gone before the question box appears; a second
        // job is made for the removal.
        BusyJob job(m_workspace.window(), m_workspace.statusLine(), command);
        // The callback holds this job by reference, so it has to be set again for the second job
        // below once this one is destroyed.
        removal.setProgress([&job](long swimmerKey) { job.progress(QStringLiteral("Swimmer %1").arg(swimmerKey)); });
        if (!m_workspace.run(command, [&] { found = removal.count(); }))
            return;
    }
    // With nothing found the question is never asked.
    if (found == 0) {
        MessageBox::information(m_workspace.window(), command, QStringLiteral("No swim is stored twice."));
        return;
    }
    const QString question =
        QStringLiteral("%1 repeated swims will be deleted.\nDo you want to delete them?").arg(found);
    // Any answer but Yes leaves the database untouched.
    if (!MessageBox::ask(m_workspace.window(), command, question))
        return;
    int removed = 0;
    BusyJob job(m_workspace.window(), m_workspace.statusLine(), command);
    removal.setProgress([&job](long swimmerKey) { job.progress(QStringLiteral("Swimmer %1").arg(swimmerKey)); });
    if (m_workspace.run(command, [&] { removed = removal.remove(); }))
        m_workspace.setStatus(QStringLiteral("%1 duplicate times removed").arg(removed));
    // Announced whether or not remove succeeded, so the lists are read again in either case.
    m_workspace.announceChanged();
}

void MaintenanceCommands::removeZeroTimes() {
    const QString command = QStringLiteral("Remove Zero times");
    if (!m_workspace.ensureOpen(command))
        return;
    // The count runs without a busy job; remove's result later overwrites counts, so the status
    // gives the number actually removed.
    people::ZeroTimeCounts counts;
    if (!m_workspace.run(command, [&] { counts = people::ZeroTimeRemoval::count(m_workspace.session()); }))
        return;
    // Only the swim count decides: with no zero-time swim there is nothing to delete, whatever the
    // split count says.
    if (counts.swims == 0) {
        MessageBox::information(m_workspace.window(), command, QStringLiteral("No swim has a time of 0."));
        return;
    }
    const QString question = QStringLiteral("%1 swims with a time of 0 will be deleted, with their %2 splits.\n"
                                            "Do you want to delete them?")
                                 .arg(counts.swims)
                                 .arg(counts.splits);
    if (!MessageBox::ask(m_workspace.window(), command, question))
        return;
    BusyJob job(m_workspace.window(), m_workspace.statusLine(), command);
    if (m_workspace.run(command, [&] { counts = people::ZeroTimeRemoval::remove(m_workspace.session()); }))
        m_workspace.setStatus(QStringLiteral("%1 swims with a time of 0 removed").arg(counts.swims));
    m_workspace.announceChanged();
}

void MaintenanceCommands::compact() {
    const QString command = QStringLiteral("Compact database");
    if (!m_workspace.ensureOpen(command))
        return;
    // The path is taken before compacting, because reopen needs it afterwards.
    const QString database = toQt(m_workspace.session().getPath());
    // The name the backup will take, used for the question; compact returns the name it actually
    // used, which replaces this one for the status.
    std::string backup = people::Compaction::backupName(fromQt(database));
    // The newest backup is the one kept: an earlier one is replaced once the user agrees.
    auto oldBackup = people::Compaction::OldBackup::Keep;
    // With no earlier backup the default Keep is passed and nothing is asked.
    if (QFileInfo::exists(toQt(backup))) {
        if (!MessageBox::ask(m_workspace.window(), command,
                             toQt(backup) + QStringLiteral(" holds the backup of an earlier compaction.\n"
                                                           "Replace it with the file as it is now?")))
            return;
        oldBackup = people::Compaction::OldBackup::Replace;
    }
    // False when compact failed; the database is reopened either way, and only the status message
    // depends on this.
    bool done = false;
    {
        // Scoped so the busy job ends before the reopen below.
        BusyJob job(m_workspace.window(), m_workspace.statusLine(), command);
        job.progress(QStringLiteral("Compacting ") + database);
        done =
            m_workspace.run(command, [&] { backup = people::Compaction::compact(m_workspace.session(), oldBackup); });
    }
    // The compaction leaves the database closed; the results keeper goes on working in it, with the
    // club and swimmer chosen before.
    m_workspace.reopen(database, command);
    m_workspace.announceChanged();
    if (done)
        m_workspace.setStatus(QStringLiteral("Database compacted; the file as it was is kept as ") + toQt(backup));
}

// Needs no open database: it reads only the chosen text file.
void MaintenanceCommands::countSwimmers() {
    const QString command = QStringLiteral("Count swimmers in txt file");
    const QString file = chooseTextFile(command, QStringLiteral("Text files|*.txt"));
    if (file.isEmpty())
        return;
    long count = 0;
    if (m_workspace.run(command, [&] { count = reports::SwimmerKeyCount::count(fromQt(file)); }))
        MessageBox::information(m_workspace.window(), command, QStringLiteral(" %1 Swimmers").arg(count));
}

void MaintenanceCommands::computeAges() {
    const QString command = QStringLiteral("Compute ages for each swim");
    if (!m_workspace.ensureOpen(command))
        return;
    reports::AgesComputed result;
    BusyJob job(m_workspace.window(), m_workspace.statusLine(), command);
    job.progress(QStringLiteral("Computing the age of every swim"));
    // agesReport turns the returned counts into the status text.
    if (m_workspace.run(command, [&] { result = reports::ComputeAges::run(m_workspace.session()); }))
        m_workspace.setStatus(toQt(reports::agesReport(result)));
    // Announced even when the run failed, so the lists are read again in either case.
    m_workspace.announceChanged();
}

void MaintenanceCommands::importEmails() {
    const QString command = QStringLiteral("Import Email addresses");
    const QString file = chooseTextFile(command, QStringLiteral("Text files|*.txt"));
    // The file is asked first: cancelling the dialog ends the command before the open check runs.
    if (file.isEmpty() || !m_workspace.ensureOpen(command))
        return;
    people::ClubEmailCounts counts;
    BusyJob job(m_workspace.window(), m_workspace.statusLine(), command);
    // The three counts are stored addresses, lines naming no known club, and lines without an
    // address.
    if (m_workspace.run(command,
                        [&] { counts = people::ClubEmailImport(m_workspace.session()).importFile(fromQt(file)); }))
        m_workspace.setStatus(
            QStringLiteral("%1 club e-mail addresses stored; %2 lines name no club, %3 hold no address")
                .arg(counts.stored)
                .arg(counts.unknownClub)
                .arg(counts.noAddress));
}

void MaintenanceCommands::statistics() {
    const QString command = QStringLiteral("Statistics");
    // Only files named Times*.mdb are offered: the time standards the statistics are measured
    // against.
    const QString file = chooseTextFile(command, QStringLiteral("time standards|Times*.mdb"));
    if (file.isEmpty() || !m_workspace.ensureOpen(command))
        return;
    reports::Statistics::Counts counts;
    std::string written;
    bool done = false;
    {
        BusyJob job(m_workspace.window(), m_workspace.statusLine(), command);
        // Loading the standards, counting and writing the file all run inside one run call, so a
        // failure at any step leaves done false and nothing more is said.
        done = m_workspace.run(command, [&] {
            reports::TimeStandards standards;
            standards.setFile(fromQt(file));
            reports::Statistics statistics(m_workspace.session(), standards);
            // Each name the statistics pass reports is shown as the busy job's progress.
            statistics.setProgress([&job](std::string_view name) { job.progress(name); });
            counts = statistics.count();
            // The output file's name is derived from the standards file's name.
            written = reports::Statistics::fileFor(fromQt(file));
            reports::Statistics::write(written, counts);
        });
    }
    if (!done)
        return;
    m_workspace.setStatus(QStringLiteral("Statistics written to ") + toQt(written));
    // The message shows the count stored under key 1, or 0 when counts has no such key.
    const auto firstClass = counts.find(1);
    MessageBox::information(m_workspace.window(), command,
                            QStringLiteral("Done: %1").arg(firstClass == counts.end() ? 0L : firstClass->second));
}

// A message box shows a few dozen refused rows; the command line lists them all.
constexpr std::size_t kRefusedShown = 30;

void MaintenanceCommands::importHistory() {
    const QString command = QStringLiteral("Import history");
    // A folder is chosen by any of its CSV files; an Access file by itself.
    const QString file = chooseTextFile(
        command, QStringLiteral("History (a CSV file of the folder, or an Access file)|*.csv;*.mdb;*.accdb"));
    if (file.isEmpty() || !m_workspace.ensureOpen(command))
        return;
    // An Access file is read as itself; for a CSV file, the folder that holds it becomes the
    // source.
    const std::string source =
        import::history::MdbExport::isAccessFile(fromQt(file)) ? fromQt(file) : fromQt(QFileInfo(file).absolutePath());
    import::history::HistoryReport report;
    {
        BusyJob job(m_workspace.window(), m_workspace.statusLine(), command);
        if (!m_workspace.run(command,
                             [&] { report = import::history::HistoryImport::runFrom(m_workspace.session(), source); }))
            return;
    }
    // Reached only after a successful import, because a failed run returns above.
    m_workspace.announceNewContents();
    QStringList lines;
    // kRefusedShown is the limit passed to report.lines for the refused rows it lists.
    for (const std::string& line : report.lines(kRefusedShown))
        lines << toQt(line);
    m_workspace.setStatus(QStringLiteral("History imported"));
    MessageBox::information(m_workspace.window(), command, lines.join(QLatin1Char('\n')));
}

} // namespace wavelog::gui
