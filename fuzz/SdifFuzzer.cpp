// Fuzzes the SDIF reader: every record of the file through the field rules the import applies to
// it, the split lists over G0 records, the look-ahead, and the meet heading SDIFile reads.
#include "FuzzFolder.h"
#include "import/ImportError.h"
#include "import/SDIFile.h"
#include "import/SdifFields.h"
#include "import/SdifLayout.h"
#include "import/SdifReader.h"
#include "import/SdifRecord.h"
#include "import/SplitList.h"

#include <cstdlib>
#include <string>

namespace {

using namespace wavelog::import;
namespace L = wavelog::import::sdif;

// A broken rule of the reader's own contract: stop like a crash, so that libFuzzer keeps the input.
void expect(bool holds) {
    if (!holds)
        std::abort();
}

void time(std::string_view field) {
    if (const auto t = SdifFields::parseTime(field))
        expect(*t > 0);
}

void course(char code) {
    const auto key = SdifFields::courseFromCode(code);
    expect(key >= 0 && key <= 3);
}

void name(const SdifRecord& r, L::Field field, bool dropInitial) {
    const std::string text = r.text(field);
    const SdifName parts = SdifFields::splitName(text, dropInitial);
    expect(parts.hasComma || (parts.last.empty() && parts.first.empty()));
}

void uss(const SdifRecord& r, L::Field field) {
    const UssNumber number = SdifFields::ussNumber(r.raw(field));
    expect(number.lsc.size() <= 2 && number.initials.size() <= 3);
}

void fields(const SdifRecord& r) {
    expect(r.code().size() == 2);
    if (r.is("B1")) {
        (void)SdifFields::meetCourse(r);
        if (const auto date = SdifFields::meetDate(r.raw(L::B1::startDate)))
            expect(date->valid());
        (void)r.text(L::B1::meetName);
        (void)r.text(L::B1::city);
        (void)r.text(L::B1::state);
    } else if (r.is("C1")) {
        (void)SdifFields::clubFromTeamCode(r);
    } else if (r.is("D0")) {
        name(r, L::D0::name, true);
        uss(r, L::D0::ussNumber);
        (void)SdifFields::number(r.raw(L::D0::distance));
        time(r.raw(L::D0::prelimTime));
        time(r.raw(L::D0::finalsTime));
        course(r.at(L::D0::prelimCourse.column));
        course(r.at(L::D0::finalsCourse.column));
        (void)r.text(L::D0::attachCode);
        (void)r.text(L::D0::stroke);
    } else if (r.is("D3")) {
        (void)r.text(L::D3::ussId);
    } else if (r.is("E0")) {
        (void)SdifFields::number(r.raw(L::E0::distance));
        time(r.raw(L::E0::prelimTime));
        time(r.raw(L::E0::finalsTime));
        course(r.at(L::E0::prelimCourse.column));
        course(r.at(L::E0::finalsCourse.column));
    } else if (r.is("G0")) {
        name(r, L::G0::name, false);
        uss(r, L::G0::ussNumber);
        SplitList leg;
        leg.loadLeg(r);
        for (int position = 0; position <= SplitList::kCapacity + 1; ++position)
            expect(leg.at(position) >= 0);
    }
}

void readRecords(const std::string& path) {
    SdifReader reader(path);
    SplitList splits;
    long lastLine = 0;
    while (reader.readRecord()) {
        const SdifRecord& r = reader.current();
        // Lines only go forward; a record handed back is read again with its own line.
        expect(r.lineNumber() >= lastLine);
        lastLine = r.lineNumber();
        fields(r);
        expect(reader.fraction() >= 0 && reader.fraction() <= 1);
        if (r.is("G0")) {
            // Loading may read the G0 records after this one, and leaves the first other record.
            (void)splits.load(reader);
            for (int position = 0; position <= SplitList::kCapacity + 1; ++position)
                expect(splits.at(position) >= 0);
            lastLine = reader.current().lineNumber();
            continue;
        }
        // The record peeked at is the record read next.
        if (reader.peekRecord()) {
            const SdifRecord peeked = reader.current();
            expect(reader.readRecord());
            expect(reader.current().lineNumber() == peeked.lineNumber());
            expect(reader.current().code() == peeked.code());
            reader.pushBack();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = wavelog::fuzz::writeInput("input.sd3", data, size).string();
    try {
        readRecords(path);
    } catch (const ImportError&) {
        // A file that cannot be read is reported, not a crash.
    }
    try {
        SDIFile file;
        file.readMeet(path);
        const MeetHeading& heading = file.heading();
        expect(heading.found || heading.name.empty());
        expect(heading.courseKey >= 0 && heading.courseKey <= 3);
        (void)file.getMeetCourse();
    } catch (const ImportError&) {
    }
    return 0;
}
