// A fresh results database in a temporary folder for each test, with helpers that store clubs and
// swimmers directly, so the look-ups are tested against rows they did not write themselves.
#pragma once

#include "db/Schema.h"
#include "db/dBase.h"
#include "support/TestSupport.h"
#include "text/TextCase.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace wavelog::people::test {

struct StoredSwimmer {
    std::string last;
    std::string first;
    std::optional<std::string> nick = {};
    db::Key clubKey = 0;
    std::optional<std::string> ussId = {};
    std::optional<std::string> initials = {};
    std::optional<long> cbirth = {};
    std::optional<std::string> birthday = {};
    std::optional<std::string> sex = {};
};

class PeopleTest : public ::testing::Test {
protected:
    PeopleTest() {
        m_db.createDB((m_dir / "t").string());
        db::Schema::createAll(m_db);
    }

    db::Key addClub(const std::string& code, std::optional<std::string> name = std::nullopt) {
        m_db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES (?1, ?2)", code, name);
        return m_db.lastInsertKey();
    }

    db::Key store(const StoredSwimmer& s) {
        m_db.execute("INSERT INTO Swimmers (Lastname, Firstname, Nickname, Name, ClubKey, USSID, Initials, Cbirth, "
                     "Birthday, Sex) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                     s.last, s.first, s.nick, text::leftChars(s.last + ", " + s.first, 30), s.clubKey, s.ussId,
                     s.initials, s.cbirth, s.birthday, s.sex);
        return m_db.lastInsertKey();
    }

    wavelog::test::TempDir m_dir;
    db::dBase m_db;
};

} // namespace wavelog::people::test
