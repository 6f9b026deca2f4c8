#pragma once

#include "engine/services/ServiceError.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::services
{

// A value an entry held before it was replaced.
struct CloudHistoryCopy
{
    std::string date; // when it was replaced, "2026-03-07 09:05:00"
    std::optional<std::string> value; // none when the copy does not read
};

// Where the cloud entries live: a folder the player may point at any synced folder, or
// memory in tests. Every key passed in is valid (IsValidCloudKey).
class ICloudFolder
{
public:
    using Entries = std::map<std::string, std::string>;

    static constexpr std::size_t kHistoryKeep = 20;

    virtual ~ICloudFolder() = default;

    // Exists and can be written.
    virtual bool IsReachable() const = 0;
    // Every entry that reads; the keys of those that do not (damaged, cut short) go to damaged.
    // An error only when the folder itself cannot be read.
    virtual ServiceResult ReadAll(Entries& out, std::vector<std::string>& damaged) const = 0;
    // Replaces one entry as a whole: a reader sees the old value or the new, never a mix. The
    // value replaced is kept first among the key's history; when it cannot be kept, nothing is
    // written.
    virtual ServiceResult Write(const std::string& key, const std::string& value) = 0;
    // The values the key held before, newest first (at most kHistoryKeep).
    virtual std::vector<CloudHistoryCopy> History(const std::string& key) const = 0;
};

// One file per key ("<key>.kv") with its length and checksum, written atomically; the values
// replaced are kept in "history" inside it. The folder is created when missing only if
// createIfMissing (the default folder in the data folder; a folder the player chose may just
// be unmounted).
std::shared_ptr<ICloudFolder> CreateDirectoryCloudFolder(const std::string& path, bool createIfMissing);

} // namespace engine::services
