/*
 * Keeps two maps: m_pending for values set here and m_snapshot for what the folder last held.
 * Synchronize first writes the pending values, then reads the folder, compares it with the
 * snapshot and replaces it. A failure in either step ends the run early, and each path goes
 * through Finish, which raises the completion event.
 */
#include "engine/services/CloudStore.h"

#include "engine/Log.h"
#include "engine/services/CloudKey.h"

#include <algorithm>
#include <utility>

namespace engine::services
{

CloudStore::CloudStore(ServiceQueue& queue, std::shared_ptr<ICloudFolder> folder)
    : m_folder(std::move(folder))
    , m_userChanged(queue)
    , m_dataChanged(queue)
    , m_syncCompleted(queue)
{
}

std::optional<std::string> CloudStore::GetString(const std::string& key) const
{
    // A value set here hides the one in the snapshot until it has been written.
    if (const auto it = m_pending.find(key); it != m_pending.end())
        return it->second;
    if (const auto it = m_snapshot.find(key); it != m_snapshot.end())
        return it->second;
    return std::nullopt;
}

bool CloudStore::SetString(const std::string& key, const std::string& value)
{
    if (!IsValidCloudKey(key))
    {
        Log::Warning("CloudStore:: SetString - not a cloud key: " + key);
        return false;
    }
    if (value.size() > kMaxCloudValueBytes)
    {
        Log::Warning("CloudStore:: SetString - value too long. key: " + key);
        return false;
    }
    m_pending[key] = value;
    return true;
}

bool CloudStore::IsDamaged(const std::string& key) const
{
    return std::find(m_damaged.begin(), m_damaged.end(), key) != m_damaged.end();
}

std::size_t CloudStore::SnapshotCount() const
{
    std::size_t count = m_snapshot.size();
    // Only keys new to the snapshot add to the count: a snapshot of a and b with b and c pending
    // gives 3.
    for (const auto& [key, value] : m_pending)
        count += m_snapshot.count(key) ? 0 : 1;
    return count;
}

ServiceResult CloudStore::WritePending()
{
    while (!m_pending.empty())
    {
        auto it = m_pending.begin();
        if (ServiceResult error = m_folder->Write(it->first, it->second))
            return error;
        // What we wrote ourselves is no change from another machine.
        m_snapshot[it->first] = std::move(it->second);
        // Each entry leaves m_pending only after its own write succeeded, so after a failure the
        // rest wait for the next run.
        m_pending.erase(it);
    }
    return std::nullopt;
}

void CloudStore::Synchronize()
{
    if (ServiceResult error = WritePending())
    {
        Finish(std::move(error));
        return;
    }
    ICloudFolder::Entries remote;
    std::vector<std::string> damaged;
    if (ServiceResult error = m_folder->ReadAll(remote, damaged))
    {
        Finish(std::move(error));
        return;
    }
    // The same list of damaged keys is warned about once, not at each synchronisation.
    if (!damaged.empty() && damaged != m_damaged)
    {
        std::string keys;
        for (const std::string& key : damaged)
            keys += (keys.empty() ? "" : ", ") + key;
        Log::Warning("CloudStore:: Synchronize - skipped the entries that do not read: " + keys);
    }
    // A file caught half-synced keeps the value last read until it reads again.
    for (const std::string& key : damaged)
        if (const auto it = m_snapshot.find(key); it != m_snapshot.end())
            remote.emplace(key, it->second);
    m_damaged = std::move(damaged);
    CloudDataChange change;
    // A failed run returns before this point, so the first one that succeeds still reports
    // InitialSync.
    change.reason = m_synchronizedOnce ? CloudChangeReason::ServerChange : CloudChangeReason::InitialSync;
    for (const auto& [key, value] : remote)
        if (const auto it = m_snapshot.find(key); it == m_snapshot.end() || it->second != value)
            change.keys.push_back(key);
    // Keys that have gone from the folder count as changed too; GetString then gives none for
    // them.
    for (const auto& [key, value] : m_snapshot)
        if (!remote.count(key))
            change.keys.push_back(key);
    // Replaced before the event is raised, so a handler that calls GetString reads the new values.
    m_snapshot = std::move(remote);
    m_synchronizedOnce = true;
    if (!change.keys.empty())
        m_dataChanged.Raise(std::move(change));
    Finish(std::nullopt);
}

void CloudStore::Finish(ServiceResult error)
{
    if (error)
        Log::Warning("CloudStore:: Synchronize - " + error->description);
    const bool success = !error;
    m_syncCompleted.Raise({ success, std::move(error) });
}

} // namespace engine::services
