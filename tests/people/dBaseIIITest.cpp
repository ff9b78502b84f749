#include "people/dBaseIII.h"

#include "people/DbfFile.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>

namespace wavelog::people::test {
namespace {

namespace fs = std::filesystem;

// The files this process holds open; nothing on systems without /proc.
long openFiles() {
    std::error_code ec;
    const fs::directory_iterator fds("/proc/self/fd", ec);
    return ec ? 0 : std::distance(fds, fs::directory_iterator());
}

struct RefusedTable {
    const char* name;
    std::vector<DbfField> fields;
    bool cutInsideFirstRow;
    const char* message;
};

// A table refused while it is being opened must not stay open: the update refuses a damaged
// registration folder, and the program goes on running with the user trying another.
TEST(dBaseIIITableTest, TableRefusedOnOpeningIsClosed) {
    const RefusedTable cases[] = {
        {"first row cut short", clubFields(), true, "row 1 cannot be read"},
        {"no code field", {{"NAME", 'C', 40}}, false, "has no field code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wavelog::test::TempDir dir;
        const fs::path file = dir / "Club3.dbf";
        writeDbf(file, c.fields, {{{"CODE", "ABC"}, {"NAME", "ALPHA BETA CLUB"}}});
        if (c.cutInsideFirstRow) {
            const std::string bytes = wavelog::test::readFile(file);
            // Bytes 8-9 give the header's length; keep the header and two bytes of the row.
            const auto header = static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8;
            wavelog::test::writeFile(file, bytes.substr(0, static_cast<std::size_t>(header) + 2));
        }
        dBaseIII tables;
        tables.openDB(dir.path().string());
        const long before = openFiles();
        try {
            tables.openClub();
            FAIL() << "the table was opened";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(openFiles(), before);
    }
}

} // namespace
} // namespace wavelog::people::test
