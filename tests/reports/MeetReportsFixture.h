// A small district around the zone meet tests/data/meet-reports/zone.mt4 (1 July 2013, yards):
// clubs whose names need HTML escaping, girls and boys with swims at several meets, relays, and a
// tie on the fifth time of the girls' 50 free. Golden files under tests/data/expected/ are compared
// byte for byte; WAVELOG_UPDATE_GOLDEN=1 rewrites them from the output.
#pragma once

#include "db/Codes.h"
#include "meetfile/Meet.h"
#include "reports/ReportsFixture.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace wavelog::reports::test {

class MeetReportsTest : public ReportsTest {
protected:
    MeetReportsTest() {
        using namespace db::StrokeKey;
        const db::Key aaa = club("AAA", "Sharks & Minnows");
        const db::Key bbb = club("BBB", "Bay <Best> Aquatics");
        const db::Key spring = meet("Spring Open", day(2013, 3, 2));
        const db::Key summer = meet("Summer \"Splash\"", day(2013, 6, 8));
        const db::Key old = meet("Old Times", day(1997, 5, 1));

        ann = swimmer("Ann", "Archer", "F", day(2001, 3, 1), aaa);
        bea = swimmer("Bea", "Baker", "F", day(2001, 5, 9), bbb);
        cat = swimmer("Cat", "Carter", "F", day(2002, 1, 20), aaa);
        dee = swimmer("Dee", "Dunn", "F", day(2001, 8, 30), bbb);
        eve = swimmer("Eve", "Ellis", "F", day(2002, 2, 2), aaa);
        fay = swimmer("Fay", "Fox", "F", day(2002, 4, 4), bbb);
        gil = swimmer("Gil", "Grant", "F", day(2003, 9, 9), aaa);
        hal = swimmer("Hal", "Hayes", "M", day(2001, 7, 7), aaa);
        ian = swimmer("Ian", "Irwin", "M", day(2001, 11, 11), bbb);
        kim = swimmer("Kim", "Al<b>ert", "F", day(1990, 1, 1), bbb);
        const db::Key team = swimmer("AAA", "Relay", "", std::nullopt, aaa);

        swim(ann, spring, Free, 50, 29.87);
        swim(ann, summer, Free, 50, 29.5);
        swim(bea, spring, Free, 50, 30.12);
        swim(cat, summer, Free, 50, 31.0);
        swim(dee, summer, Free, 50, 31.45);
        swim(eve, spring, Free, 50, 32.2);
        swim(fay, summer, Free, 50, 32.2);
        swim(gil, spring, Free, 50, 10000); // no time: ranked last, never in the zone file
        swim(hal, spring, Free, 50, 27.01);
        swim(ian, summer, Free, 50, 28.3);
        swim(ian, old, Free, 50, 40.0);
        swim(gil, spring, Back, 100, 105.32);
        swim(gil, summer, Free, 25, 15.5);
        swim(kim, summer, Fly, 100, 61.09);
        swim(kim, spring, Fly, 100, 59.99, db::CourseKey::LCM);
        relay(team, aaa, summer, FreeRelay, 200, 201.5, {ann, cat, eve, dee});
        relay(team, aaa, spring, FreeRelay, 200, 159.0, {ann, hal, cat, eve}); // a boy's leg: three legs match
    }

    meetfile::Meet zoneMeet() {
        meetfile::Meet meet;
        meet.setDB(m_db);
        meet.readMeet((wavelog::test::testDataDir() / "meet-reports" / "zone.mt4").string());
        return meet;
    }

    // Compares a written file with its golden file, or rewrites the golden file when asked to.
    static void expectGolden(const std::filesystem::path& written, const std::string& goldenName) {
        const auto golden = wavelog::test::testDataDir() / "expected" / goldenName;
        const std::string actual = wavelog::test::readFile(written);
        if (std::getenv("WAVELOG_UPDATE_GOLDEN")) {
            std::filesystem::create_directories(golden.parent_path());
            wavelog::test::writeFile(golden, actual);
            return;
        }
        EXPECT_EQ(actual, wavelog::test::readFile(golden)) << goldenName;
    }

    static constexpr db::Date today{2024, 3, 5};
    db::Key ann, bea, cat, dee, eve, fay, gil, hal, ian, kim;
}; // namespace wavelog::reports::test

} // namespace wavelog::reports::test
