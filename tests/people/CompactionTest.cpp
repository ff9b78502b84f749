#include "people/Compaction.h"

#include "db/Transaction.h"
#include "people/PeopleFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace wavelog::people::test {
namespace {

using wavelog::test::readFile;
using wavelog::test::writeFile;

class CompactionTest : public PeopleTest {
protected:
    CompactionTest() {
        db::Transaction t(m_db);
        for (int i = 0; i < 2000; ++i)
            store({.last = "SWIMMER" + std::to_string(i), .first = "FIRST"});
        t.commit();
        m_db.execute("DELETE FROM Swimmers WHERE SwimmerKey > 10");
        addClub("KEEP", "Kept Club");
    }
    std::string database() const { return (m_dir / "t.mdb").string(); }
    std::filesystem::path backup() const { return m_dir / "t.mdo"; }
};

TEST_F(CompactionTest, KeepsTheOldFileAsMdoAndTheRowsUnderTheOldName) {
    const std::string before = readFile(database());
    EXPECT_EQ(Compaction::compact(m_db), backup().string());
    EXPECT_FALSE(m_db.opened());

    EXPECT_EQ(readFile(backup()), before);
    EXPECT_LT(std::filesystem::file_size(database()), before.size()); // the deleted rows' space is gone
    ASSERT_TRUE(m_db.openDB(database()));
    EXPECT_EQ(db::asInt(m_db.scalar("SELECT count(*) FROM Swimmers")), 10);
    EXPECT_EQ(db::asText(m_db.scalar("SELECT ClubName FROM Clubs WHERE ClubCode = 'keep'")), "Kept Club");
    EXPECT_TRUE(db::Schema::hasRelation(m_db, "Meets"));
    // Keys go on counting from where they were.
    m_db.execute("INSERT INTO Swimmers (Lastname) VALUES ('NEW')");
    EXPECT_EQ(m_db.lastInsertKey(), 2001);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()), {}), 2); // no leftovers
}

TEST_F(CompactionTest, AnExistingBackupIsNeverOverwritten) {
    writeFile(backup(), "the only copy of last year");
    const std::string before = readFile(database());
    EXPECT_THROW(Compaction::compact(m_db), std::runtime_error);
    EXPECT_EQ(readFile(backup()), "the only copy of last year");
    EXPECT_TRUE(m_db.opened());
    EXPECT_EQ(readFile(database()), before);
}

TEST(CompactionNames, BackupTakesTheRootName) {
    EXPECT_EQ(Compaction::backupName("/data/Swimdata.mdb"), "/data/Swimdata.mdo");
    EXPECT_EQ(Compaction::backupName("C:\\wl\\Swim.2001.mdb"), "C:\\wl\\Swim.mdo");
}

} // namespace
} // namespace wavelog::people::test
