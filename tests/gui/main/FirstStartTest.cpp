// A start without a database asks whether to create a district, open one or try the demo, and
// does what is chosen; closing the question leaves the empty window, and a test or a start with a
// database is never asked.
#include "gui/main/FirstStart.h"

#include "gui/GuiFixture.h"

#include <QFileInfo>
#include <cstdlib>
#include <optional>

namespace wavelog::gui::test {
namespace {

class FirstStartTest : public GuiTest {
protected:
    FirstStartTest() {
        // The demo goes into this test's folder, not the user's.
        if (const char* before = std::getenv("XDG_DATA_HOME"))
            m_dataHomeBefore = before;
        setenv("XDG_DATA_HOME", m_dir.path().c_str(), 1);
    }
    ~FirstStartTest() override {
        m_dataHomeBefore ? setenv("XDG_DATA_HOME", m_dataHomeBefore->c_str(), 1) : unsetenv("XDG_DATA_HOME");
    }

    // The one choice asked since the last call; its buttons in order.
    QStringList askedButtons() {
        const auto shown = MessageBox::takeShown();
        EXPECT_EQ(shown.size(), 1u);
        if (shown.empty())
            return {};
        EXPECT_EQ(shown.front().kind, MessageBox::Kind::Choice);
        return shown.front().details.split(QLatin1Char('\n'));
    }

    QString path(const char* name) const { return QString::fromStdString((m_dir / name).string()); }

    std::optional<std::string> m_dataHomeBefore;
};

TEST_F(FirstStartTest, EachChoiceEndsInAnOpenDatabaseThatTheSettingsName) {
    makeDatabase("Existing", {"EXSC"});
    const QString demo = path("wavelog/demo/Demo.mdb");
    struct Case {
        FirstStart::Choice choice;
        QString fileChosen; // answered in the file dialog; empty for the demo
        QString opened;
        QStringList clubs;
        const char* settingsFilename;
    };
    for (const Case& c : {Case{FirstStart::Create, path("New.mdb"), path("New.mdb"), {"UN"}, "New"},
                          Case{FirstStart::Open, path("Existing.mdb"), path("Existing.mdb"), {"EXSC"}, "Existing"},
                          Case{FirstStart::Demo, {}, demo, {"BLU", "HIL", "RIV", "UN"}, "Demo"}}) {
        setup().putProfile("Database", "Filename", "Missing");
        setup().putProfile("Database", "Path", m_dir.path().string() + "/");
        auto window = openWindow();
        ASSERT_FALSE(window->session().opened());
        if (!c.fileChosen.isEmpty())
            FileDialog::setNextFileName(c.fileChosen);
        MessageBox::setNextChoice(c.choice);
        window->offerFirstStart();

        EXPECT_EQ(askedButtons(),
                  (QStringList{"&Create a new district", "&Open an existing one", "Try the &demo district"}));
        ASSERT_TRUE(window->session().opened()) << c.settingsFilename;
        EXPECT_EQ(QString::fromStdString(window->session().getPath()), c.opened);
        EXPECT_EQ(entries(child<QListWidget>(*window, "ClubList")), c.clubs) << c.settingsFilename;
        EXPECT_EQ(setup().getFileName(), c.settingsFilename) << "the next start opens it";
        FileDialog::takeRequests();
    }
    EXPECT_TRUE(status(*openWindow()).isEmpty()) << "the demo named by the settings opens at the next start";
}

TEST_F(FirstStartTest, TheDemoSaysWhereItIs) {
    pointSettingsAt("Missing");
    auto window = openWindow();
    MessageBox::setNextChoice(FirstStart::Demo);
    window->offerFirstStart();
    MessageBox::takeShown();
    EXPECT_TRUE(status(*window).startsWith(QStringLiteral("The demo district ") + path("wavelog/demo/Demo.mdb")))
        << status(*window).toStdString();
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("Demo.mdb")));
}

TEST_F(FirstStartTest, ACancelledFileDialogAsksAgainAndClosingTheQuestionLeavesTheEmptyWindow) {
    pointSettingsAt("Missing");
    auto window = openWindow();
    MessageBox::setNextChoice(FirstStart::Open); // then no file chosen
    MessageBox::setNextChoice(-1);               // then the question closed
    window->offerFirstStart();
    const auto shown = MessageBox::takeShown();
    ASSERT_EQ(shown.size(), 2u) << "asked again after the cancelled file dialog";
    EXPECT_EQ(FileDialog::takeRequests().size(), 1u);
    EXPECT_FALSE(window->session().opened());
    EXPECT_EQ(child<QListWidget>(*window, "ClubList")->count(), 0);
    EXPECT_EQ(setup().getFileName(), "Missing") << "the settings stay as they were";
}

TEST_F(FirstStartTest, TheQuestionSaysWhetherADatabaseWasNamedOrNeverMade) {
    // No settings at all: a welcome.
    auto fresh = openWindow();
    fresh->offerFirstStart();
    auto shown = MessageBox::takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Welcome to Wavelog"));
    EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("No results database is open yet.")));

    // Settings naming a file that has gone: the file is named.
    pointSettingsAt("Gone");
    auto named = openWindow();
    named->offerFirstStart();
    shown = MessageBox::takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Results database not found"));
    EXPECT_TRUE(shown[0].text.startsWith(path("Gone.mdb") + QStringLiteral(": the results database the settings name "
                                                                           "is not there")))
        << shown[0].text.toStdString();

    // A file that is there but not a results database: refused at start, then not called missing.
    wavelog::test::writeFile(m_dir / "Notes.mdb", "club list, not a database\r\n");
    pointSettingsAt("Notes");
    auto refused = openWindow();
    EXPECT_EQ(MessageBox::takeShown().size(), 1u) << "the refusal";
    refused->offerFirstStart();
    shown = MessageBox::takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Results database not opened"));
    EXPECT_TRUE(shown[0].text.startsWith(path("Notes.mdb") + QStringLiteral(": the results database the settings "
                                                                            "name could not be opened")))
        << shown[0].text.toStdString();
}

TEST_F(FirstStartTest, NothingIsAskedWhenADatabaseIsOpen) {
    makeDatabase("Results", {"ABSC"});
    pointSettingsAt("Results");
    auto window = openWindow();
    MessageBox::setNextChoice(FirstStart::Demo);
    window->offerFirstStart();
    EXPECT_TRUE(MessageBox::takeShown().empty());
    EXPECT_FALSE(QFileInfo::exists(path("wavelog/demo/Demo.mdb")));
}

} // namespace
} // namespace wavelog::gui::test
