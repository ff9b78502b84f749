// A temporary folder with a settings file and small results databases for each GUI test, and
// helpers to open the main window on them and reach its controls by object name.
#pragma once

#include "db/Schema.h"
#include "db/dBase.h"
#include "gui/common/FileDialog.h"
#include "gui/common/MessageBox.h"
#include "gui/main/Menu.h"
#include "settings/Setup.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace wavelog::gui::test {

struct FixtureSwimmer {
    std::string club;
    std::string last;
    std::string first;
};

class GuiTest : public ::testing::Test {
protected:
    GuiTest() {
        MessageBox::setTestMode(true);
        FileDialog::setTestMode(true);
    }

    settings::Setup setup() const { return settings::Setup(m_dir / "wavelog.ini"); }

    // A results database ROOT.mdb in the test folder with the clubs (in the order given) and
    // swimmers named; returns its full name.
    std::string makeDatabase(const std::string& root, const std::vector<std::string>& clubs,
                             const std::vector<FixtureSwimmer>& swimmers = {}) const {
        const std::string base = (m_dir / root).string();
        db::dBase db;
        db.createDB(base);
        db::Schema::createAll(db);
        for (const auto& code : clubs)
            db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES (?1, ?2)", code, code + " SWIM CLUB");
        for (const auto& s : swimmers)
            db.execute("INSERT INTO Swimmers (Lastname, Firstname, Name, ClubKey) "
                       "VALUES (?1, ?2, ?3, (SELECT ClubKey FROM Clubs WHERE ClubCode = ?4))",
                       s.last, s.first, s.last + ", " + s.first, s.club);
        return db.getPath();
    }

    // Names the database ROOT.mdb of the test folder in the settings.
    void pointSettingsAt(const std::string& root) const {
        setup().setPath(m_dir.path().string() + "/");
        setup().setFilename(root);
    }

    std::unique_ptr<Menu> openWindow() const { return std::make_unique<Menu>(setup()); }

    template <typename T> static T* child(QWidget& window, const char* name) {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "no control named " << name;
        return found;
    }

    // Runs a menu command as a click on its item would.
    static void trigger(Menu& window, const char* action) {
        QAction* item = child<QAction>(window, action);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled()) << action;
        item->trigger();
    }

    static QStringList entries(QListWidget* list) {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    static QString status(Menu& window) { return child<QLabel>(window, "Status")->text(); }

    // The one message of the kind shown since the last call; fails the test when there is not
    // exactly one message.
    static QString onlyMessage(MessageBox::Kind kind) {
        const auto shown = MessageBox::takeShown();
        EXPECT_EQ(shown.size(), 1u);
        if (shown.size() != 1)
            return {};
        EXPECT_EQ(shown.front().kind, kind);
        return shown.front().text;
    }

    wavelog::test::TempDir m_dir;
};

} // namespace wavelog::gui::test
