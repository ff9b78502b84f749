// A fresh results database per test with helpers that store clubs, swimmers, meets, swims and
// relays directly, so the reports read rows they did not write themselves.
#pragma once

#include "db/Date.h"
#include "db/Schema.h"
#include "db/dBase.h"
#include "support/TestSupport.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <string>

namespace wavelog::reports::test {

inline db::Date day(int y, int m, int d) {
    return db::Date{y, m, d};
}

class ReportsTest : public ::testing::Test {
protected:
    ReportsTest() {
        m_db.createDB((m_dir / "results").string());
        db::Schema::createAll(m_db);
        // The file is thrown away after the test: waiting for each write to reach the disk only
        // slows the tests down.
        sqlite3_exec(m_db.handle(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    }

    db::Key club(const std::string& code, const std::string& name = "") {
        m_db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES (?1, ?2)", code,
                     name.empty() ? code + " Swim Club" : name);
        return m_db.lastInsertKey();
    }

    db::Key swimmer(const std::string& first, const std::string& last, const std::string& sex,
                    std::optional<db::Date> birthday, db::Key clubKey, std::optional<std::string> initials = "XX",
                    std::optional<std::string> ussid = std::nullopt) {
        m_db.execute("INSERT INTO Swimmers (Firstname, Lastname, Name, Sex, Birthday, ClubKey, Initials, USSID) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                     first, last, last + ", " + first, sex, birthday, clubKey, initials, ussid);
        return m_db.lastInsertKey();
    }

    db::Key meet(const std::string& name, db::Date date, db::Key courseKey = 1) {
        m_db.execute("INSERT INTO Meets (MeetName, MeetDate, CourseKey, MeetTypeKey) VALUES (?1, ?2, ?3, 1)", name,
                     date, courseKey);
        return m_db.lastInsertKey();
    }

    db::Key swim(db::Key swimmerKey, db::Key meetKey, db::Key strokeKey, int distance, double time,
                 db::Key courseKey = 1, db::Key clubKey = 0) {
        m_db.execute("INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, ClubKey, SwimTime, "
                     "SplitEventKey) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 0)",
                     strokeKey, distance, courseKey, swimmerKey, meetKey, clubKey, time);
        return m_db.lastInsertKey();
    }

    // A relay swim stored under the club's relay team swimmer, with its four legs.
    db::Key relay(db::Key teamSwimmer, db::Key clubKey, db::Key meetKey, db::Key strokeKey, int distance, double time,
                  const std::array<db::Key, 4>& legs, db::Key courseKey = 1) {
        const db::Key eventKey = swim(teamSwimmer, meetKey, strokeKey, distance, time, courseKey, clubKey);
        for (int leg = 0; leg < 4; ++leg)
            m_db.execute("INSERT INTO Relay (EventKey, KidKey, LegNumber) VALUES (?1, ?2, ?3)", eventKey,
                         legs[static_cast<std::size_t>(leg)], leg + 1);
        return eventKey;
    }

    wavelog::test::TempDir m_dir;
    db::dBase m_db;
};

} // namespace wavelog::reports::test
