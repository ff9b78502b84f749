// The import dialogs by keyboard and as a screen reader reads them: a whole import by key presses
// alone, the club dialog's lists and buttons by keys, the unmatched list sorted and counted with
// its candidates following the current entry, Escape asking what Close asks, status texts read by
// their text with every change announced, and the remembered club codes listed from Teams.
#include "GuiFixture.h"
#include "ImportDistrictTest.h"
#include "WhenShown.h"
#include "gui/import/ClubAlias.h"
#include "gui/import/ImportFileChooser.h"
#include "gui/import/ImportMeet.h"
#include "gui/import/StoredClubAliases.h"
#include "gui/import/UnmatchedSwmrs.h"
#include "import/ClubAliasSession.h"
#include "import/MatchingSession.h"
#include "import/SdifRecordBuilder.h"
#include "people/ClubAliases.h"
#include "printing/TextPrinter.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <iostream>
#include <set>

namespace wavelog::gui::test {
namespace {

namespace sdif = import::test;

// A key on whatever has the keyboard focus, as a user's key press goes.
// The control a key press goes to: the focus of the active window.
QWidget* focused() {
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    QWidget* window = QApplication::activeWindow();
    return window ? window->focusWidget() : nullptr;
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = focused();
    ASSERT_NE(focus, nullptr) << "nothing has the keyboard focus; active window: "
                              << (QApplication::activeWindow()
                                      ? QApplication::activeWindow()->objectName().toStdString()
                                      : "none");
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
    // A button reached by its mnemonic shows itself pressed for a moment before it acts.
    if (modifiers & Qt::AltModifier)
        QTest::qWait(150);
}

// What a window manager does for a window that opens: makes it the active one, which gives the
// keyboard focus to its first control.
void activate(QWidget& window) {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window && focused(); }, 3000))
        << window.objectName().toStdString() << " did not become the active window";
}

// A dialog a test step should have ended and did not: ended here so that the test fails instead
// of waiting forever.
void endIfOpen(QDialog& dialog) {
    if (!dialog.isVisible())
        return;
    ADD_FAILURE() << dialog.objectName().toStdString() << " is still open";
    dialog.done(QDialog::Rejected);
}

