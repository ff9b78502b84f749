// What a user asks of an import, as typed in the import dialog or given on the command line, and
// the checks that turn it into the options an importer takes. Both front ends call resolve, so
// that the rules (a name and a location of more than one character, the three courses, the meet
// date of meet files) are written once.
#pragma once

#include "db/Date.h"
#include "db/Value.h"
#include "import/ImportOptions.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::import {

// What the chosen file says in its heading, read before the import starts (as a click on the file
// fills the dialog's texts).
struct ImportFileHeading {
    std::string name;
    std::string location;
    std::string course;           // as the file writes it; empty when it gives none
    std::optional<db::Date> date; // meet files; nullopt when the file gives no date
    // Meet files need a meet date (typed or the file's); SDIF files date every swim themselves.
    bool needsMeetDate = false;
};

struct ImportRequest {
    // Texts as typed; an empty text takes the file's.
    std::string meetName;
    std::string location;
    std::string course; // YDS, LCM or SCM in any letter case; the file's when empty, YDS when it gives none
    std::string date;   // MM-DD-YYYY (or another form Dates::setStringDate reads); meet files only
    db::Key meetTypeKey = 1;
    ChoiceMode choice = ChoiceMode::Fastest;
    std::string lsc; // the district's LSC code; empty: the settings'
    bool requireLsc = false;
    bool ignoreClubs = false;
    bool addUnmatched = false;
    bool addClubs = false;
    bool importSplits = false; // meet files only
    // The texts given are all there is (the dialog's boxes): an empty one does not take the file's.
    bool typedOnly = false;
};

// The import options for a request on a file with that heading. Checks, in this order: the meet
// location and the meet name (more than one character after trimming, the dialog's own rule), the
// course, for meet files the date, and the meet type (one of the database's MeetType rows). Throws
// db::InputError whose field is "location", "name", "course", "date" or "meet-type"; when nothing
// was given at all (neither typed nor in the file) the error's missing() is true. db: the results
// database the import will write to.
ImportOptions resolve(const ImportRequest& request, const ImportFileHeading& heading, db::dBase& db);

// The dialog's two text checks, both made (location first): the message of each that fails, empty
// when both pass. resolve stops at the first of them; a dialog shows them all.
std::vector<std::string> textProblems(const ImportRequest& request, const ImportFileHeading& heading);

// "fastest", "prelim" or "final" in any letter case; throws db::InputError (field "times") otherwise.
ChoiceMode choiceModeOf(std::string_view typed);

} // namespace wavelog::import
