/*
 * Wraps a non-blocking flock in a movable owner of one descriptor, where -1 means nothing is held.
 * Moving hands the descriptor over, so a lock can pass between owners without being released.
 */
#include "engine/storage/FileLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace engine
{

FileLock::~FileLock()
{
    Release();
}

FileLock::FileLock(FileLock&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other)
    {
        Release();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

FileLock::Result FileLock::TryAcquire(const std::string& path, std::string& error, bool create)
{
    // An earlier lock is given up first, even if the new attempt then fails.
    Release();
    const int fd = ::open(path.c_str(), create ? O_RDWR | O_CREAT | O_CLOEXEC : O_RDONLY | O_CLOEXEC, 0644);
    if (fd < 0 && !create && errno == ENOENT)
        return Result::Acquired;
    if (fd < 0)
    {
        error = std::strerror(errno);
        return Result::Failed;
    }
    int rc;
    do
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0)
    {
        // Saved before close, which may change errno.
        const int err = errno;
        ::close(fd);
        error = std::strerror(err);
        return err == EWOULDBLOCK ? Result::HeldElsewhere : Result::Failed;
    }
    // Stored only once locked, so a held descriptor implies a held lock.
    m_fd = fd;
    return Result::Acquired;
}

void FileLock::Release()
{
    if (m_fd >= 0)
    {
        ::close(m_fd); // closing drops the lock
        m_fd = -1;
    }
}

} // namespace engine