QString focusName() {
    QWidget* focus = focused();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// Accessibility events posted while it lives, by the object they concern.
class AnnouncementLog {
public:
    AnnouncementLog() {
        s_log = this;
        QAccessible::installUpdateHandler(&AnnouncementLog::record);
        QAccessible::setActive(true);
    }
    ~AnnouncementLog() {
        QAccessible::installUpdateHandler(nullptr);
        s_log = nullptr;
    }
    AnnouncementLog(const AnnouncementLog&) = delete;
    AnnouncementLog& operator=(const AnnouncementLog&) = delete;

    int nameChanges(const QObject* object) const {
        int n = 0;
        for (const auto& [o, type] : m_events)
            n += o == object && type == QAccessible::NameChanged;
        return n;
    }

private:
    static void record(QAccessibleEvent* event) {
        if (s_log)
            s_log->m_events.emplace_back(event->object(), event->type());
    }
    static inline AnnouncementLog* s_log = nullptr;
    std::vector<std::pair<const QObject*, QAccessible::Event>> m_events;
};

QString readName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

class ImportKeyboardTest : public ImportDistrictTest {
protected:
    // ANN SMITH known; BOB JONES of the unknown club QQQ (named in the file); two swimmers nobody has.
    std::string writeSdif() const {
        using sdif::Swim;
        const std::string text = sdif::joinLines({
            sdif::a0(),
            sdif::b1("Summer Open", "Lexington", "KY", "06012024", 'L'),
            sdif::c1("KVABC"),
            sdif::d0(Swim{.name = "SMITH, ANN", .finals = "1:05.32", .finalsCourse = 'L'}),
            sdif::d0(Swim{.name = "ROE, RICK", .finals = "1:20.00", .finalsCourse = 'L'}),
            sdif::d0(Swim{.name = "DOE, JANE A", .finals = "1:10.00", .finalsCourse = 'L'}),
            sdif::Line("C1")
                .set(import::sdif::C1::teamCode, "KVQQQ")
                .set(import::sdif::C1::teamName, "Quarry Swim")
                .str(),
            sdif::d0(Swim{.name = "JONES, BOB", .finals = "1:00.00", .finalsCourse = 'L'}),
            sdif::z0(),
        });
        wavelog::test::writeFile(files() / "summer.cl2", text);
        return (files() / "summer.cl2").string();
    }

    long count(const std::string& table, const std::string& where = "1") {
        return static_cast<long>(db::asInt(db.scalar("SELECT count(*) FROM " + table + " WHERE " + where)));
    }
};

TEST_F(ImportKeyboardTest, AWholeImportByKeysAlone) {
    writeSdif();
    ImportMeet d(db, m_setup, printer);
    d.setsdi();
    d.chooser().setFolder(QString::fromStdString(files().string()));
    d.show();
    activate(d);

    // The file: Alt+F goes to the list of files, Down makes the first one current.
    press(Qt::Key_F, Qt::AltModifier);
    ASSERT_EQ(focusName(), QStringLiteral("File1"));
    press(Qt::Key_Down);
    ASSERT_FALSE(d.chooser().chosenPath().isEmpty());
    EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("Meetname"))->text(), QStringLiteral("Summer Open"));

    QString clubShown;
    QString clubFocus;
    whenShown<ClubAlias>([&](ClubAlias& alias) {
        activate(alias);
        // The unknown code is current and has the focus; Tab goes to the known clubs, a typed
        // letter finds XYZ, Enter selects it, which ends the dialog.
        clubFocus = focusName();
        clubShown = alias.findChild<QListWidget*>(QStringLiteral("bad_clublist"))->currentItem()->text();
        press(Qt::Key_Tab);
        QTest::keyClicks(focused(), QStringLiteral("X"));
        press(Qt::Key_Return);
        endIfOpen(alias);
    });
    QStringList candidatesOfFirst;
    QString countText;
    whenShown<UnmatchedSwmrs>([&](UnmatchedSwmrs& unmatched) {
        activate(unmatched);
        auto* candidates = unmatched.findChild<QListWidget*>(QStringLiteral("swmrlist"));
        countText = unmatched.findChild<QLabel*>(QStringLiteral("unmatchedCount"))->text();
        // DOE comes first by last name and its candidates are listed already.
        candidatesOfFirst = entries(candidates);
        press(Qt::Key_Return);           // to the candidates, DOE, MARY chosen
        MessageBox::setNextAnswer(true); // Change Name
        press(Qt::Key_Return);           // Assign
        MessageBox::setNextAnswer(true); // Add the remaining 1 as new swimmers?
        press(Qt::Key_Escape);
        endIfOpen(unmatched);
    });
    MessageBox::setNextAnswer(true); // Confirm update to database
    // Enter in the file list is Begin Import, the default button.
    press(Qt::Key_Return);

    EXPECT_EQ(clubFocus, QStringLiteral("bad_clublist"));
    EXPECT_EQ(clubShown, QStringLiteral("QQQ Quarry Swim"));
    EXPECT_EQ(countText, QStringLiteral("2 unmatched"));
    ASSERT_FALSE(candidatesOfFirst.isEmpty());
    EXPECT_TRUE(candidatesOfFirst.front().startsWith(QStringLiteral("DOE, MARY")));
    const auto shown = MessageBox::takeShown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Change Name"));
    EXPECT_EQ(shown[1].text, QStringLiteral("Add the remaining swimmer as a new swimmer?"));
    EXPECT_EQ(shown[2].title, QStringLiteral("Confirm update to database"));
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.committedText(), QStringLiteral("Committed: 4 swims of Summer Open"));
    EXPECT_EQ(count("Events", "SwimmerKey = (SELECT SwimmerKey FROM Swimmers WHERE Lastname = 'DOE')"), 1);
    EXPECT_EQ(count("Events", "ClubKey = (SELECT ClubKey FROM Clubs WHERE ClubCode = 'XYZ')"), 1);
    EXPECT_EQ(count("Swimmers", "Lastname = 'ROE' AND RegStatus = 3"), 1);
    // The answer for QQQ is kept for the next file.
    EXPECT_EQ(people::ClubAliases(db).clubFor("QQQ"), "XYZ");
}

