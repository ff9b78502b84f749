/*
 * Lists the two import formats (SDIF and meet files), each with a heading reader and an opener
 * that returns an ImportFormat ready for the import frame. SDIF headings come from an SDIFile read
 * that is handed to SdifImporter; meet files go through Meet5Data, and a failed read becomes an
 * ImportError. importFormat picks an entry by kind.
 */
#include "import/ImportFormats.h"

#include "import/ImportError.h"
#include "import/ImportInteraction.h"
#include "import/Meet5Data.h"
#include "import/SDIFile.h"
#include "import/SdifImporter.h"

namespace wavelog::import {

namespace {

// On a failed read, the reader's first problem sentence becomes the error text with its "FILE: "
// prefix cut, so the ImportError does not name the file twice: "a.mt6: bad header" becomes "bad
// header", and the thrown text reads "a.mt6: bad header" again.
std::unique_ptr<ImportFormat> openMeetFile(db::dBase& db, const std::string& path) {
    auto data = std::make_unique<Meet5Data>(db);
    if (!data->read_meet(path)) {
        // The reader's sentence names the file already.
        const std::string file = data->description().path();
        std::string reason = data->problems().front();
        if (reason.starts_with(file + ": "))
            reason = reason.substr(file.size() + 2);
        throw ImportError(file, 0, reason);
    }
    return data;
}

ImportFileHeading sdifHeading(db::dBase& db, const std::string& path) {
    SDIFile file;
    file.readMeet(path);
    // No A0 check here, so a file that is not SDIF still gives whatever heading it yields.
    return SdifImporter(db, path, file.heading()).heading();
}

// Opens and reads the whole meet file, so a read failure throws just as openMeetFile does.
ImportFileHeading meetFileHeading(db::dBase& db, const std::string& path) {
    return openMeetFile(db, path)->heading();
}

std::unique_ptr<ImportFormat> openSdif(db::dBase& db, const std::string& path) {
    SDIFile file;
    file.readMeet(path);
    // A file that is not SDIF is refused before any of its options are checked or asked for.
    if (!file.heading().startsWithA0)
        throw ImportError(path, 0, std::string(prompts::notSdif) + ": its first record is not an A0 file description");
    return std::make_unique<SdifImporter>(db, path, file.heading());
}

} // namespace

const std::vector<FormatEntry>& importFormats() {
    // Built once, on the first call.
    static const std::vector<FormatEntry> formats = {
        {FileKind::Sdif, "SDIF", "*.cl2;*.sdi;*.sdf;*.sd3;*.txt", sdifHeading, openSdif},
        {FileKind::MeetFile, "meet file", "*.mt4;*.mt6", meetFileHeading, openMeetFile},
    };
    return formats;
}

const FormatEntry& importFormat(FileKind kind) {
    for (const FormatEntry& entry : importFormats())
        if (entry.kind == kind)
            return entry;
    // A kind missing from the table falls back to the first entry, SDIF.
    return importFormats().front();
}

} // namespace wavelog::import
