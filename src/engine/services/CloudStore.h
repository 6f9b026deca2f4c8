#pragma once

#include "engine/services/CloudEvents.h"
#include "engine/services/EventSource.h"
#include "engine/services/ICloudFolder.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::services
{

// The cloud key-value storage: a snapshot of the cloud folder, refreshed by Synchronize.
// A set is kept here and written to the folder by the next synchronisation; a failed one
// changes no entry of the snapshot and keeps the sets for the next try. An entry that does not
// read keeps the value last read (none if it never read) and is named by IsDamaged, so one broken
// file never hides the others.
class CloudStore
{
public:
    CloudStore(ServiceQueue& queue, std::shared_ptr<ICloudFolder> folder);
    CloudStore(const CloudStore&) = delete;
    CloudStore& operator=(const CloudStore&) = delete;

    // Writes what was set, then reads the folder. Raises SavedDataChanged (when another machine
    // changed entries) and then SynchronizeCompleted.
    void Synchronize();
    // None when the key holds nothing (or is not a valid key).
    std::optional<std::string> GetString(const std::string& key) const;
    // False, and nothing kept, for an invalid key or a value that is too long.
    bool SetString(const std::string& key, const std::string& value);
    // Number of entries in the snapshot, sets not yet synchronised included.
    std::size_t SnapshotCount() const;
    bool IsReachable() const { return m_folder->IsReachable(); }
    // The key's file was found at the last synchronisation but did not read.
    bool IsDamaged(const std::string& key) const;
    const std::vector<std::string>& DamagedKeys() const { return m_damaged; }
    // The values the key held in the folder before they were replaced, newest first.
    std::vector<CloudHistoryCopy> History(const std::string& key) const { return m_folder->History(key); }

    EventSource<CloudUserChange>& UserChanged() { return m_userChanged; }
    EventSource<CloudDataChange>& SavedDataChanged() { return m_dataChanged; }
    EventSource<CloudSyncComplete>& SynchronizeCompleted() { return m_syncCompleted; }

private:
    ServiceResult WritePending();
    void Finish(ServiceResult error);

    std::shared_ptr<ICloudFolder> m_folder;
    ICloudFolder::Entries m_snapshot;
    ICloudFolder::Entries m_pending;
    std::vector<std::string> m_damaged;
    bool m_synchronizedOnce = false;
    EventSource<CloudUserChange> m_userChanged;
    EventSource<CloudDataChange> m_dataChanged;
    EventSource<CloudSyncComplete> m_syncCompleted;
};

} // namespace engine::services
