// A fresh results database in a temporary folder for each test.
#pragma once

#include "db/Schema.h"
#include "db/dBase.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace wavelog::test {

class DbTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.createDB((dir / "results").string());
        db::Schema::createAll(db);
    }

    std::int64_t count(const std::string& table) { return db::asInt(db.scalar("SELECT count(*) FROM " + table)); }

    TempDir dir;
    db::dBase db;
};

} // namespace wavelog::test
