#include "gui/import/DesktopImportInteraction.h"

#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "gui/common/SpokenText.h"
#include "gui/import/ClubAlias.h"
#include "gui/import/UnmatchedSwmrs.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace wavelog::gui {
namespace {

// Often enough that the swimmer in the status label moves visibly and Cancel answers at once,
// rarely enough that painting does not slow an import of 100,000 records.
constexpr int repaintIntervalMs = 40;
constexpr int barSteps = 1000;

// The normal pointer while the user answers: the import shows a busy one while it reads.
class NormalPointer {
public:
    NormalPointer() : m_busy(QApplication::overrideCursor() != nullptr) {
        if (m_busy)
            QApplication::restoreOverrideCursor();
    }
    ~NormalPointer() {
        if (m_busy)
            QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    }
    NormalPointer(const NormalPointer&) = delete;
    NormalPointer& operator=(const NormalPointer&) = delete;

private:
    bool m_busy;
};

// Message boxes do not break lines at a lone carriage return; the matching's questions use one.
QString shownText(const std::string& text) {
    QString shown = toQt(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

} // namespace

DesktopImportInteraction::DesktopImportInteraction(QWidget* parent, QLabel* status, QProgressBar* bar,
                                                   printing::Printer& printer)
    : m_parent(parent), m_status(status), m_bar(bar), m_printer(printer) {
    m_lastPaint.start();
}

void DesktopImportInteraction::setMeet(const std::string& name, const db::Date& date) {
    m_meetName = name;
    m_meetDate = date;
}

bool DesktopImportInteraction::continueDuplicateMeet() {
    NormalPointer pointer;
    return MessageBox::ask(m_parent, toQt(import::prompts::duplicateMeetTitle), toQt(import::prompts::duplicateMeet));
}

bool DesktopImportInteraction::continueDuplicateMeetWith(long storedSwims) {
    NormalPointer pointer;
    const QString stored = storedSwims == 1 ? QStringLiteral("The meet stored before holds 1 swim")
                                            : QStringLiteral("The meet stored before holds %1 swims").arg(storedSwims);
    return MessageBox::ask(m_parent, toQt(import::prompts::duplicateMeetTitle), toQt(import::prompts::duplicateMeet),
                           stored + QStringLiteral(": Yes stores the swims of this file beside them, a second time "
                                                   "where the file holds the same swims."));
}

void DesktopImportInteraction::chooseClubAliases(import::ClubAliasSession& session) {
    NormalPointer pointer;
    ClubAlias dialog(session, m_parent);
    dialog.exec();
    checkCancel();
}

void DesktopImportInteraction::matchSwimmers(import::MatchingSession& session) {
    // Nothing to match: the dialog would only show an empty list.
    if (session.entries().empty())
        return;
    NormalPointer pointer;
    UnmatchedSwmrs dialog(session, m_printer, m_meetName, m_meetDate, m_parent);
    m_matching = true;
    dialog.exec();
    m_matching = false;
    dialog.rethrowFailure();
    checkCancel();
}

void DesktopImportInteraction::message(const std::string& text) {
    // A file refused as a whole comes back as the import's failure, which names the file: one
    // message is enough.
    if (text == import::prompts::notSdif)
        return;
    if (m_matching) {
        // Said while the user matches swimmers (a refused assignment): at once, where it happened.
        NormalPointer pointer;
        MessageBox::information(m_parent, QString(), shownText(text));
        return;
    }
    // The warnings of a run (NUL bytes read as blanks) go with the summary, before the question,
    // where the user weighs them with what is to be stored.
    m_problems.push_back(fromQt(shownText(text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
}

void DesktopImportInteraction::progress(const std::string& swimmer, double fraction) {
    if (m_lastPaint.elapsed() < repaintIntervalMs && fraction < 1.0) {
        checkCancel();
        return;
    }
    m_lastPaint.restart();
    if (m_status) {
        setSpokenText(m_status, toQt(swimmer));
        m_status->repaint();
    }
    if (m_bar)
        m_bar->setValue(static_cast<int>(std::clamp(fraction, 0.0, 1.0) * barSteps));
    // User input too, so that Cancel can be clicked; the import dialog disables everything else
    // while the import runs, and the main window is behind the modal dialog.
    QApplication::processEvents();
    checkCancel();
}

void DesktopImportInteraction::summaryReady(const import::ImportSummary& summary) {
    m_summary = describe(summary, m_problems);
    // An import stopped at the duplicate meet, or one that stored nothing (and is rolled back), did
    // not complete: no full bar for it.
    const bool completed = !summary.stoppedAtDuplicate && summary.storedAnything();
    if (m_bar)
        m_bar->setValue(completed ? barSteps : 0);
    if (m_status)
        setSpokenText(m_status,
                      completed ? QStringLiteral("Import completed") : QStringLiteral("Nothing was imported"));
}

bool DesktopImportInteraction::confirmCommit() {
    NormalPointer pointer;
    return MessageBox::ask(m_parent, toQt(import::prompts::confirmTitle), toQt(import::prompts::confirm), m_summary);
}

void DesktopImportInteraction::checkCancel() const {
    if (m_cancelRequested)
        throw Cancelled();
}

QString DesktopImportInteraction::describe(const import::ImportSummary& s, const std::vector<std::string>& problems) {
    QString text;
    if (s.stoppedAtDuplicate)
        text += QStringLiteral("Stopped at the duplicate meet: nothing of the file was stored.\n");
    text += QStringLiteral("To be stored:\n");
    for (const auto& [label, value] : import::storedLines(s))
        text += QStringLiteral("    %1: %2\n").arg(toQt(label), toQt(value));
    text += QStringLiteral("    Meet: %1\n").arg(s.meetIsNew ? QStringLiteral("new") : QStringLiteral("stored before"));
    if (s.passedOver.empty() && problems.empty()) {
        text += QStringLiteral("Passed over: none");
        return text;
    }
    text += QStringLiteral("Passed over:");
    for (const auto& group : import::passedOverByClub(s)) {
        text += QStringLiteral("\n    %1:").arg(group.club.empty() ? QStringLiteral("(no club)") : toQt(group.club));
        for (const auto& [count, reason] : group.reasons)
            text += QStringLiteral("\n        %1 %2").arg(count).arg(toQt(reason));
    }
    if (s.passedOver.empty())
        text += QStringLiteral(" none");
    if (!s.clubsPassedOver.empty()) {
        text += s.unknownClubsStoredWithoutClub
                    ? QStringLiteral("\nClubs not known, whose swimmers were stored without a club:")
                    : QStringLiteral("\nClubs whose swimmers were passed over (not known, no choice made):");
        for (const auto& club : s.clubsPassedOver)
            text += QStringLiteral("\n    ") + toQt(club);
        if (!s.storedAnything() && s.otherDistrictClubs == static_cast<long>(s.clubsPassedOver.size()))
            text += QStringLiteral("\nThe file's clubs are of another district: add them in the club dialog "
                                   "(Add as a new club), or set the district's LSC in Setup.");
    }
    if (!problems.empty())
        text += QStringLiteral("\nWarnings:");
    for (const auto& problem : problems)
        text += QStringLiteral("\n    ") + toQt(problem);
    return text;
}

} // namespace wavelog::gui
