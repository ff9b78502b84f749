// The one seam through which an import asks its user: the duplicate-meet question, the replacements
// for unknown clubs, the matching of unmatched swimmers, plain messages, progress, and the closing
// confirmation. The desktop dialogs, the command line and the tests each answer it their own way.
#pragma once

#include "db/Date.h"
#include "import/ClubAliasSession.h"
#include "import/ImportSummary.h"
#include "import/MatchingSession.h"

#include <string>

namespace wavelog::import {

// The texts of the questions and messages, as the user sees them.
namespace prompts {
inline constexpr const char* duplicateMeet =
    "A meet with this name and date has already been imported.\nDo you want to continue anyway?";
inline constexpr const char* duplicateMeetTitle = "Duplicate meet";
inline constexpr const char* notSdif = "Not a USS SDI File";
inline constexpr const char* confirm =
    "Do you want to confirm this database entry?\nClick No to roll back to previous state";
inline constexpr const char* confirmTitle = "Confirm update to database";
inline constexpr const char* aliasTitle = "Select correct initials for each club";
inline constexpr const char* unmatchedTitle = "Unmatched Swimmers";
} // namespace prompts

class ImportInteraction {
public:
    virtual ~ImportInteraction() = default;

    // The meet of this name and date is stored already: true to import into it anyway (Yes).
    virtual bool continueDuplicateMeet() { return false; }
    // The same question, told how many swims the stored meet holds (what a Yes may store a second
    // time). The importers call this one; by default it asks continueDuplicateMeet().
    virtual bool continueDuplicateMeetWith(long storedSwims) {
        (void)storedSwims;
        return continueDuplicateMeet();
    }

    // The meet the import stores into, found or added: its name and date (as the unmatched list's
    // printout names them).
    virtual void meetChosen(const std::string& name, const db::Date& date) {
        (void)name;
        (void)date;
    }

    // The file names clubs the Clubs table does not know. Drive the session (select, ignore) and end
    // it with begin(); a session left unfinished counts as Begin with the box unchecked.
    virtual void chooseClubAliases(ClubAliasSession& session) { session.begin(false); }

    // Swimmers no rule found (the list may be empty). Drive the session (click, assign, ...) and end
    // it with close(); a session left open is closed as the dialog's Close answered Yes.
    virtual void matchSwimmers(MatchingSession& session) { session.close(); }

    // A plain message with an OK button ("Not a USS SDI File").
    virtual void message(const std::string& text) { (void)text; }

    // What the reading of the file stepped over (a damaged record, a missing record file), said with
    // the summary. By default a plain message.
    virtual void warning(const std::string& text) { message(text); }

    // The swimmer at hand and the share of the file read (0 to 1). Called often: keep it cheap.
    virtual void progress(const std::string& swimmer, double fraction) {
        (void)swimmer;
        (void)fraction;
    }

    // The import has run and is about to be confirmed or, when it stored nothing, rolled back: the
    // moment to show what it did.
    virtual void summaryReady(const ImportSummary& summary) { (void)summary; }

    // "Do you want to confirm this database entry?": true commits the import, false rolls it back.
    virtual bool confirmCommit() = 0;
};

} // namespace wavelog::import
