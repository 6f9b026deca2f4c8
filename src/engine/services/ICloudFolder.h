#pragma once

#include "engine/services/ServiceError.h"

#include <map>
#include <memory>
#include <string>

namespace engine::services
{

// Where the cloud entries live: a folder the player may point at any synced folder, or
// memory in tests. Every key passed in is valid (IsValidCloudKey).
class ICloudFolder
{
public:
    using Entries = std::map<std::string, std::string>;

    virtual ~ICloudFolder() = default;

    // Exists and can be written.
    virtual bool IsReachable() const = 0;
    // Every entry, or an error when the folder or any entry in it cannot be read.
    virtual ServiceResult ReadAll(Entries& out) const = 0;
    // Replaces one entry as a whole: a reader sees the old value or the new, never a mix.
    virtual ServiceResult Write(const std::string& key, const std::string& value) = 0;
};

// One file per key ("<key>.kv") with its length and checksum, written atomically. The folder
// is created when missing only if createIfMissing (the default folder in the data folder; a
// folder the player chose may just be unmounted).
std::shared_ptr<ICloudFolder> CreateDirectoryCloudFolder(const std::string& path, bool createIfMissing);

} // namespace engine::services
