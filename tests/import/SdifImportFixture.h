// A fresh results database with clubs and swimmers, an interaction that answers from a script, and
// a helper that writes an SDIF file and imports it as the dialog does, in one confirmed transaction.
#pragma once

#include "db/Schema.h"
#include "db/dBase.h"
#include "import/ImportInteraction.h"
#include "import/ImportRun.h"
#include "import/SDIFile.h"
#include "import/SdifRecordBuilder.h"
#include "support/ScriptedInteraction.h"
#include "support/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace wavelog::import::test {

using wavelog::test::ScriptedInteraction;

class SdifImportTest : public ::testing::Test {
protected:
    SdifImportTest() {
        db.createDB((dir / "results").string());
        db::Schema::createAll(db);
        options.meetName = "Summer Open";
        options.location = "Typed, KY";
        options.lsc = "KV";
    }

    db::Key club(const std::string& code, const std::string& name) {
        db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES (?1, ?2)", code, name);
        return db.lastInsertKey();
    }
    db::Key swimmer(const std::string& last, const std::string& first, db::Key clubKey,
                    std::optional<std::string> birthday = std::nullopt,
                    std::optional<std::string> ussId = std::nullopt) {
        db.execute("INSERT INTO Swimmers (Lastname, Firstname, Name, ClubKey, Birthday, USSID) VALUES (?1, ?2, ?3, ?4, "
                   "?5, ?6)",
                   last, first, last + ", " + first, clubKey, birthday, ussId);
        return db.lastInsertKey();
    }

    std::string write(const std::vector<std::string>& lines, const std::string& name = "meet.cl2") {
        const auto file = dir / name;
        wavelog::test::writeFile(file, joinLines(lines));
        return file.string();
    }

    // Imports as the dialog does: one transaction, committed when the interaction confirms.
    ImportSummary import(const std::string& path) {
        SDIFile file;
        file.readMeet(path);
        ImportSummary summary;
        ImportRun::run(db, interaction, [&] { summary = file.Import(db, path, options, interaction); });
        return summary;
    }

    long count(const std::string& table, const std::string& where = "1") {
        return static_cast<long>(db::asInt(db.scalar("SELECT count(*) FROM " + table + " WHERE " + where)));
    }
    // Every row of every table, for comparing the database before and after.
    std::string dump() {
        std::string all;
        for (const auto& table : db::Schema::tableOrder()) {
            const db::RecordSet rows = db.openRecord("SELECT * FROM " + table + " ORDER BY 1");
            all += table + ":";
            for (std::size_t r = 0; r < rows.count(); ++r)
                for (const auto& v : rows.row(r))
                    all += db::asText(v) + "|";
            all += "\n";
        }
        return all;
    }

    wavelog::test::TempDir dir;
    db::dBase db;
    ImportOptions options;
    ScriptedInteraction interaction;
};

} // namespace wavelog::import::test
