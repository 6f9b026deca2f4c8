/*
 * Stores cloud entries as one file per key in a directory that several machines may share. Reading
 * walks the directory and splits what it finds into decoded values and the keys of damaged files.
 * Writing first copies the current file to a dated history and only then replaces it, so a failed
 * copy stops the write. The object holds nothing but the path, so each call looks at the directory
 * afresh.
 */
#include "engine/services/CloudEntryFormat.h"
#include "engine/services/CloudKey.h"
#include "engine/services/ICloudFolder.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DatedCopies.h"
#include "engine/storage/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::services
{
namespace
{
constexpr std::string_view kExtension = ".kv";
constexpr const char* kHistoryFolder = "history";
// The largest value plus the largest header: the read limit for an entry and for its history
// copies.
constexpr std::size_t kMaxEntryFileBytes = kMaxCloudValueBytes + kMaxCloudEntryHeaderBytes;
// The folder is shared with other machines and processes: a temporary file younger than this
// may be another writer's, still being written.
constexpr std::chrono::seconds kStaleAfter(60);

// Reads errno, so call it directly after the call that failed.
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
            // The error is not reported here: a folder that could not be made shows up as
            // unreachable, or as a failure of the later read or write.
            std::error_code ec;
            std::filesystem::create_directories(m_path, ec);
        }
    }

    bool IsReachable() const override
    {
        struct stat st;
        // Adding and renaming files in a directory takes both write and search permission on it.
        return ::stat(m_path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(m_path.c_str(), W_OK | X_OK) == 0;
    }

    ServiceResult ReadAll(Entries& out, std::vector<std::string>& damaged) const override
    {
        DIR* dir = ::opendir(m_path.c_str());
        if (!dir)
            return Failure(ErrnoText("cannot read the cloud folder", m_path));
        // Entries are gathered locally and handed over at the end. If the folder cannot be opened,
        // neither output is touched.
        Entries entries;
        damaged.clear();
        while (const dirent* entry = ::readdir(dir))
        {
            const std::string_view name(entry->d_name);
            // A bare ".kv" is skipped because its key would be empty; "save.kv" has 7 characters,
            // less 3 for the extension, and gives the key "save".
            if (name.size() <= kExtension.size() || !name.ends_with(kExtension))
                continue;
            const std::string key(name.substr(0, name.size() - kExtension.size()));
            // A file whose name is no cloud key is not ours to judge, so it is ignored and not
            // listed as damaged.
            if (!IsValidCloudKey(key))
                continue;
            if (auto value = ReadEntryFile(FilePath(key)))
                entries.emplace(key, std::move(*value));
            else
                damaged.push_back(key);
        }
        ::closedir(dir);
        // readdir promises no order; sorting gives callers the same list for the same files.
        std::sort(damaged.begin(), damaged.end());
        out = std::move(entries);
        return std::nullopt;
    }

    ServiceResult Write(const std::string& key, const std::string& value) override
    {
        if (!IsValidCloudKey(key))
            return Failure("not a cloud key: " + key);
        const std::string target = FilePath(key);
        RemoveStaleTemporaryFiles(m_path, kStaleAfter);
        if (ServiceResult error = KeepReplaced(key, target))
            return error;
        // Written beside the entry and renamed over it: a synced folder never holds half an entry,
        // and readers skip the temporary file, whose name does not end like an entry.
        if (std::string error; !WriteFileAtomically(target, EncodeCloudEntry(value), error))
            return Failure("cannot write " + target + ": " + error);
        return std::nullopt;
    }

    std::vector<CloudHistoryCopy> History(const std::string& key) const override
    {
        std::vector<CloudHistoryCopy> copies;
        if (!IsValidCloudKey(key))
            return copies;
        const DatedCopies history = HistoryOf(key);
        // A copy that cannot be read or decoded is still listed with its date, but without a
        // value.
        for (const auto& file : history.List())
            copies.push_back({ history.DateOf(file), ReadEntryFile(file.string()) });
        return copies;
    }

private:
    std::string FilePath(const std::string& key) const { return m_path + "/" + key + std::string(kExtension); }

    DatedCopies HistoryOf(const std::string& key) const
    {
        return DatedCopies(
            std::filesystem::path(m_path) / kHistoryFolder, key, std::string(kExtension), kHistoryKeep, kStaleAfter);
    }

    // The file an entry is about to replace goes to its history as it is, checksum and all.
    ServiceResult KeepReplaced(const std::string& key, const std::string& target) const
    {
        const FileRead old = ReadFileLimited(target, kMaxEntryFileBytes, false);
        // The first write of a key has nothing to keep.
        if (old.status == FileReadStatus::Missing)
            return std::nullopt;
        // The file exists but could not be read whole. Replacing it would lose content that the
        // history does not have, so the write is refused.
        if (!old.text)
            return Failure(target + " " + old.problem + "; it is not replaced");
        if (std::string error; !HistoryOf(key).Write(*old.text, error))
            return Failure("cannot keep " + target + " in the history before replacing it: " + error);
        return std::nullopt;
    }

    static std::optional<std::string> ReadEntryFile(const std::string& path)
    {
        const FileRead file = ReadFileLimited(path, kMaxEntryFileBytes, false);
        return file.text ? DecodeCloudEntry(*file.text) : std::nullopt;
    }

    std::string m_path;
};
} // namespace

std::shared_ptr<ICloudFolder> CreateDirectoryCloudFolder(const std::string& path, bool createIfMissing)
{
    return std::make_shared<DirectoryCloudFolder>(path, createIfMissing);
}

} // namespace engine::services
