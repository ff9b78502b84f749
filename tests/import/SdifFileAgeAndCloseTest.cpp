// The age a file gives is kept for swimmers without a birthday, and the unmatched dialog's Close
// leaves the district as "add unmatched" does: one swimmer for a person the file names under two
// club codes, with all their swims and legs.
#include "import/SdifImportFixture.h"

#include <algorithm>

namespace wavelog::import::test {
namespace {

const std::string kB1 = b1("Spring Meet", "Lexington", "KY", "03152025", 'Y');

// A D0 with the age column (64-65) filled: an age, or a school class as high-school files write.
std::string d0WithAge(const Swim& swim, const std::string& ageOrClass) {
    std::string line = d0(swim);
    line.replace(sdif::D0::ageOrClass.column - 1, 2, (ageOrClass + "  ").substr(0, 2));
    return line;
}

class SdifFileAgeAndCloseTest : public SdifImportTest {
protected:
    std::int64_t ageOf(const std::string& last) {
        return db::asInt(db.scalar("SELECT e.Age FROM Events e JOIN Swimmers s ON s.SwimmerKey = e.SwimmerKey "
                                   "WHERE s.Lastname = ?1 AND e.SplitEventKey = 0",
                                   last));
    }

    // Every row of the tables an import writes, with the keys replaced by what they stand for, so
    // that two imports that stored the same things in another order compare equal. RegStatus is
    // left out: "add unmatched" adds swimmers as Registered, Close as Unmatched.
    std::vector<std::string> content() {
        std::vector<std::string> rows;
        const auto add = [&](const std::string& prefix, const std::string& sql) {
            const db::RecordSet set = db.openRecord(sql);
            for (std::size_t r = 0; r < set.count(); ++r) {
                std::string line = prefix;
                for (const auto& v : set.row(r))
                    line += db::asText(v) + "|";
                rows.push_back(line);
            }
        };
        const std::string who = "(SELECT coalesce(Name, '') || '/' || coalesce(Lastname, '') || '/' || "
                                "coalesce(Firstname, '') FROM Swimmers WHERE SwimmerKey = ";
        const std::string swim = "(SELECT StrokeKey || '/' || Distance || '/' || SwimTime || '/' || " + who +
                                 "x.SwimmerKey) FROM Events x WHERE x.EventKey = ";
        add("Swimmer ", "SELECT Name, Lastname, Firstname, Nickname, Middle, Initials, Sex, Cbirth, USSID, Birthday, "
                        "ClubKey, Active FROM Swimmers");
        add("Event ", "SELECT StrokeKey, Distance, CourseKey, " + who +
                          "e.SwimmerKey), (SELECT MeetName FROM Meets m WHERE m.MeetKey = e.MeetKey), ClubKey, "
                          "SwimTime, Attached, Age, SwimType, " +
                          swim + "e.SplitEventKey) FROM Events e");
        add("Leg ", "SELECT " + swim + "r.EventKey), " + who + "r.KidKey), LegNumber FROM Relay r");
        add("Club ", "SELECT * FROM Clubs");
        add("Meet ", "SELECT MeetName, MeetDate, EndDate, Location, MeetTypeKey, CourseKey FROM Meets");
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // Takes the last import back: the stored swimmers (those before the first import) stay.
    void clearImport() {
        for (const char* table : {"Relay", "Events", "Meets"})
            db.execute(std::string("DELETE FROM ") + table);
        db.execute("DELETE FROM Swimmers WHERE SwimmerKey > ?1", storedSwimmers);
    }
    void keepStoredSwimmers() {
        storedSwimmers = db::asInt(db.scalar("SELECT coalesce(max(SwimmerKey), 0) FROM Swimmers"));
    }

    std::int64_t storedSwimmers = 0;
};

TEST_F(SdifFileAgeAndCloseTest, SwimsOfSwimmersWithoutABirthdayKeepTheFilesAge) {
    const db::Key abc = club("ABC", "Abc Aquatics");
    swimmer("OLD", "OTTO", abc);                // stored without a birthday
    swimmer("KNOWN", "KIM", abc, "2010-01-01"); // stored with one
    const auto file = write({a0(), kB1, c1("KVABC"), d0WithAge({.name = "OLD, OTTO", .finals = "55.00"}, "17"),
                             d0WithAge({.name = "KNOWN, KIM", .finals = "56.00"}, "99"),
                             d0WithAge({.name = "NEW, NED", .finals = "57.00", .birth = "03162011"}, "14"),
                             d0WithAge({.name = "CLASS, CARL", .finals = "58.00"}, "SR"),
                             d0WithAge({.name = "YOUNG, YAN", .finals = "59.00"}, " 9")});
    keepStoredSwimmers();
    for (const bool addUnmatched : {true, false}) {
        SCOPED_TRACE(addUnmatched ? "add unmatched" : "added at Close");
        clearImport();
        options.addUnmatched = addUnmatched;
        const ImportSummary summary = import(file);
        EXPECT_EQ(ageOf("OLD"), 17);   // the file's age column
        EXPECT_EQ(ageOf("KNOWN"), 15); // the stored birthday wins over the column
        EXPECT_EQ(ageOf("NEW"), 13);   // the file's birth date, a day before the birthday
        EXPECT_EQ(ageOf("CLASS"), 0);  // a school class is no age
        EXPECT_EQ(ageOf("YOUNG"), 9);
        EXPECT_EQ(summary.swimmersAddedWithoutBirthday, 2);
        const auto lines = storedLines(summary);
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [](const SummaryLine& l) { return l.label == "Without a birthday"; });
        ASSERT_NE(line, lines.end());
        EXPECT_EQ(line->value.substr(0, 2), "2 ");
    }
}

// OLD, stored without a birthday, leads off a relay before his own swim gives his age: in the same
// file, or in a second file of the same meet imported after the relays' file.
TEST_F(SdifFileAgeAndCloseTest, LeadOffsTakeTheFilesAgeWhereverTheSwimComes) {
    const db::Key abc = club("ABC", "Abc Aquatics");
    const db::Key old = swimmer("OLD", "OTTO", abc);
    swimmer("KNOWN", "KIM", abc, "2010-01-01");
    const std::vector<std::string> relay = {c1("KVABC"), e0(200, '6', "1:45.00"), g0("OLD, OTTO", 1, {"25.10"}),
                                            g0("KNOWN, KIM", 1, {})};
    const std::vector<std::string> swim = {c1("KVABC"), d0WithAge({.name = "OLD, OTTO", .finals = "55.00"}, "17")};
    const auto join = [](std::vector<std::string> first, const std::vector<std::string>& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    };
    const struct {
        const char* name;
        std::vector<std::vector<std::string>> files;
    } cases[] = {
        {"relay first, one file", {join(join({a0(), kB1}, relay), swim)}},
        {"relays' file, then the swims' file", {join({a0(), kB1}, relay), join({a0(), kB1}, swim)}},
    };
    interaction.duplicateAnswer = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"Relay", "Events", "Meets"})
            db.execute(std::string("DELETE FROM ") + table);
        for (std::size_t f = 0; f < c.files.size(); ++f)
            import(write(c.files[f], "part" + std::to_string(f) + ".cl2"));
        EXPECT_EQ(count("Meets"), 1);
        EXPECT_EQ(db::asInt(db.scalar("SELECT Age FROM Events WHERE SwimmerKey = ?1 AND SplitEventKey > 0", old)), 17);
        EXPECT_EQ(count("Events", "SplitEventKey > 0 AND Age IS NULL"), 0);
        EXPECT_EQ(count("Events", "SplitEventKey > 0"), 1);
    }
}

