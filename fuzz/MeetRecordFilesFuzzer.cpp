// Fuzzes the reader of the meet program's record files. The input is a flags byte and then the
// five files in the order swmr, extn, entr, splt, rela, separated by the four bytes "#rc#"; files
// the input does not reach are missing. Flags: bit 0 names the athletes and splits files in the
// older ".rc4" family (so that they are copied to the newer names first), bit 1 writes every name
// in capitals as Windows copies do.
#include "FuzzFolder.h"
#include "import/MeetRecordFiles.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace wavelog::import;

void expect(bool holds) {
    if (!holds)
        std::abort();
}

constexpr std::string_view separator = "#rc#";

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void walk(const MeetRecordFiles& files) {
    for (int number = 0; number <= files.numAthletes() + 1; ++number)
        (void)files.athleteName(number);
    for (int number = 1; number <= files.numAthletes(); ++number) {
        const AthleteRecord& athlete = files.athlete(number);
        for (const int entryNumber : athlete.entries) {
            expect(entryNumber >= 1 && entryNumber <= files.numEntries());
            const EntryRecord* entry = files.entry(entryNumber);
            expect(entry != nullptr);
            for (const int kind : {2, 3}) {
                const SplitChain chain = files.splits(*entry, kind);
                expect(chain.times.size() <= rc5::maxSplits);
            }
            if (const auto legs = files.lineUp(entry->lineUp))
                for (const int leg : *legs)
                    (void)files.athleteName(leg);
        }
    }
    for (int number = -1; number <= files.numEntries() + 1; ++number)
        (void)files.entry(number);
    for (const int number : {-32768, -1, 0, 1, 2, 32767})
        (void)files.lineUp(number);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t flags = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool older = flags & 1;
    const bool capitals = flags & 2;

    wavelog::fuzz::emptyFuzzFolder();
    const std::array<std::string, 5> names = {older ? "MEETswmr.rc4" : "MEETswmr.rc5", "MEETextn.rc5", "MEETentr.rc5",
                                              older ? "MEETsplt.rc4" : "MEETsplt.rc5", "MEETrela.rc5"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto end = rest.find(separator);
        const std::string name = capitals ? upper(names[i]) : names[i];
        wavelog::fuzz::writeInput(name, rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + separator.size());
    }
    const std::string meetFile = (wavelog::fuzz::fuzzFolder() / "MEET.mt4").string();

    MeetRecordFiles files;
    try {
        files.openRecordFiles(meetFile);
    } catch (const RecordFileError&) {
        return 0;
    }
    expect(files.damaged() <= static_cast<int>(files.problems().size()));
    walk(files);
    return 0;
}
