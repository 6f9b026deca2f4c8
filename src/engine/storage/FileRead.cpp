/*
 * Reads a whole file into memory under a size limit and turns each failure into a status with a
 * phrase for the user. The file is opened first and then examined through its descriptor, so the
 * kind and size checked belong to the very file that is read.
 */
#include "engine/storage/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine
{
namespace
{
FileRead Refused(FileReadStatus status, std::string problem)
{
    FileRead read;
    read.status = status;
    read.problem = std::move(problem);
    return read;
}

// Closes the descriptor on every return path; copying is deleted because two owners would close it
// twice.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};
} // namespace

FileRead::FileRead(std::optional<std::string> contents)
    : text(std::move(contents))
    , status(text ? FileReadStatus::Read : FileReadStatus::Missing)
    , problem(text ? "" : "does not exist")
{
}

// A larger unit is used only for exact multiples, so nothing is rounded: 65536 gives 64 KiB, but
// 1536 stays 1536 bytes.
std::string SizeText(std::size_t bytes)
{
    constexpr std::size_t kKiB = 1024;
    if (bytes >= kKiB * kKiB && bytes % (kKiB * kKiB) == 0)
        return std::to_string(bytes / (kKiB * kKiB)) + " MiB";
    if (bytes >= kKiB && bytes % kKiB == 0)
        return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

FileRead ReadFileLimited(const std::string& path, std::size_t maxBytes, bool followLinks)
{
    // Non-blocking, so that opening a FIFO never waits for a writer.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW)));
    if (fd.get() < 0)
    {
        // ENOTDIR means that a part of the path is not a folder, so the file cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR)
            return Refused(FileReadStatus::Missing, "does not exist");
        if (errno == ELOOP && !followLinks)
            return Refused(FileReadStatus::NotAFile, "is a link, not a file");
        return Refused(FileReadStatus::Failed, std::string("cannot be read: ") + std::strerror(errno));
    }
    struct stat st;
    if (::fstat(fd.get(), &st) != 0)
        return Refused(FileReadStatus::Failed, std::string("cannot be read: ") + std::strerror(errno));
    if (S_ISDIR(st.st_mode))
        return Refused(FileReadStatus::NotAFile, "is a folder, not a file");
    if (!S_ISREG(st.st_mode))
        return Refused(FileReadStatus::NotAFile, "is not a regular file (a device, a FIFO or a socket)");
    const auto tooLarge = [&] { return Refused(FileReadStatus::TooLarge, "is larger than " + SizeText(maxBytes)); };
    if (static_cast<std::size_t>(st.st_size) > maxBytes)
        return tooLarge();
    // One byte more than the limit, in case the file grows while it is read.
    std::string contents(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t done = 0;
    for (;;)
    {
        // A full buffer means the file may have grown. With 100 bytes reported and a limit of 150,
        // the buffer goes from 101 to 151 bytes; filling that too proves the file too large.
        if (done == contents.size())
        {
            if (contents.size() > maxBytes)
                return tooLarge();
            contents.resize(std::min(contents.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd.get(), contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Refused(FileReadStatus::Failed, std::string("cannot be read: ") + std::strerror(errno));
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    // Drops the spare bytes that were never filled.
    contents.resize(done);
    FileRead read;
    read.text = std::move(contents);
    read.status = FileReadStatus::Read;
    return read;
}

} // namespace engine