TEST_F(SdifFileAgeAndCloseTest, CloseLeavesTheDatabaseAsAddUnmatchedDoes) {
    club("ABC", "Abc Aquatics");
    club("XYZ", "Xyz High School");
    // TWIN swims for ABC and, under the school's code, leads off its relay: the file names the same
    // USS ID both times. LONE is a namesake in another club without an ID: a different swimmer.
    const std::vector<std::string> lines = {
        a0(),
        kB1,
        c1("KVABC"),
        d0WithAge({.name = "TWIN, TOM", .distance = 100, .finals = "58.00", .uss = "KV TWT031508"}, "17"),
        d3("TOMID000000001"),
        g0("TWIN, TOM", 2, {"28.00", "58.00"}),
        d0WithAge({.name = "LONE, LOU", .finals = "1:05.00"}, "12"),
        c1("KVXYZ"),
        e0(200, '6', "1:45.00"),
        f0("TWIN, TOM", {}, 'M', "TOMID000000001"),
        g0("TWIN, TOM", 1, {"25.10"}),
        g0("LEG, LUKE", 1, {}),
        g0("LONE, LOU", 1, {}),
        g0("LEG, LEO", 1, {}),
        d0WithAge({.name = "LEG, LUKE", .finals = "1:01.00"}, "16"),
    };
    const std::string file = write(lines);
    keepStoredSwimmers();
    options.addUnmatched = true;
    const ImportSummary added = import(file);
    const std::vector<std::string> expected = content();
    EXPECT_EQ(count("Swimmers", "Lastname = 'TWIN'"), 1);

    clearImport();
    options.addUnmatched = false;
    const ImportSummary closed = import(file);
    EXPECT_EQ(interaction.unmatchedEntries.size(), 6u); // TWIN and LONE twice, LUKE and LEO
    EXPECT_EQ(content(), expected);
    EXPECT_EQ(count("Swimmers", "Lastname = 'TWIN'"), 1);
    EXPECT_EQ(count("Swimmers", "Lastname = 'LONE'"), 2);
    // TWIN has no birthday: his swim, its split and his lead-off all carry the file's age.
    EXPECT_EQ(count("Events", "Age = 17 AND SwimmerKey = (SELECT SwimmerKey FROM Swimmers WHERE Lastname = 'TWIN')"),
              3);
    EXPECT_EQ(closed.swimmersAddedUnmatched, added.swimmersAddedRegistered);
    EXPECT_EQ(closed.swimmersAddedWithoutBirthday, added.swimmersAddedWithoutBirthday);
    for (const auto& [label, value] :
         std::vector<std::pair<long, long>>{{closed.individualSwims, added.individualSwims},
                                            {closed.relayLegs, added.relayLegs},
                                            {closed.leadOffs, added.leadOffs},
                                            {closed.splits, added.splits}})
        EXPECT_EQ(label, value);
}

} // namespace
} // namespace wavelog::import::test
