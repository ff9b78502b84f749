/*
 * Writes an output through a temporary file that is created exclusively beside the target, with
 * the links of the name followed, and buffered by Buffer over a raw descriptor. commit() drains,
 * fsyncs and closes that file, then either hands it to the thread's open OutputBatch or renames it
 * over the target. A failure in the constructor or in commit(), and the destructor before
 * commit(), removes the temporary file, so the old file is left as it was.
 */
#include "settings/ReplacedFile.h"

#include "settings/FileIdentity.h"
#include "settings/OutputBatch.h"
#include "settings/ProtectedFiles.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace wavelog::settings {

// When no error was reported, the is_directory test still catches a name that exists but is not a
// folder; the message then says a file has that name.
void makeOutputFolder(const std::filesystem::path& folder) {
    if (folder.empty())
        return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!ec && std::filesystem::is_directory(folder, ec))
        return;
    const std::string why = ec ? ec.message() : std::string("a file has that name");
    throw std::runtime_error(folder.string() + ": the folder cannot be created (" + why + ")");
}

// A stream buffer over the temporary file's descriptor; keeps the first write error (errno) so that
// commit() can say why the file could not be written.
class ReplacedFile::Buffer : public std::streambuf {
public:
    // The whole 64 KiB array is the put area; overflow() is called each time it fills.
    explicit Buffer(int fd) : m_fd(fd) { setp(m_bytes.data(), m_bytes.data() + m_bytes.size()); }
    ~Buffer() override { closeFile(); }

    int error() const { return m_error; }

    // Writes what is buffered and flushes it to the disk; false on any failure.
    bool finish() {
        // The order is drain, then fsync, then close, so the bytes are on the disk before the
        // rename makes the new file visible under the name.
        if (!drain())
            return false;
        if (::fsync(m_fd) != 0) {
            m_error = errno;
            return false;
        }
        return closeFile();
    }

    bool closeFile() {
        if (m_fd < 0)
            return true;
        // The descriptor is marked closed before close() is called, so the destructor never closes
        // it a second time, even when close() failed.
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0 && m_error == 0) {
            m_error = errno;
            return false;
        }
        return m_error == 0;
    }

protected:
    // The put area is full, or a flush asked for it: it is emptied first, then c goes into the
    // fresh buffer. An eof only drains.
    int_type overflow(int_type c) override {
        if (!drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }
    // tellp(): the number of bytes written so far, buffered ones included. The file is only ever
    // written forward, so no other position can be sought.
    pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode which) override {
        // Only the query that tellp() makes is answered: after 65536 bytes drained and 10
        // buffered, it returns 65546.
        if (offset != 0 || direction != std::ios_base::cur || !(which & std::ios_base::out))
            return pos_type(off_type(-1));
        return pos_type(m_written + (pptr() - pbase()));
    }

private:
    bool drain() {
        // Once an error is kept, every later drain fails, so the first errno is the one that
        // commit() reports.
        if (m_error != 0)
            return false;
        const char* next = pbase();
        while (next < pptr()) {
            // A short write continues from where it stopped and EINTR is retried. A write of zero
            // bytes is recorded as EIO so the loop cannot spin.
            const ssize_t n = ::write(m_fd, next, static_cast<std::size_t>(pptr() - next));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                m_error = n < 0 ? errno : EIO;
                return false;
            }
            next += n;
            m_written += n;
        }
        // The buffer is reset only after all of its bytes went out.
        setp(m_bytes.data(), m_bytes.data() + m_bytes.size());
        return true;
    }

    int m_fd;
    int m_error = 0;
    off_type m_written = 0;
    std::array<char, 65536> m_bytes{};
};

