// The file formats results are imported from, one entry each: how a file of the format is opened
// as an ImportFormat. Adding a format is one ImportFormat class and one entry in the table.
#pragma once

#include "import/ImportFormat.h"

#include <memory>
#include <string>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::import {

enum class FileKind { Sdif, MeetFile };

struct FormatEntry {
    FileKind kind;
    const char* name;    // as messages name the format
    const char* pattern; // the file names the file choosers list
    // The heading a click on the file shows, read leniently: a file that is not of the format shows
    // an empty one (the import then says why). Throws ImportError naming the file when it cannot
    // be read at all.
    ImportFileHeading (*heading)(db::dBase& db, const std::string& path);
    // Opens the file for an import and reads its heading. Throws ImportError naming the file when
    // it cannot be read or is not of the format.
    std::unique_ptr<ImportFormat> (*open)(db::dBase& db, const std::string& path);
};

const std::vector<FormatEntry>& importFormats();
const FormatEntry& importFormat(FileKind kind);

} // namespace wavelog::import
