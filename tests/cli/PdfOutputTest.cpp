// PDF output of the command line: wavelog-cli loads no Qt library and hands a command that asks for
// a PDF to its helper, which replaces the PDF only when it is whole.
#include "cli/OneSwimDistrict.h"
#include "db/Schema.h"
#include "db/dBase.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace wavelog::cli::test {
namespace {

using wavelog::test::readFile;

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Every library the tool loads at start, as the dynamic linker resolves them.
TEST(CommandLineToolLibraries, NoQtLibraryIsLoaded) {
    wavelog::test::TempDir dir;
    const std::string command = "ldd '" WAVELOG_CLI_PATH "' > '" + (dir / "ldd.txt").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string libraries = lowerCase(readFile(dir / "ldd.txt"));
    ASSERT_NE(libraries.find("libsqlite3"), std::string::npos) << libraries; // the list is the real one
    EXPECT_EQ(libraries.find("qt"), std::string::npos) << libraries;
}

class PdfOutputTest : public ::testing::Test {
protected:
    PdfOutputTest() { makeOneSwimDistrict(m_dir.path(), "results"); }

    // Runs the command line in the test's folder under a file size limit of `limitKiB` (none when 0),
    // with SIGXFSZ ignored as a shell script may have it; returns its exit status.
    int run(const std::string& arguments, int limitKiB = 0) {
        const std::string limit = limitKiB > 0 ? "trap '' XFSZ; ulimit -f " + std::to_string(limitKiB) + "; " : "";
        const std::string script = "cd '" + m_dir.path().string() + "' && " + limit +
                                   "exec '" WAVELOG_CLI_PATH "' --db results.mdb " + arguments +
                                   " > out.txt 2> err.txt";
        const std::string command = "bash -c \"" + script + "\"";
        return WEXITSTATUS(std::system(command.c_str()));
    }
    std::string errors() { return readFile(m_dir / "err.txt"); }

    wavelog::test::TempDir m_dir;
};

// A full disk or a file size limit cuts the PDF short: the command fails naming the file, the old
// file keeps its bytes, and no temporary file is left beside it.
TEST_F(PdfOutputTest, APdfCutShortLeavesTheOldFileAndFails) {
    struct Case {
        const char* command;
        const char* file;
    };
    const Case cases[] = {
        {"print-events zone.mt4 --pdf lists.pdf", "lists.pdf"},
        {"zone zone.mt4 --report-pdf report.pdf", "report.pdf"},
    };
    constexpr int limitKiB = 2;
    for (const auto& c : cases) {
        std::string whole = c.command;
        whole.replace(whole.find(c.file), std::string(c.file).size(), "whole.pdf");
        ASSERT_EQ(run(whole), 0) << errors();
        // The limit must cut the document, or the case proves nothing.
        ASSERT_GT(std::filesystem::file_size(m_dir / "whole.pdf"), limitKiB * 1024u);

        const std::string old = "last week's list\n";
        wavelog::test::writeFile(m_dir / c.file, old);
        EXPECT_EQ(run(c.command, limitKiB), 1) << c.command;
        EXPECT_NE(errors().find(std::string("error: ") + c.file + ": "), std::string::npos) << errors();
        EXPECT_EQ(readFile(m_dir / c.file), old) << c.command;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.path())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == c.file || name.rfind(c.file, 0) != 0) << "left behind: " << name;
        }
    }
}

// The helper gets the command line as it was typed, arguments with blanks and quotes included.
TEST_F(PdfOutputTest, TheHelperGetsTheArgumentsAsTyped) {
    ASSERT_EQ(run("print-events zone.mt4 --pdf \\\"a list's copy.pdf\\\""), 0) << errors();
    EXPECT_EQ(readFile(m_dir / "a list's copy.pdf").substr(0, 5), "%PDF-");
}

// A wavelog-cli without its helper says what is missing and writes nothing; its other commands work.
TEST_F(PdfOutputTest, WithoutTheHelperAPdfIsRefusedNamingIt) {
    const auto alone = m_dir / "alone";
    std::filesystem::create_directory(alone);
    std::filesystem::copy_file(WAVELOG_CLI_PATH, alone / "wavelog-cli");
    const std::string cli = (alone / "wavelog-cli").string();
    const std::string script = "cd '" + m_dir.path().string() + "' && '" + cli +
                               "' --db results.mdb print-events zone.mt4 --pdf lists.pdf > out.txt 2> err.txt";
    EXPECT_EQ(WEXITSTATUS(std::system(script.c_str())), 1);
    EXPECT_NE(errors().find("error: PDF output needs wavelog-pdf"), std::string::npos) << errors();
    EXPECT_FALSE(std::filesystem::exists(m_dir / "lists.pdf"));
    const std::string text = "cd '" + m_dir.path().string() + "' && '" + cli +
                             "' --db results.mdb print-events zone.mt4 --out lists.txt > out.txt 2> err.txt";
    EXPECT_EQ(WEXITSTATUS(std::system(text.c_str())), 0) << errors();
}

} // namespace
} // namespace wavelog::cli::test
