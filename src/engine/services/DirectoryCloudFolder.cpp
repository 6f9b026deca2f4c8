#include "engine/services/CloudEntryFormat.h"
#include "engine/services/CloudKey.h"
#include "engine/services/ICloudFolder.h"
#include "engine/storage/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <nettle/sha2.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::services
{
namespace
{
constexpr std::string_view kExtension = ".kv";

std::string ErrnoText(const std::string& what, const std::string& path)
{
    return what + " " + path + ": " + std::strerror(errno);
}

class DirectoryCloudFolder : public ICloudFolder
{
public:
    DirectoryCloudFolder(std::string path, bool createIfMissing)
        : m_path(std::move(path))
    {
        if (createIfMissing)
        {
            std::error_code ec;
            std::filesystem::create_directories(m_path, ec);
        }
    }

    bool IsReachable() const override
    {
        struct stat st;
        return ::stat(m_path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(m_path.c_str(), W_OK | X_OK) == 0;
    }

    ServiceResult ReadAll(Entries& out) const override
    {
        DIR* dir = ::opendir(m_path.c_str());
        if (!dir)
            return Failure(ErrnoText("cannot read the cloud folder", m_path));
        ServiceResult error;
        Entries entries;
        while (const dirent* entry = ::readdir(dir))
        {
            const std::string_view name(entry->d_name);
            if (name.size() <= kExtension.size() || !name.ends_with(kExtension))
                continue;
            const std::string key(name.substr(0, name.size() - kExtension.size()));
            if (!IsValidCloudKey(key))
                continue;
            std::string value;
            if ((error = ReadEntry(key, value)))
                break;
            entries.emplace(key, std::move(value));
        }
        ::closedir(dir);
        if (error)
            return error;
        out = std::move(entries);
        return std::nullopt;
    }

    ServiceResult Write(const std::string& key, const std::string& value) override
    {
        if (!IsValidCloudKey(key))
            return Failure("not a cloud key: " + key);
        // Written beside the entry and renamed over it: a synced folder never holds half an entry,
        // and readers skip the temporary file, whose name does not end like an entry.
        const std::string target = FilePath(key);
        if (std::string error; !WriteFileAtomically(target, EncodeCloudEntry(value), error))
            return Failure("cannot write " + target + ": " + error);
        return std::nullopt;
    }

private:
    std::string FilePath(const std::string& key) const { return m_path + "/" + key + std::string(kExtension); }

    ServiceResult ReadEntry(const std::string& key, std::string& value) const
    {
        const std::string path = FilePath(key);
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return Failure(ErrnoText("cannot read", path));
        struct stat st;
        std::string file;
        bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)
            && static_cast<std::size_t>(st.st_size) <= kMaxCloudValueBytes + kMaxCloudEntryHeaderBytes;
        if (ok)
        {
            file.resize(static_cast<std::size_t>(st.st_size));
            std::size_t done = 0;
            while (ok && done < file.size())
            {
                const ssize_t n = ::read(fd, file.data() + done, file.size() - done);
                if (n < 0 && errno == EINTR)
                    continue;
                ok = n > 0;
                done += ok ? static_cast<std::size_t>(n) : 0;
            }
        }
        ::close(fd);
        auto decoded = ok ? DecodeCloudEntry(file) : std::nullopt;
        if (!decoded)
            return Failure("damaged cloud entry: " + path);
        value = std::move(*decoded);
        return std::nullopt;
    }

    std::string m_path;
};
} // namespace

std::shared_ptr<ICloudFolder> CreateDirectoryCloudFolder(const std::string& path, bool createIfMissing)
{
    return std::make_shared<DirectoryCloudFolder>(path, createIfMissing);
}

} // namespace engine::services