namespace {

std::string randomPart() {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // Each thread has its own generator, so no lock is needed. The range ends at sizeof letters -
    // 2 so the terminating NUL is never picked: 37 - 2 = 35, the last digit.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string part;
    for (int i = 0; i < 10; ++i)
        part += letters[pick(generator)];
    return part;
}

// Creates a new file under a name nobody used before, beside the target: O_EXCL and O_NOFOLLOW, so
// an existing file or a link planted under the name is never opened.
int createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    const std::filesystem::path folder = target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For "/out/list.txt" this gives a hidden "/out/.list.txt.<10 letters>.tmp". Being in the
        // same folder keeps the later rename on one file system.
        temporary = folder / ("." + target.filename().string() + "." + randomPart() + ".tmp");
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a name clash tries again. After 100 clashes in a row the call fails with EEXIST.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

std::string reason(int error) {
    // A size limit gets a plain message; any other errno gets the system text.
    return error == EFBIG ? "the file size limit was reached" : std::strerror(error);
}

} // namespace

ReplacedFile::ReplacedFile(const std::filesystem::path& path, Start start)
    : m_path(path), m_target(linkTarget(path)), m_batch(OutputBatch::current()) {
    // The name is checked before the temporary file exists, so a refusal leaves nothing behind.
    ProtectedFiles::check(m_path);
    struct stat old {};
    // stat() follows links, so the old mode read here is that of the file that will be replaced. A
    // target that is missing means a new file.
    const bool replacing = ::stat(m_target.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        throw std::runtime_error(m_path.string() + ": cannot create the file (a folder or device has that name)");
    const int fd = createTemporary(m_target, m_temporary);
    if (fd < 0)
        throw std::runtime_error(m_path.string() + ": cannot create the file (" + std::strerror(errno) + ")");
    // A replaced file keeps the permissions it had; a new one gets the usual ones.
    if (replacing)
        (void)::fchmod(fd, old.st_mode & 07777);
    m_buffer = std::make_unique<Buffer>(fd);
    m_out = std::make_unique<std::ostream>(m_buffer.get());
    // The constructor throws here, so the destructor will not run; the stream and the buffer
    // (which closes the descriptor) are released by hand before the temporary file is removed.
    if (start == Start::OldContent && replacing) {
        std::ifstream in(m_target, std::ios::binary);
        if (!in || !(*m_out << in.rdbuf())) {
            m_out.reset();
            m_buffer.reset();
            std::error_code ignored;
            std::filesystem::remove(m_temporary, ignored);
            throw std::runtime_error(m_path.string() + ": cannot read the file to add to it");
        }
    }
}

ReplacedFile::~ReplacedFile() {
    if (m_done)
        return;
    // The stream is released before the buffer it points to; the buffer's destructor closes the
    // descriptor without fsync.
    m_out.reset();
    m_buffer.reset();
    std::error_code ignored;
    std::filesystem::remove(m_temporary, ignored);
}

std::ostream& ReplacedFile::stream() {
    return *m_out;
}

void ReplacedFile::commit() {
    if (m_done)
        return;
    // m_done is set first, so a second commit(), or the destructor after a throw, does nothing
    // more: the temporary file is already dealt with here.
    m_done = true;
    m_out->flush();
    // flush() drains through sync(). written needs both a healthy stream and a successful fsync
    // and close, and the errno is read before the buffer is freed.
    const bool written = static_cast<bool>(*m_out) && m_buffer->finish();
    const int error = m_buffer->error();
    m_out.reset();
    m_buffer.reset();
    std::error_code ec;
    // Inside a batch the temporary file and its target are handed over and nothing is renamed
    // here.
    if (written && m_batch) {
        m_batch->add(m_temporary, m_target, m_path.string());
        return;
    }
    if (written)
        std::filesystem::rename(m_temporary, m_target, ec);
    if (!written || ec) {
        std::filesystem::remove(m_temporary, ec);
        // A failed stream with no errno kept is reported as EIO; a failed rename has its own
        // message.
        const std::string why = !written ? reason(error != 0 ? error : EIO) : std::string("cannot put it in place");
        throw std::runtime_error(m_path.string() + ": the file could not be written completely (" + why + ")");
    }
}

} // namespace wavelog::settings
