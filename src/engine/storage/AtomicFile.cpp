/*
 * Replaces files by writing a temporary neighbour and renaming it over the target, and clears away
 * neighbours left by interrupted writes. Both halves depend on the same name mark and suffix
 * length, so a change to the naming must reach IsTemporaryName as well.
 */
#include "engine/storage/AtomicFile.h"

#include "engine/storage/PersistFiles.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine
{
namespace
{
constexpr std::string_view kTemporaryMark = ".tmp-";
// mkostemp's six letters and digits.
constexpr std::size_t kTemporaryLetters = 6;

bool IsTemporaryName(std::string_view name)
{
    // At least one character must precede the mark: "a.tmp-AbC123" has 12 characters and passes
    // with the mark at 1, while ".tmp-AbC123" has 11 and fails.
    if (name.size() <= kTemporaryMark.size() + kTemporaryLetters)
        return false;
    const std::size_t mark = name.size() - kTemporaryLetters - kTemporaryMark.size();
    if (name.substr(mark, kTemporaryMark.size()) != kTemporaryMark)
        return false;
    for (const char c : name.substr(mark + kTemporaryMark.size()))
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool WriteAll(int fd, std::string_view contents)
{
    while (!contents.empty())
    {
        // One write may take only part of the data: if 4 of 10 bytes go out, the loop carries on
        // with the other 6.
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder)
{
    // A bare file name has an empty parent path, which means the current directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& error)
{
    // mkostemp fills in the X letters in place, so temp then holds the real name. Staying in the
    // target's folder keeps the rename within one file system.
    std::string temp = path + std::string(kTemporaryMark) + std::string(kTemporaryLetters, 'X');
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
    {
        error = std::strerror(errno);
        return false;
    }
    const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
    // Saved now because fchmod and close may overwrite errno. mkostemp creates the file readable
    // by its owner only, so fchmod widens the mode.
    const int writeErrno = errno;
    ::fchmod(fd, 0644);
    // close comes first so the descriptor is released even after a failed write; rename is reached
    // only when everything before it succeeded.
    if (::close(fd) != 0 || !written || ::rename(temp.c_str(), path.c_str()) != 0)
    {
        error = std::strerror(written ? errno : writeErrno);
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(std::filesystem::path(path).parent_path());
    PersistFiles();
    return true;
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& folder, std::chrono::seconds olderThan)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    // A folder that cannot be opened gives an empty iteration, not an exception.
    for (const auto& entry : fs::directory_iterator(folder, ec))
    {
        std::error_code entryError;
        if (!IsTemporaryName(entry.path().filename().string()) || !entry.is_regular_file(entryError))
            continue;
        const auto written = entry.last_write_time(entryError);
        // With a limit of 60 seconds, a file written 59 seconds ago stays and one written 60
        // seconds ago goes.
        if (!entryError && now - written >= olderThan)
            fs::remove(entry.path(), entryError);
    }
}

} // namespace engine
