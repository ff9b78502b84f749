// Nothing typed on the command line can destroy the district's file or an old output: numbers are
// read whole or refused, an output that is the database (or its journal, backup, settings file, an
// input of the same run) is refused by identity, a job that fails leaves every old output as it was,
// links are followed, and page values are escaped for where they stand.
#include "cli/OneSwimDistrict.h"
#include "db/Schema.h"
#include "db/dBase.h"
#include "support/TestSupport.h"

#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <unistd.h>

namespace wavelog::cli::test {
namespace {

namespace fs = std::filesystem;
using wavelog::test::CliResult;
using wavelog::test::readFile;
using wavelog::test::runCli;
using wavelog::test::writeFile;

// Each test starts from the one-swim district in d.mdb with zone.mt4, plus keys.txt naming swimmer
// 1 and a meet.cl2 holding only an A0 line. Runs that must be refused are checked by comparing the
// database's raw bytes before and after, together with any input files they name. The writers are
// run under a zero file size limit or into a read-only folder, and each output is checked to still
// hold its old text with no .tmp file left. parsePage reads the generated pages back the way a
// browser tokenizes them, to show that typed values stay text and add no tags or attributes.
class OutputSafetyTest : public ::testing::Test {
protected:
    OutputSafetyTest() {
        makeOneSwimDistrict(m_dir.path(), "d");
        // Swimmer key 1 is the district's only swimmer, and the same line is what zone writes out
        // later in this file.
        writeFile(m_dir / "keys.txt", " 1 \r\n");
        // The A0 line only gives import-sdif a file to name when its --meet-type value is tested.
        writeFile(m_dir / "meet.cl2", "A0\r\n");
    }

    CliResult run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--db", "d.mdb"});
        return runCli(args, m_dir.path());
    }

    // The whole file is read as bytes so that any write at all shows up in the comparison.
    std::string database() { return readFile(m_dir / "d.mdb"); }

