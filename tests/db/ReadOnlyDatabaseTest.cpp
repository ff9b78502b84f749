// A second database file opened only to read it: missing files and files that are no databases are
// refused with their name, and nothing can be written.
#include "db/ReadOnlyDatabase.h"

#include "db/DbError.h"
#include "db/dBase.h"
#include "support/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>

namespace wavelog::test {
namespace {

TEST(ReadOnlyDatabase, ReadsButNeverWrites) {
    TempDir dir;
    const std::string path = (dir / "standards.mdb").string();
    {
        db::dBase writer;
        writer.createDB((dir / "standards").string());
        writer.executeScript("CREATE TABLE Times (Sex TEXT, Time REAL); INSERT INTO Times VALUES ('f', 30.5)");
    }
    db::ReadOnlyDatabase file(path);
    // The program's case-free comparison holds on this file too.
    auto read = file.prepare("SELECT Time FROM Times WHERE Sex = ?1 COLLATE NOCASE");
    read.bindValues("F");
    ASSERT_TRUE(read.step());
    EXPECT_DOUBLE_EQ(read.getReal(0), 30.5);
    auto write = file.prepare("INSERT INTO Times VALUES ('M', 31)");
    EXPECT_THROW(write.run(), db::DbError);
    EXPECT_THROW(file.prepare("SELECT Nothing FROM Times"), db::DbError);
}

TEST(ReadOnlyDatabase, MissingFilesAndTextFilesAreRefused) {
    TempDir dir;
    try {
        db::ReadOnlyDatabase missing((dir / "missing.mdb").string());
        ADD_FAILURE() << "a missing file opened";
    } catch (const db::DbError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.mdb"), std::string::npos) << e.what();
    }
    std::ofstream(dir / "text.mdb") << "not a database\n";
    db::ReadOnlyDatabase text((dir / "text.mdb").string());
    EXPECT_THROW(text.prepare("SELECT 1 FROM sqlite_master"), db::DbError);
}

} // namespace
} // namespace wavelog::test