TEST_F(ImportKeyboardTest, ClubDialogByKeys) {
    const struct {
        const char* what;
        std::function<void(ClubAlias&)> keys;
        std::map<std::string, std::string> aliases;
        std::size_t added;
    } cases[] = {
        {"Down makes the second code current; Alt+A adds it; Enter is Begin",
         [](ClubAlias&) {
             press(Qt::Key_Down);
             press(Qt::Key_A, Qt::AltModifier);
             press(Qt::Key_Return);
         },
         {{"P2", "P2"}},
         1},
        {"Alt+I ignores the current code, Alt+T ticks unattached, Escape is Begin",
         [](ClubAlias&) {
             press(Qt::Key_I, Qt::AltModifier);
             press(Qt::Key_T, Qt::AltModifier);
             press(Qt::Key_Escape);
         },
         {{"P1", "none"}, {"P2", "UN"}},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        import::ClubAliasSession session({"P1", "P2"}, {"XYZ", "ABC"});
        people::NewClub p2;
        p2.code = "P2";
        p2.name = "Pike Swim";
        session.setFileClubs({p2});
        ClubAlias alias(session);
        EXPECT_EQ(entries(alias.findChild<QListWidget*>(QStringLiteral("bad_clublist"))),
                  (QStringList{QStringLiteral("P1"), QStringLiteral("P2 Pike Swim")}));
        whenShown<ClubAlias>([&](ClubAlias& a) {
            activate(a);
            c.keys(a);
            endIfOpen(a);
        });
        alias.exec();
        EXPECT_TRUE(session.finished());
        EXPECT_EQ(session.aliases().entries(), c.aliases);
        EXPECT_EQ(session.clubsToAdd().size(), c.added);
    }
}

TEST_F(ImportKeyboardTest, UnmatchedListSortedCountedAndEscapeAsksFirst) {
    import::UnmatchedEntry doe = import::UnmatchedEntry::sdif("DOE, JANE A", "UN");
    doe.fileClub = "SOUD";
    import::MatchingSession session = import::MatchingSession::forSdif(
        db, {import::UnmatchedEntry::sdif("SMITH, ZED", "ABC"), doe, import::UnmatchedEntry::sdif("ADAMS, AL", "ABC")},
        [](const std::vector<import::MatchedPair>&){});
    UnmatchedSwmrs dialog(session, printer, "Summer Open", db::Date{});
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("unmatchedlist"));
    auto* candidates = dialog.findChild<QListWidget*>(QStringLiteral("swmrlist"));
    auto* countLabel = dialog.findChild<QLabel*>(QStringLiteral("unmatchedCount"));
    EXPECT_EQ(entries(list), (QStringList{QStringLiteral("ADAMS, AL - ABC"),
                                          QStringLiteral("DOE, JANE A - UN   (club in the file: SOUD)"),
                                          QStringLiteral("SMITH, ZED - ABC")}));
    EXPECT_EQ(countLabel->text(), QStringLiteral("3 unmatched"));
    EXPECT_TRUE(countLabel->accessibleName().isEmpty());
    EXPECT_EQ(readName(countLabel), QStringLiteral("3 unmatched"));

    bool stillOpenAfterNo = false;
    QStringList doeCandidates;
    QStringList smithCandidates;
    whenShown<UnmatchedSwmrs>([&](UnmatchedSwmrs& u) {
        activate(u);
        press(Qt::Key_Down); // DOE: the candidates follow the current entry
        doeCandidates = entries(candidates);
        press(Qt::Key_Down); // SMITH
        smithCandidates = entries(candidates);
        MessageBox::setNextAnswer(false);
        press(Qt::Key_Escape);
        stillOpenAfterNo = u.isVisible() && !session.closed();
        MessageBox::setNextAnswer(true);
        press(Qt::Key_Escape);
        endIfOpen(u);
    });
    dialog.exec();
    EXPECT_EQ(doeCandidates, QStringList{QStringLiteral("DOE, MARY ABC")}) << doeCandidates.join(u'|').toStdString();
    EXPECT_EQ(smithCandidates, QStringList{QStringLiteral("SMITH, ANN ABC")});
    EXPECT_TRUE(stillOpenAfterNo) << "Escape answered No must leave the list as it was";
    const auto shown = MessageBox::takeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Add the remaining 3 as new swimmers?"));
    EXPECT_TRUE(session.closed());
    EXPECT_EQ(session.added(), 3);
}

