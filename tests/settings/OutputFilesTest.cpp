// Output files never replace what they must not: the files the program protects (by identity, through
// links and other spellings), the file a link names rather than the link, every old output of a job
// that fails, and no file planted under a temporary name.
#include "settings/FileIdentity.h"
#include "settings/OutputBatch.h"
#include "settings/ProtectedFiles.h"
#include "settings/ReplacedFile.h"
#include "support/TestSupport.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wavelog::settings::test {
namespace {

namespace fs = std::filesystem;
using wavelog::test::readFile;
using wavelog::test::TempDir;
using wavelog::test::writeFile;

// Writes the bytes through a ReplacedFile and commits them; an exception from opening or
// committing goes to the caller, and inside an OutputBatch the committed file waits for the batch.
void write(const fs::path& file, const std::string& bytes) {
    ReplacedFile out(file);
    out.stream() << bytes;
    out.commit();
}

// Gives the message of the runtime_error raised by writing "new" to the file, or an empty string
// when the write succeeds and so changes the file.
std::string refusal(const fs::path& file) {
    try {
        write(file, "new");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

// Counts the folder's entries; a default-constructed directory_iterator is the end.
long filesIn(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), {});
}

TEST(ProtectedFiles, RefusedByIdentityWhateverTheName) {
    TempDir dir;
    fs::create_directories(dir / "sub");
    writeFile(dir / "d.mdb", "database");
    writeFile(dir / "wavelog.ini", "settings");
    fs::create_symlink(dir / "d.mdb", dir / "link.txt");
    fs::create_hard_link(dir / "d.mdb", dir / "hard.txt");
    // databaseFiles gives the protected files for the database path, which the cases show cover
    // d.mdb, its -journal and -wal files, and d.mdo; the settings file is added with its own
    // description.
    std::vector<ProtectedFile> files = ProtectedFiles::databaseFiles(dir / "d.mdb");
    files.push_back({dir / "wavelog.ini", "the settings file"});
    {
        // The protection holds only while the guard exists; after the block the settings file can
        // be written again.
        const ProtectedFiles::Guard guard(files);
        struct Case {
            fs::path output;
            const char* what;
        };
        // The database is reached by its name, through a symlink, through a hard link and by a
        // path through sub/..; the journal is refused even though it does not exist.
        for (const auto& c :
             {Case{dir / "d.mdb", "the open database"}, Case{dir / "link.txt", "the open database"},
              Case{dir / "hard.txt", "the open database"}, Case{dir / "sub" / ".." / "d.mdb", "the open database"},
              Case{dir / "sub" / ".." / "d.mdb-journal", "journal"}, Case{dir / "d.mdb-wal", "write-ahead log"},
              Case{dir / "d.mdo", "compaction backup"}, Case{dir / "wavelog.ini", "the settings file"}}) {
            const std::string message = refusal(c.output);
            // rfind from position 0 returns 0 only if the message starts with the path as given,
            // followed by the refusal text.
            EXPECT_EQ(message.rfind(c.output.string() + ": refused as an output: it is ", 0), 0u) << message;
            EXPECT_NE(message.find(c.what), std::string::npos) << message;
        }
        EXPECT_EQ(readFile(dir / "d.mdb"), "database");
        EXPECT_EQ(readFile(dir / "wavelog.ini"), "settings");
        // The refused journal was not created.
        EXPECT_FALSE(fs::exists(dir / "d.mdb-journal"));
        // Another file in the same folder is written as usual.
        EXPECT_EQ(refusal(dir / "other.txt"), "");
    }
    EXPECT_EQ(refusal(dir / "wavelog.ini"), "") << "free again once the guard is gone";
}

TEST(ReplacedFile, ALinkIsFollowedAndStaysALink) {
    TempDir dir;
    fs::create_directories(dir / "shared");
    writeFile(dir / "shared" / "zone.txt", "old");
    // The relative link target is resolved from the link's own folder, and dangling.txt names a
    // file that does not exist yet.
    fs::create_symlink(fs::path("shared") / "zone.txt", dir / "zoneswim.txt");
    fs::create_symlink(dir / "shared" / "new.txt", dir / "dangling.txt");
    write(dir / "zoneswim.txt", "new");
    write(dir / "dangling.txt", "made");
    EXPECT_TRUE(fs::is_symlink(dir / "zoneswim.txt"));
    EXPECT_EQ(readFile(dir / "shared" / "zone.txt"), "new");
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.txt"));
    EXPECT_EQ(readFile(dir / "shared" / "new.txt"), "made");
    // The shared folder holds only zone.txt and the newly made new.txt, and both names in the
    // outer folder are still links.
    EXPECT_EQ(filesIn(dir / "shared"), 2) << "no temporary file left beside the target";
}

TEST(ReplacedFile, AReplacedFileKeepsItsPermissions) {
    TempDir dir;
    writeFile(dir / "keys.txt", "old");
    fs::permissions(dir / "keys.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    write(dir / "keys.txt", "new");
    EXPECT_EQ(fs::status(dir / "keys.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(ReplacedFile, NamesPlantedBesideTheOutputAreNeverOpened) {
    // The temporary names of older versions (NAME.partial) and anything else in the folder: links a
    // stranger left there to another file of the user.
    TempDir dir;
    writeFile(dir / "victim.txt", "precious");
    fs::create_symlink(dir / "victim.txt", dir / "out.txt.partial");
    // Twenty writes in a row leave the planted link's target unchanged, and the last page is what
    // stays under the name.
    for (int i = 0; i < 20; ++i)
        write(dir / "out.txt", "page " + std::to_string(i));
    EXPECT_EQ(readFile(dir / "victim.txt"), "precious");
    EXPECT_EQ(readFile(dir / "out.txt"), "page 19");
}

TEST(ReplacedFile, TheStreamTellsHowMuchIsWritten) {
    TempDir dir;
    ReplacedFile out(dir / "a.pdf");
    // tellp counts the bytes written before commit: 0 at first, 100000 after one write.
    EXPECT_EQ(out.stream().tellp(), std::streamoff(0));
    const std::string bytes(100000, 'p');
    out.stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(out.stream().tellp(), std::streamoff(bytes.size()));
    out.commit();
    EXPECT_EQ(readFile(dir / "a.pdf"), bytes);
}

TEST(ReplacedFile, AppendingKeepsTheOldBytesAndPutsTheWholeInPlace) {
    TempDir dir;
    writeFile(dir / "topkeys.txt", " 1 \r\n");
    {
        // Start::OldContent begins the new copy with the old bytes; until commit the file on disk
        // holds only the old line.
        ReplacedFile out(dir / "topkeys.txt", ReplacedFile::Start::OldContent);
        out.stream() << " 2 \r\n";
        EXPECT_EQ(readFile(dir / "topkeys.txt"), " 1 \r\n");
        out.commit();
    }
    EXPECT_EQ(readFile(dir / "topkeys.txt"), " 1 \r\n 2 \r\n");
}

TEST(OutputBatch, AJobThatFailsLeavesEveryOldOutputAndNoTemporaryFile) {
    TempDir dir;
    writeFile(dir / "a.txt", "old a");
    writeFile(dir / "b.txt", "old b");
    try {
        // While the batch exists, a committed file waits; the batch's commit puts them all in
        // place.
        OutputBatch batch;
        write(dir / "a.txt", "new a");
        EXPECT_EQ(readFile(dir / "a.txt"), "old a") << "a finished file waits for the batch";
        // The missing folder makes opening b.txt throw with its name, so batch.commit is not
        // reached and the batch ends without committing.
        write(dir / "missing" / "b.txt", "new b");
        batch.commit();
        ADD_FAILURE() << "a file in a missing folder was written";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("b.txt"), std::string::npos);
    }
    EXPECT_EQ(readFile(dir / "a.txt"), "old a");
    // Only a.txt and b.txt remain: the waiting copy of a.txt was removed with the batch.
    EXPECT_EQ(filesIn(dir.path()), 2);
    {
        OutputBatch batch;
        write(dir / "a.txt", "new a");
        write(dir / "b.txt", "new b");
        batch.commit();
    }
    EXPECT_EQ(readFile(dir / "a.txt"), "new a");
    EXPECT_EQ(readFile(dir / "b.txt"), "new b");
    EXPECT_EQ(filesIn(dir.path()), 2);
}

// Runs the writing in a child process under a file size limit of `limit` bytes, with SIGXFSZ ignored
// as wavelog-cli ignores it; returns the message the child's write failed with (empty: no failure).
std::string writeUnderSizeLimit(const fs::path& file, std::size_t size, rlim_t limit, const fs::path& report) {
    // The child process alone gets the size limit and the ignored signal, so the test process can
    // keep writing.
    const pid_t child = fork();
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process, so the child can report the message.
        std::signal(SIGXFSZ, SIG_IGN);
        // Both the soft and the hard limit are set to the given number of bytes.
        const rlimit small{limit, limit};
        setrlimit(RLIMIT_FSIZE, &small);
        std::string message;
        try {
            write(file, std::string(size, 'x'));
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
        // The report is cut to limit bytes because the size limit applies to this file too; _exit
        // ends the child without running the parent's teardown code.
        const int fd = ::open(report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        (void)!::write(fd, message.data(), std::min<std::size_t>(message.size(), limit));
        ::close(fd);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal leaves no report, and this check names that case.
    EXPECT_TRUE(WIFEXITED(status)) << "the child was killed by a signal";
    return readFile(report);
}

TEST(ReplacedFile, AFileSizeLimitLeavesTheOldFileAndNamesTheFile) {
    TempDir dir;
    const std::string old(100, 'o');
    fs::create_directories(dir / "out");
    writeFile(dir / "out" / "list.txt", old);
    // 200000 bytes against a 4096-byte limit: the write fails, the 100-byte old file stays, and
    // the temporary copy is removed.
    const std::string message = writeUnderSizeLimit(dir / "out" / "list.txt", 200000, 4096, dir / "message");
    EXPECT_EQ(message.rfind((dir / "out" / "list.txt").string() + ": the file could not be written completely", 0), 0u)
        << message;
    EXPECT_EQ(readFile(dir / "out" / "list.txt"), old);
    EXPECT_EQ(filesIn(dir / "out"), 1) << "the temporary file is removed";
}

// A folder the program may not write to. As root every folder is writable whatever its mode, so the
// test cannot make one there and says so.
TEST(ReplacedFile, AReadOnlyFolderLeavesTheOldFile) {
    TempDir dir;
    fs::create_directories(dir / "ro");
    writeFile(dir / "ro" / "list.txt", "old");
    fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    // access with W_OK shows whether the mode really stops this process from writing.
    const bool stillWritable = ::access((dir / "ro").c_str(), W_OK) == 0;
    if (stillWritable) {
        fs::permissions(dir / "ro", fs::perms::owner_all);
        GTEST_SKIP() << "running as root: a read-only folder is still writable";
    }
    // The refusal message must start with the file's path followed by "cannot create".
    EXPECT_EQ(refusal(dir / "ro" / "list.txt").rfind((dir / "ro" / "list.txt").string() + ": cannot create", 0), 0u);
    EXPECT_EQ(readFile(dir / "ro" / "list.txt"), "old");
    // Restoring the mode lets the temporary folder be removed.
    fs::permissions(dir / "ro", fs::perms::owner_all);
}

TEST(FileIdentity, SameFileByInodeOrByRealFolderAndName) {
    TempDir dir;
    fs::create_directories(dir / "a");
    writeFile(dir / "a" / "x", "x");
    writeFile(dir / "a" / "y", "y");
    // The path through a/.. reaches the same existing file.
    EXPECT_TRUE(FileIdentity(dir / "a" / "x").sameFileAs(FileIdentity(dir / "a" / ".." / "a" / "x")));
    EXPECT_FALSE(FileIdentity(dir / "a" / "x").sameFileAs(FileIdentity(dir / "a" / "y")));
    // For names that do not exist yet, identity comes from the real folder and the name, so
    // a/./new equals a/new but differs from the existing a/x.
    EXPECT_TRUE(FileIdentity(dir / "a" / "new").sameFileAs(FileIdentity(dir / "a" / "." / "new")));
    EXPECT_FALSE(FileIdentity(dir / "a" / "new").sameFileAs(FileIdentity(dir / "a" / "x")));
}

} // namespace
} // namespace wavelog::settings::test