    wavelog::test::TempDir m_dir;
};

TEST_F(OutputSafetyTest, NumericOptionsTakeOnlyWholeNumbersInRange) {
    struct Option {
        std::vector<std::string> before; // the command line up to the value
        std::vector<std::string> after;
        std::string name;  // as the message names it
        bool zeroAccepted; // 0 is a valid value of the option
    };
    // Each entry places the value where the option takes it. --wait is a global option before the
    // command, and it is the only one that accepts 0.
    const std::vector<Option> options = {
        {{"delete-meet"}, {"--yes"}, "KEY", false},
        {{"merge-swimmers"}, {"1", "--yes"}, "KEEP", false},
        {{"merge-swimmers", "1"}, {"--yes"}, "OTHER", false},
        {{"unmerge"}, {"--yes"}, "ID", false},
        {{"zone", "zone.mt4", "--top"}, {}, "--top", false},
        {{"import-sdif", "meet.cl2", "--meet-type"}, {}, "--meet-type", false},
        {{"--wait"}, {"meets"}, "--wait", true},
    };
    const std::string before = database();
    // The values are zero, a negative, 2^31 (one past the int maximum), 2^32+1, a number above the
    // int64 maximum, and an empty string.
    for (const auto& option : options)
        for (const std::string value : {"0", "-1", "2147483648", "4294967297", "12345678901234567890", ""}) {
            if (value == "0" && option.zeroAccepted)
                continue;
            // The value is placed between the entry's leading and trailing arguments.
            std::vector<std::string> args = option.before;
            args.push_back(value);
            args.insert(args.end(), option.after.begin(), option.after.end());
            const CliResult r = run(args);
            EXPECT_EQ(r.status, 1) << option.name << " " << value;
            // The message must start by naming the option and quoting the value exactly as typed.
            EXPECT_EQ(r.err.rfind("error: " + option.name + " \"" + value + "\": give a whole number", 0), 0u) << r.err;
            EXPECT_EQ(database(), before) << option.name << " " << value;
        }
    // 2^32 + 1 once wrapped around to meet 1; a key that names nothing deletes nothing.
    EXPECT_EQ(run({"delete-meet", "2", "--yes"}).status, 1);
    EXPECT_EQ(database(), before);
    // A --wait of 0 is accepted.
    EXPECT_EQ(run({"--wait", "0", "meets"}).status, 0);
}

TEST_F(OutputSafetyTest, TheDatabaseItsCompanionsAndTheInputsAreRefusedAsOutputs) {
    // link.txt points at d.mdb, so naming it as an output must be caught through the link.
    fs::create_symlink("d.mdb", m_dir / "link.txt");
    const std::string before = database();
    const std::string meet = readFile(m_dir / "zone.mt4");
    // The outputs name the database, a link to it, its journal, its backup d.mdo, and the input
    // zone.mt4 (also as ./zone.mt4), and the club-pages index is the database itself.
    const std::vector<std::vector<std::string>> runs = {
        {"print-events", "zone.mt4", "--out", "d.mdb"},    {"print-events", "zone.mt4", "--pdf", "d.mdb"},
        {"print-events", "zone.mt4", "--pdf", "zone.mt4"}, {"print-events", "zone.mt4", "--out", "./zone.mt4"},
        {"zone", "zone.mt4", "--file", "d.mdb"},           {"zone", "zone.mt4", "--report", "d.mdb"},
        {"zone", "zone.mt4", "--report-pdf", "link.txt"},  {"zone", "zone.mt4", "--file", "link.txt"},
        {"zone", "zone.mt4", "--file", "d.mdb-journal"},   {"zone", "zone.mt4", "--file", "d.mdo"},
        {"zone", "zone.mt4", "--file", "zone.mt4"},        {"club-pages", "d.mdb"},
    };
    for (const auto& args : runs) {
        const CliResult r = run(args);
        EXPECT_EQ(r.status, 1) << args[0] << " " << args.back();
        EXPECT_NE(r.err.find(": refused as an output: it is "), std::string::npos) << r.err;
        EXPECT_EQ(database(), before) << args[0] << " " << args.back();
        EXPECT_EQ(readFile(m_dir / "zone.mt4"), meet);
        // A refusal must not create the journal or the backup either.
        EXPECT_FALSE(fs::exists(m_dir / "d.mdb-journal"));
        EXPECT_FALSE(fs::exists(m_dir / "d.mdo"));
    }
    // A key file whose team file would be itself.
    fs::copy_file(m_dir / "keys.txt", m_dir / "keys.tea");
    EXPECT_EQ(run({"team-file", "keys.tea", "--course", "YDS"}).status, 1);
    // The refused team-file run leaves the key file byte for byte as it was.
    EXPECT_EQ(readFile(m_dir / "keys.tea"), " 1 \r\n");
}

TEST_F(OutputSafetyTest, AZoneRunThatFailsLeavesLastWeeksReport) {
    writeFile(m_dir / "rep.txt", "last week's report");
    // The --file path lies in a folder that does not exist, so the run fails after being asked to
    // write rep.txt too.
    const CliResult r = run({"zone", "zone.mt4", "--report", "rep.txt", "--file", "/nonexistent/z.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("/nonexistent/z.txt"), std::string::npos) << r.err;
    EXPECT_EQ(readFile(m_dir / "rep.txt"), "last week's report");
    // The five entries are d.mdb, zone.mt4, keys.txt, meet.cl2 and rep.txt, so any leftover
    // temporary file would make six.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.path()), {}), 5) << "no temporary file left";
}

TEST_F(OutputSafetyTest, AnOutputThatIsALinkReplacesTheFileItNames) {
    fs::create_directories(m_dir / "shared");
    writeFile(m_dir / "shared" / "zone.txt", "old");
    fs::create_symlink(fs::path("shared") / "zone.txt", m_dir / "zoneswim.txt");
    // Without --file, zone writes zoneswim.txt, which is the link here.
    ASSERT_EQ(run({"zone", "zone.mt4"}).status, 0);
    EXPECT_TRUE(fs::is_symlink(m_dir / "zoneswim.txt"));
    // The link is left in place and its target gets the new content.
    EXPECT_EQ(readFile(m_dir / "shared" / "zone.txt"), " 1 \r\n");
}

// Runs the command line under a file size limit of 0 blocks (every write to a file fails); the
// output goes through a pipe, which the limit does not bind. Returns the exit status and output.
CliResult runWithoutFileSpace(const fs::path& dir, const std::vector<std::string>& args) {
    // The CLI runs in a subshell that changes to the folder and sets a zero file size limit, with
    // each argument single-quoted.
    std::string command = "{ cd '" + dir.string() + "' && ulimit -f 0 && '" WAVELOG_CLI_PATH "' --db d.mdb";
    for (const auto& arg : args)
        command += " '" + arg + "'";
    // With stdin on /dev/null there is no terminal, and stderr is merged into stdout. The exit
    // status is echoed after the output. cat runs outside the limited braces, so it can still
    // write the capture file, which sits beside the test folder rather than inside it.
    command += " </dev/null 2>&1; echo \"status=$?\"; } | cat > '" + (dir / "..").string() + "/" +
               dir.filename().string() + ".out'";
    std::system(command.c_str());
    const fs::path captured = dir.parent_path() / (dir.filename().string() + ".out");
    std::string out = readFile(captured);
    fs::remove(captured);
    CliResult result;
    // The status is the number after the last "status=" and the output is everything before it. If
    // the marker is missing, the status keeps its default and all the text becomes the output.
    const auto at = out.rfind("status=");
    if (at != std::string::npos)
        result.status = std::stoi(out.substr(at + 7));
    result.out = out.substr(0, at);
    return result;
}

TEST_F(OutputSafetyTest, EveryWriterUnderAFileSizeLimitLeavesTheOldFilesAndNamesOne) {
    struct Writer {
        std::vector<std::string> args;
        std::vector<std::string> outputs; // relative to the test folder, made "old" first
    };
    fs::create_directories(m_dir / "pages");
    const std::vector<Writer> writers = {
        {{"zone", "zone.mt4"}, {"zoneswim.txt"}},
        {{"zone", "zone.mt4", "--report", "rep.txt"}, {"zoneswim.txt", "rep.txt"}},
        {{"print-events", "zone.mt4", "--out", "lists.txt"}, {"lists.txt", "topkeys.txt"}},
        {{"web-pages", "zone.mt4", "--out", "pages"}, {"pages/frindex.htm", "pages/reslt1.htm", "swtext.txt"}},
        {{"team-file", "keys.txt", "--course", "YDS"}, {"keys.tea"}},
        {{"club-pages", "pages/clubs.htm"}, {"pages/clubs.htm", "pages/AAA.htm"}},
    };
    for (const auto& w : writers) {
        // Each output first holds "old " plus its own path, so any change or truncation shows up.
        for (const auto& out : w.outputs)
            writeFile(m_dir / out, "old " + out);
        const CliResult r = runWithoutFileSpace(m_dir.path(), w.args);
        EXPECT_EQ(r.status, 1) << w.args[0] << ": " << r.out;
        EXPECT_NE(r.out.find("error: "), std::string::npos) << r.out;
        // The error must say that the write did not complete.
        EXPECT_NE(r.out.find("the file could not be written completely"), std::string::npos) << r.out;
        for (const auto& out : w.outputs)
            EXPECT_EQ(readFile(m_dir / out), "old " + out) << w.args[0] << " changed " << out;
        // No .tmp file may remain anywhere under the folder, subfolders included.
        for (const auto& entry : fs::recursive_directory_iterator(m_dir.path()))
            EXPECT_NE(entry.path().extension(), ".tmp") << "temporary file left: " << entry.path();
    }
}

TEST_F(OutputSafetyTest, AReadOnlyFolderLeavesTheOldFile) {
    fs::create_directories(m_dir / "ro");
    writeFile(m_dir / "ro" / "z.txt", "old");
    fs::permissions(m_dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    // If the folder is still writable, as it is for root, permissions are restored and the test is
    // skipped.
    if (::access((m_dir / "ro").c_str(), W_OK) == 0) {
        fs::permissions(m_dir / "ro", fs::perms::owner_all);
        GTEST_SKIP() << "running as root: a read-only folder is still writable (the file size limit test covers "
                        "a failing write)";
    }
    const CliResult r = run({"zone", "zone.mt4", "--file", "ro/z.txt"});
    // Permissions are restored before the checks, so the folder can still be removed if an
    // expectation fails.
    fs::permissions(m_dir / "ro", fs::perms::owner_all);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("ro/z.txt"), std::string::npos) << r.err;
    EXPECT_EQ(readFile(m_dir / "ro" / "z.txt"), "old");
}

// A page read back as a browser tokenizes it: the tags with their attribute names, and the text
// between them with the character references decoded.
struct ParsedPage {
    // The tag names are lowercased, with any leading slash dropped.
    std::set<std::string> tags;
    std::set<std::string> attributes;
    // The text outside tags, with references decoded and each tag replaced by one space.
    std::string text;
};

std::string lower(std::string s) {
    for (auto& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The page is walked once, character by character. Outside tags, the five known references are
// decoded into text and every other character is copied. A tag contributes its lowercased name and
// attribute names, while quoted or bare attribute values are skipped. For example, <td
// class="x">a&amp;b</td> gives tags {td}, attributes {class} and text " a&b ".
ParsedPage parsePage(const std::string& page) {
    ParsedPage parsed;
    std::size_t i = 0;
    const auto space = [&] { return i < page.size() && std::isspace(static_cast<unsigned char>(page[i])); };
    while (i < page.size()) {
        if (page[i] == '&') {
            static const std::vector<std::pair<std::string, char>> entities = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
            bool known = false;
            for (const auto& [entity, c] : entities)
                if (page.compare(i, entity.size(), entity) == 0) {
                    parsed.text += c;
                    i += entity.size();
                    known = true;
                    break;
                }
            // A bare & fails the test but is copied as text so the parse can go on.
            EXPECT_TRUE(known) << "a bare & in the page at " << page.substr(i, 20);
            if (!known)
                parsed.text += page[i++];
            continue;
        }
        if (page[i] != '<') {
            parsed.text += page[i++];
            continue;
        }
        ++i;
        if (i < page.size() && page[i] == '/')
            ++i;
        std::string name;
        while (i < page.size() && !space() && page[i] != '>')
            name += page[i++];
        parsed.tags.insert(lower(name));
        while (i < page.size() && page[i] != '>') {
            while (space())
                ++i;
            std::string attribute;
            while (i < page.size() && !space() && page[i] != '>' && page[i] != '=')
                attribute += page[i++];
            if (!attribute.empty())
                parsed.attributes.insert(lower(attribute));
            while (space())
                ++i;
            if (i < page.size() && page[i] == '=') {
                ++i;
                while (space())
                    ++i;
                if (i < page.size() && (page[i] == '"' || page[i] == '\'')) {
                    const char quote = page[i++];
                    while (i < page.size() && page[i] != quote)
                        ++i;
                    // This steps past the closing quote.
                    ++i;
                } else {
                    while (i < page.size() && !space() && page[i] != '>')
                        ++i;
                }
            }
        }
        // This steps past the closing >, and the space keeps the text of neighbouring cells apart.
        ++i;
        parsed.text += ' ';
    }
    return parsed;
}

TEST_F(OutputSafetyTest, PageValuesAreEscapedForWhereTheyStandAndReadBackAsTyped) {
    // Each value carries markup characters and quotes, so it reads back unchanged only if the page
    // escaped it for where it stands.
    const std::string clubName = "<b>Evil</b> & \"Co\" 'x'";
    const std::string first = "<b>Ann</b>";
    const std::string last = "O'Brien & \"Sons\"";
    const std::string meetName = "Summer <i>\"Splash\"</i> & 'Fun'";
    const std::string address = "a onmouseover=alert(document.cookie) b";
    {
        db::dBase db;
        ASSERT_TRUE(db.openDB((m_dir / "d.mdb").string()));
        // The address inside angle brackets would read as an a tag with an onmouseover attribute
        // if it were not escaped.
        db.execute("UPDATE Clubs SET ClubCode = 'A<&>', ClubName = ?1, ClubEmail = ?2", clubName,
                   "Coach <" + address + ">");
        db.execute("UPDATE Swimmers SET Firstname = ?1, Lastname = ?2", first, last);
        db.execute("UPDATE Meets SET MeetName = ?1", meetName);
    }
    ASSERT_EQ(run({"club-pages", "club/clubs.htm"}).status, 0);
    ASSERT_EQ(run({"web-pages", "zone.mt4", "--out", "web"}).status, 0);
    const std::set<std::string> tags = {"html",   "header", "head", "title", "body",     "h2",   "table",
                                        "tr",     "td",     "a",    "b",     "i",        "hr",   "font",
                                        "center", "pre",    "br",   "p",     "frameset", "frame"};
    // onmouseover is not allowed, so an unescaped address would fail the attribute check.
    const std::set<std::string> attributes = {"href", "border", "color",        "size",  "cols",
                                              "src",  "name",   "marginheight", "target"};
    struct Page {
        fs::path file;
        std::vector<std::string> values;
    };
    std::vector<Page> pages = {{"club/clubs.htm", {"A<&>", clubName, address}},
                               {"web/reslt1.htm", {meetName, first + " " + last}}};
    // Besides the index, the club folder holds the club's own page, named from its code.
    for (const auto& entry : fs::directory_iterator(m_dir / "club"))
        if (entry.path().filename() != "clubs.htm")
            pages.push_back({fs::relative(entry.path(), m_dir.path()), {"A<&>", first + " " + last}});
    // The three pages are the index, the results page and the single club page.
    ASSERT_EQ(pages.size(), 3u);
    for (const auto& page : pages) {
        const ParsedPage parsed = parsePage(readFile(m_dir / page.file));
        for (const auto& tag : parsed.tags)
            EXPECT_TRUE(tags.count(tag)) << page.file << ": tag " << tag;
        for (const auto& attribute : parsed.attributes)
            EXPECT_TRUE(attributes.count(attribute)) << page.file << ": attribute " << attribute;
        // Each value must appear in the decoded text exactly as it was stored.
        for (const auto& value : page.values)
            EXPECT_NE(parsed.text.find(value), std::string::npos) << page.file << " lacks " << value;
    }
}

} // namespace
} // namespace wavelog::cli::test
