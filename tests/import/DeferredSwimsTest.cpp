// The records of swimmers not found wait in a temporary table for the matching: each comes back
// once, for its own entry, in file order, with its bytes, line, club and splits as they were read.
#include "import/DeferredSwims.h"

#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "import/SdifRecordBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <memory>

namespace wavelog::import {
namespace {

class DeferredSwimsTest : public ::testing::Test {
protected:
    DeferredSwimsTest() {
        db.createDB((dir / "results").string());
        db::Schema::createAll(db);
    }
    bool tableExists() {
        return db::asInt(db.scalar("SELECT count(*) FROM sqlite_temp_master WHERE name = 'tmpDeferredSwims'")) > 0;
    }
    static SdifRecord d0(const std::string& name, long line) {
        // A Windows-1252 byte and a character in the last column: the record comes back byte for byte.
        return SdifRecord(test::Line("D0").put(12, name + " \xC9").put(160, "Z").str(), line);
    }
    static SplitList splits(int count, const std::vector<double>& times) { return SplitList::of(count, times); }

    wavelog::test::TempDir dir;
    db::dBase db;
};

TEST_F(DeferredSwimsTest, EachEntryGetsItsOwnRecordsOnceInFileOrder) {
    db::Transaction t(db);
    DeferredSwims deferred(db);
    const struct {
        const char* name;
        std::size_t entry;
        db::Key club;
    } added[] = {{"ANN", 0, 7}, {"BOB", 1, 8}, {"ANN2", 0, 9}, {"CAL", 2, 7}, {"ANN3", 0, 7}};
    long line = 10;
    for (const auto& a : added)
        deferred.add(d0(a.name, ++line), a.entry, a.club);

    const auto ann = deferred.take(0);
    ASSERT_EQ(ann.size(), 3u); // two from the table, the last one from memory
    const std::pair<long, db::Key> lineAndClub[] = {{11, 7}, {13, 9}, {15, 7}};
    for (std::size_t i = 0; i < ann.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ann[i].entry, 0u);
        EXPECT_EQ(ann[i].d0.lineNumber(), lineAndClub[i].first);
        EXPECT_EQ(ann[i].clubKey, lineAndClub[i].second);
        const SdifRecord expected = d0(added[i * 2].name, lineAndClub[i].first);
        EXPECT_EQ(ann[i].d0.raw({1, sdif::kRecordLength}), expected.raw({1, sdif::kRecordLength}));
        EXPECT_FALSE(ann[i].splits);
    }
    EXPECT_TRUE(deferred.take(0).empty()) << "a record is handed over once";
    ASSERT_EQ(deferred.take(2).size(), 1u);
    ASSERT_EQ(deferred.take(1).size(), 1u);
    EXPECT_TRUE(deferred.take(3).empty());
}

TEST_F(DeferredSwimsTest, SplitsComeBackAsTheSameTimes) {
    db::Transaction t(db);
    DeferredSwims deferred(db);
    // Times no decimal text holds exactly, a count beyond the 70 times kept, and a swim without splits.
    std::vector<double> many(SplitList::kCapacity);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i] = 0.1 * static_cast<double>(i + 1) + 0.2;
    const std::vector<std::pair<int, std::vector<double>>> lists = {
        {3, {0.1 + 0.2, 61.07, 1e-7}}, {82, many}, {2, {30.5, 0}}};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        deferred.add(d0("S" + std::to_string(i), static_cast<long>(i + 1)), i, 1);
        deferred.last().splits = splits(lists[i].first, lists[i].second);
    }
    deferred.add(d0("NONE", 9), 9, 1);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE(i);
        const auto swims = deferred.take(i);
        ASSERT_EQ(swims.size(), 1u);
        ASSERT_TRUE(swims[0].splits);
        EXPECT_EQ(swims[0].splits->count(), lists[i].first);
        for (int p = 1; p <= SplitList::kCapacity; ++p)
            ASSERT_EQ(swims[0].splits->at(p), splits(lists[i].first, lists[i].second).at(p)) << p;
    }
    const auto none = deferred.take(9);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_FALSE(none[0].splits);
}

TEST_F(DeferredSwimsTest, NothingOutlivesTheImport) {
    {
        db::Transaction t(db);
        DeferredSwims deferred(db);
        deferred.add(d0("A", 1), 0, 1);
        deferred.add(d0("B", 2), 1, 1);
        EXPECT_TRUE(tableExists());
        deferred.clear();
        EXPECT_FALSE(tableExists());
        EXPECT_TRUE(deferred.take(0).empty());
        EXPECT_TRUE(deferred.take(1).empty()) << "clear forgets the record in memory too";
        deferred.add(d0("C", 3), 0, 1);
        deferred.add(d0("D", 4), 0, 1);
        EXPECT_EQ(deferred.take(0).size(), 2u) << "usable again after clear";
        t.commit();
    }
    EXPECT_FALSE(tableExists()) << "dropped when it goes";
    {
        // An import that fails is rolled back before the importer goes: the table went with it.
        db::Transaction t(db);
        auto deferred = std::make_unique<DeferredSwims>(db);
        deferred->add(d0("A", 1), 0, 1);
        deferred->add(d0("B", 2), 0, 1);
        t.rollback();
        EXPECT_FALSE(tableExists());
        EXPECT_NO_THROW(deferred.reset());
    }
}

} // namespace
} // namespace wavelog::import
