// What a file format gives the import frame: its heading, whether it holds results, its clubs, and
// the pass over its records that stores swims through the frame. One class per format; the frame
// (ImportFrame) holds everything the formats share.
#pragma once

#include "db/Date.h"
#include "db/Value.h"
#include "import/ImportRequest.h"
#include "import/UnmatchedEntry.h"
#include "people/Clubs.h"

#include <optional>
#include <string>
#include <vector>

namespace wavelog::import {

class ImportFrame;
struct ImportOptions;

// A club the file names, with what it says of it (SDIF files: name and address; meet files: the
// code alone) and the LSC its records carry (empty when blank).
struct FileClub {
    people::NewClub details;
    std::string lsc;
};

// The meet as the file gives it, for finding a meet imported before.
struct FileMeet {
    std::string name;      // the file's own meet name; empty when it gives none
    db::Date date;         // the date the meet is found or added with
    db::Key courseKey = 0; // the course the file's own meet is looked for under
    // The meet row takes courseKey after it is found or added (SDIF files: the course of the B1).
    bool storesCourse = false;
};

class ImportFormat {
public:
    virtual ~ImportFormat() = default;

    // The heading as a click on the file shows it in the dialog.
    virtual ImportFileHeading heading() const = 0;
    // Empty when the file holds results; otherwise the message that it holds none (an entry file, a
    // roster), naming the file.
    virtual std::string noResults() const { return {}; }
    // Whether the swims take the course the user chose (meet files) rather than their own codes
    // (SDIF files), for the note when the two disagree.
    virtual bool swimsTakeChosenCourse() const = 0;

    // The frame's calls, in this order, each handed the frame (its options, summary, interaction).
    // prepare checks what must hold before anything is stored (throws ImportError naming the file)
    // and gives the meet.
    virtual FileMeet prepare(ImportFrame& frame) = 0;
    // Every club the file names that the Clubs table does not know, in the order first met.
    virtual std::vector<FileClub> unknownClubs(people::Clubs& clubs) = 0;
    // The pass over the records: stores what the frame's rules let through.
    virtual void storeRecords(ImportFrame& frame) = 0;

    // The matching: how entries are handed back (SDIF files: all at Close; meet files: each at once).
    virtual MatchMode matchMode() const = 0;
    // Meet files: stores the entry's results under the swimmer; false when refused.
    virtual bool storeMatched(const MatchedPair& pair) {
        (void)pair;
        return false;
    }
    // SDIF files: stores the results of every matched entry at Close.
    virtual void storeMatchedAtClose(const std::vector<MatchedPair>& pairs) { (void)pairs; }
    // The swimmer the format's own look-up now finds for an entry (one Close may just have added).
    virtual std::optional<db::Key> sameSwimmer(const UnmatchedEntry& entry) = 0;
    // After the matching: what still waits on it (relay legs of athletes never matched).
    virtual void finish() {}

    // What the reading stepped over (damaged records), one sentence each, for the summary.
    virtual const std::vector<std::string>& problems() const {
        static const std::vector<std::string> none;
        return none;
    }
};

} // namespace wavelog::import