TEST_F(ImportKeyboardTest, StatusTextsAreReadByTheirTextAndChangesAnnounced) {
    writeSdif();
    AnnouncementLog log;
    ImportMeet d(db, m_setup, printer);
    d.setsdi();
    auto* folder = d.findChild<QLabel*>(QStringLiteral("folderPath"));
    auto* status = d.findChild<QLabel*>(QStringLiteral("Status"));
    const int before = log.nameChanges(folder);
    d.chooser().setFolder(QString::fromStdString(files().string()));
    EXPECT_EQ(readName(folder), folder->text());
    EXPECT_TRUE(folder->text().endsWith(QStringLiteral("meets")));
    EXPECT_EQ(folder->accessibleDescription(), QStringLiteral("Folder listed"));
    // Qt delivers accessibility events only while an assistive tool listens, which a platform
    // without one (offscreen) never reports.
    const bool listening = QAccessible::isActive();
    if (listening) {
        EXPECT_EQ(log.nameChanges(folder), before + 1);
    } else {
        std::cout << "no accessibility bridge on this platform: announcements not observed\n";
    }
    EXPECT_EQ(status->accessibleDescription(), QStringLiteral("Status"));

    // A cancelled import says so in the status, and a reader hears it.
    ASSERT_TRUE(d.chooser().chooseFile(QStringLiteral("summer.cl2")));
    whenShown<ClubAlias>([&](ClubAlias& a) {
        d.reject(); // Cancel while the import runs
        a.reject();
    });
    d.beginImport();
    MessageBox::takeShown();
    EXPECT_EQ(status->text(), QStringLiteral("Nothing was imported"));
    EXPECT_EQ(readName(status), QStringLiteral("Nothing was imported"));
    if (listening) {
        EXPECT_GE(log.nameChanges(status), 1);
    }
    // Every control of the dialog has a name a reader can say.
    for (QWidget* w : d.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&d) || w->focusPolicy() == Qt::NoFocus)
            continue;
        EXPECT_FALSE(readName(w).trimmed().isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
}

TEST_F(ImportKeyboardTest, RememberedCodesAreListedAndForgottenByKeys) {
    const db::Key xyz = db::asInt(db.scalar("SELECT ClubKey FROM Clubs WHERE ClubCode = 'XYZ'"));
    people::ClubAliases stored(db);
    stored.remember("QQQ", xyz);
    stored.remember("RRR", xyz);
    StoredClubAliases dialog(db);
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("aliasList"));
    EXPECT_EQ(entries(list), (QStringList{QStringLiteral("QQQ is read as XYZ XYZ SWIM CLUB"),
                                          QStringLiteral("RRR is read as XYZ XYZ SWIM CLUB")}));
    whenShown<StoredClubAliases>([&](StoredClubAliases& s) {
        activate(s);
        press(Qt::Key_Down);
        press(Qt::Key_F, Qt::AltModifier); // Forget RRR
        press(Qt::Key_Return);             // Close, the default button
        endIfOpen(s);
    });
    dialog.exec();
    EXPECT_EQ(stored.clubFor("RRR"), "");
    EXPECT_EQ(stored.clubFor("QQQ"), "XYZ");
}

} // namespace
} // namespace wavelog::gui::test

