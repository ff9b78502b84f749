/*
 * Turns what the user typed, together with the file's heading, into ImportOptions. The checks run
 * in a fixed order and throw db::InputError carrying the field's name at the first failure. When
 * the third argument is true, the error is marked as a missing value. textProblems repeats the two
 * text checks without stopping at the first one. choiceModeOf reads the times choice.
 */
#include "import/ImportRequest.h"

#include "db/Codes.h"
#include "db/Dates.h"
#include "db/InputError.h"
#include "settings/Setup.h"
#include "text/TextCase.h"

namespace wavelog::import {

namespace {

// A typed course wins; an empty one takes the file's, and both are trimmed before keyOfName
// decides.
db::Key courseKeyOf(const std::string& typed, const std::string& fileCourse) {
    const std::string course = text::trimBlanks(typed.empty() ? fileCourse : typed);
    // A file that gives no course is taken as yards, as the dialog's default choice.
    if (course.empty())
        return db::CourseKey::YDS;
    return db::course::keyOfName(course);
}

db::Date meetDateOf(const ImportRequest& request, const ImportFileHeading& heading) {
    // An empty typed date takes the file's, and with neither the error is a missing one. A typed
    // date that Dates cannot read throws a plain error that quotes the text.
    if (request.date.empty()) {
        if (!heading.date)
            throw db::InputError("date", "You must enter a meet date", true);
        return *heading.date;
    }
    db::Dates dates;
    if (!dates.setStringDate(request.date))
        throw db::InputError("date", request.date + ": not a date (MM-DD-YYYY)");
    return dates.getDate();
}

// The meet types are the rows of MeetType, numbered from 1 in key order.
db::Key meetTypeOf(db::Key typed, db::dBase& db) {
    const auto names = db::MeetType(db).names();
    // The range is 1 to the number of rows. With three types, 4 fails and the error lists "1 (A),
    // 2 (B), 3 (C)". With no rows, every value fails.
    if (typed >= 1 && typed <= static_cast<db::Key>(names.size()))
        return typed;
    std::string accepted;
    for (std::size_t i = 0; i < names.size(); ++i)
        accepted += (i ? ", " : "") + std::to_string(i + 1) + " (" + names[i] + ")";
    throw db::InputError("meet-type", std::to_string(typed) + ": use " +
                                          (accepted.empty() ? "none: the database holds no meet types" : accepted));
}

constexpr const char* noLocation = "You must enter a meet location";
constexpr const char* noName = "You must enter a meet name";

// Both text rules are the same: after trimming, one character or none fails, so " A " fails and
// "AB" passes.
bool locationTooShort(const std::string& location) {
    return text::charCount(text::trimBlanks(location)) <= 1;
}

bool nameTooShort(const std::string& name) {
    return text::charCount(text::trimBlanks(name)) < 2;
}

} // namespace

ImportOptions resolve(const ImportRequest& request, const ImportFileHeading& fileHeading, db::dBase& db) {
    const ImportFileHeading heading =
        request.typedOnly ? ImportFileHeading{{}, {}, {}, std::nullopt, fileHeading.needsMeetDate} : fileHeading;
    ImportOptions options;
    options.meetName = request.meetName.empty() ? heading.name : request.meetName;
    options.location = request.location.empty() ? heading.location : request.location;
    // The import dialog's own checks, location first.
    if (locationTooShort(options.location))
        throw db::InputError("location", noLocation, true);
    if (nameTooShort(options.meetName))
        throw db::InputError("name", noName, true);
    options.courseKey = courseKeyOf(request.course, heading.course);
    // Only meet files get a meet date; for SDIF files meetDate keeps its default.
    if (heading.needsMeetDate)
        options.meetDate = meetDateOf(request, heading);
    options.meetTypeKey = meetTypeOf(request.meetTypeKey, db);
    options.choice = request.choice;
    // An empty LSC takes the program settings' code.
    options.lsc = request.lsc.empty() ? settings::Setup::forProgram().getLSC() : request.lsc;
    options.requireLsc = request.requireLsc;
    options.ignoreClubs = request.ignoreClubs;
    options.addUnmatched = request.addUnmatched;
    options.addClubs = request.addClubs;
    options.importSplits = request.importSplits;
    return options;
}

std::vector<std::string> textProblems(const ImportRequest& request, const ImportFileHeading& heading) {
    std::vector<std::string> problems;
    // Takes the file's text whenever the typed one is empty.
    if (locationTooShort(request.location.empty() ? heading.location : request.location))
        problems.emplace_back(noLocation);
    if (nameTooShort(request.meetName.empty() ? heading.name : request.meetName))
        problems.emplace_back(noName);
    return problems;
}

ChoiceMode choiceModeOf(std::string_view typed) {
    // Trimmed and lower-cased before the compare, but the error quotes the text as typed.
    const std::string mode = text::toLower(text::trimBlanks(typed));
    if (mode == "fastest")
        return ChoiceMode::Fastest;
    if (mode == "prelim")
        return ChoiceMode::Prelim;
    if (mode == "final")
        return ChoiceMode::Final;
    throw db::InputError("times", std::string(typed) + ": use fastest, prelim or final");
}

} // namespace wavelog::import
