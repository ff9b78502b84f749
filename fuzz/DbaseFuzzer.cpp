// Fuzzes the reader of the USS registration lists: the input is written as the club table and as
// the athlete table of a registration folder, and every row of each is read through every field.
#include "FuzzFolder.h"
#include "people/dBaseIII.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

using wavelog::people::dBaseIII;

void expect(bool holds) {
    if (!holds)
        std::abort();
}

void readClubs(dBaseIII& tables) {
    tables.openClub();
    int lastRow = 0;
    for (; !tables.clubEOF(); tables.clubMoveNext()) {
        expect(tables.clubRow() > lastRow);
        lastRow = tables.clubRow();
        (void)tables.clubcode();
        (void)tables.clubName();
        (void)tables.clubHPhone();
        (void)tables.clubAddr1();
        (void)tables.clubAddr2();
        (void)tables.clubTown();
        (void)tables.clubState();
        (void)tables.clubZip();
        (void)tables.clubCoach();
        (void)tables.clubEmail();
    }
    tables.clubClose();
}

void readAthletes(dBaseIII& tables) {
    tables.openSwimmers("athlete3");
    int lastRow = 0;
    for (; !tables.swimmerEOF(); tables.swmrMoveNext()) {
        expect(tables.swimmerRow() > lastRow);
        lastRow = tables.swimmerRow();
        (void)tables.swmrUSSID();
        (void)tables.swmrLname();
        (void)tables.swmrFrname();
        (void)tables.swmrPFname();
        (void)tables.swmrInitial();
        (void)tables.swmrCbirth();
        if (const auto birthday = tables.Birthday())
            expect(birthday->valid());
        (void)tables.swmrAdl1();
        (void)tables.swmrTown();
        (void)tables.swmrState();
        (void)tables.swmrZip();
        expect(!tables.swmrSex().empty());
        (void)tables.swmrPhone();
        (void)tables.regyear();
        (void)tables.swmrClub();
        (void)tables.swmrInits();
    }
    tables.swimmerClose();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    wavelog::fuzz::writeInput("Club3.dbf", data, size);
    wavelog::fuzz::writeInput("athlete3.dbf", data, size);
    dBaseIII tables;
    tables.openDB(wavelog::fuzz::fuzzFolder().string());
    // A table that cannot be read, or lacks a field the update needs, is refused with a message.
    try {
        readClubs(tables);
    } catch (const std::runtime_error&) {
    }
    try {
        readAthletes(tables);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