namespace wavelog::gui::test {
namespace {

// A real two-team file into a district that knows neither club: both are offered by name (the
// visitors marked with their district), and the unmatched list counts and sorts hundreds of
// entries. WAVELOG_SCREENSHOTS names a folder to keep pictures of the two dialogs in.
TEST_F(ImportKeyboardTest, RealTwoTeamFileOffersBothClubsByName) {
    const std::filesystem::path real = std::filesystem::path(WAVELOG_SHARED_DATA) / "sdif" / "dual-meet-full.cl2";
    if (!std::filesystem::exists(real))
        GTEST_SKIP() << real << " is not here";
    const QString shots = qEnvironmentVariable("WAVELOG_SCREENSHOTS");
    m_setup.setLSC("MA");
    ImportMeet d(db, m_setup, printer);
    d.setsdi();
    d.chooser().setFolder(QString::fromStdString(real.parent_path().string()));
    ASSERT_TRUE(d.chooser().chooseFile(QStringLiteral("dual-meet-full.cl2")));
    QStringList offered;
    whenShown<ClubAlias>([&](ClubAlias& a) {
        offered = entries(a.findChild<QListWidget*>(QStringLiteral("bad_clublist")));
        if (!shots.isEmpty())
            a.grab().save(shots + QStringLiteral("/club-dialog.png"));
        a.findChild<QCheckBox*>(QStringLiteral("TreatUnatt"))->setChecked(true);
        a.begin();
    });
    QString counted;
    int listed = 0;
    QStringList firstRows;
    whenShown<UnmatchedSwmrs>([&](UnmatchedSwmrs& u) {
        auto* list = u.findChild<QListWidget*>(QStringLiteral("unmatchedlist"));
        counted = u.findChild<QLabel*>(QStringLiteral("unmatchedCount"))->text();
        listed = list->count();
        for (int row = 0; row < std::min(3, listed); ++row)
            firstRows << list->item(row)->text();
        if (!shots.isEmpty())
            u.grab().save(shots + QStringLiteral("/unmatched-dialog.png"));
        u.closeList();
        if (u.isVisible())
            u.done(QDialog::Rejected);
    });
    MessageBox::setNextAnswer(true);  // add the remaining swimmers
    MessageBox::setNextAnswer(false); // roll back at the end
    d.beginImport();
    const auto shown = MessageBox::takeShown();
    ASSERT_FALSE(shown.empty());
    std::cout << "offered: " << offered.join(QStringLiteral(" | ")).toStdString() << "\n"
              << counted.toStdString() << "; first: " << firstRows.join(QStringLiteral(" | ")).toStdString() << "\n"
              << shown.back().details.toStdString() << "\n";
    ASSERT_EQ(offered.size(), 2);
    for (const auto& line : offered)
        EXPECT_GT(line.split(QLatin1Char(' ')).size(), 1) << "no club name: " << line.toStdString();
    EXPECT_EQ(counted, QStringLiteral("%1 unmatched").arg(listed));
    EXPECT_GT(listed, 50);
    for (int row = 1; row < firstRows.size(); ++row)
        EXPECT_LE(firstRows[row - 1].section(QLatin1Char(','), 0, 0), firstRows[row].section(QLatin1Char(','), 0, 0));
}

} // namespace
} // namespace wavelog::gui::test
