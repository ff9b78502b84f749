// The desktop program's answers to an import's questions: message boxes for the duplicate meet,
// the plain messages and the closing confirmation (with what the import stored beside it), the
// club alias and unmatched-swimmer dialogs, and progress in the import dialog's status label and
// progress bar, which also carries the user's Cancel into the import.
#pragma once

#include "db/Date.h"
#include "import/ImportInteraction.h"
#include "import/ImportSummary.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class QWidget;

namespace wavelog::printing {
class Printer;
}

namespace wavelog::gui {

class DesktopImportInteraction : public import::ImportInteraction {
public:
    // Thrown from progress() once Cancel was asked for, so that the import's transaction rolls back
    // everything it wrote.
    class Cancelled : public std::runtime_error {
    public:
        Cancelled() : std::runtime_error("The import was cancelled: nothing was imported.") {}
    };

    // parent: the window the questions and dialogs belong to. status and bar may be null. The
    // printer serves the unmatched dialog's Print. All must outlive the interaction.
    DesktopImportInteraction(QWidget* parent, QLabel* status, QProgressBar* bar, printing::Printer& printer);

    // The meet named in the unmatched dialog's printout.
    void setMeet(const std::string& name, const db::Date& date);
    void meetChosen(const std::string& name, const db::Date& date) override { setMeet(name, date); }
    // What the readers stepped over besides the summary (damaged records), shown with it.
    void setProblems(std::vector<std::string> problems) {
        m_problems.insert(m_problems.end(), problems.begin(), problems.end());
    }
    // The warnings of the run (NUL bytes, damaged or missing record files) to show with the summary.
    const std::vector<std::string>& problems() const { return m_problems; }

    // Asks the import to stop at its next progress report; it then rolls back.
    void requestCancel() { m_cancelRequested = true; }
    bool cancelRequested() const { return m_cancelRequested; }

    bool continueDuplicateMeet() override;
    // The duplicate-meet question, saying how many swims the stored meet holds already.
    bool continueDuplicateMeetWith(long storedSwims) override;
    void chooseClubAliases(import::ClubAliasSession& session) override;
    void matchSwimmers(import::MatchingSession& session) override;
    void message(const std::string& text) override;
    // Said with the summary, before the question.
    void warning(const std::string& text) override { m_problems.push_back(text); }
    // Repaints at most every few hundredths of a second and lets Cancel be clicked; throws
    // Cancelled once it was.
    void progress(const std::string& swimmer, double fraction) override;
    void summaryReady(const import::ImportSummary& summary) override;
    bool confirmCommit() override;

    // The summary as the confirmation shows it: rows to be stored, then what was passed over and why.
    static QString describe(const import::ImportSummary& summary, const std::vector<std::string>& problems = {});

private:
    void checkCancel() const;

    QWidget* m_parent;
    QPointer<QLabel> m_status;
    QPointer<QProgressBar> m_bar;
    printing::Printer& m_printer;
    std::string m_meetName;
    db::Date m_meetDate;
    std::vector<std::string> m_problems;
    QString m_summary;
    QElapsedTimer m_lastPaint;
    bool m_cancelRequested = false;
    bool m_matching = false; // the unmatched dialog is open
};

} // namespace wavelog::gui
