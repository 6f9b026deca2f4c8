#pragma once

#include <string>

namespace engine
{

// An exclusive advisory lock (flock) on a file, held until the object goes. The
// operating system drops it when the process dies, however it dies.
class FileLock
{
public:
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    enum class Result
    {
        Acquired,
        HeldElsewhere,
        Failed,
    };
    // Creates the file if needed (unless create is false: a missing file is then no lock held
    // by anyone, and Acquired holds nothing); never waits.
    Result TryAcquire(const std::string& path, std::string& error, bool create = true);

private:
    void Release();

    int m_fd = -1;
};

} // namespace engine
