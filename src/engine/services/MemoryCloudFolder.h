#pragma once

#include "engine/services/ICloudFolder.h"

#include <set>
#include <string>

namespace engine::services
{

// A cloud folder in memory, for tests. Share one between two stores to play two machines;
// Put plays another machine writing; a failing folder answers every read and write with an error.
class MemoryCloudFolder : public ICloudFolder
{
public:
    void SetReachable(bool reachable) { m_reachable = reachable; }
    void SetFailing(bool failing) { m_failing = failing; }
    void Put(const std::string& key, const std::string& value) { m_entries[key] = value; }
    void Remove(const std::string& key) { m_entries.erase(key); }
    // The entry reads as damaged until it is written again.
    void Damage(const std::string& key) { m_damaged.insert(key); }
    const Entries& Stored() const { return m_entries; }

    bool IsReachable() const override { return m_reachable; }
    ServiceResult ReadAll(Entries& out, std::vector<std::string>& damaged) const override
    {
        if (m_failing)
            return Failure("the cloud folder cannot be read");
        out.clear();
        for (const auto& [key, value] : m_entries)
            if (!m_damaged.count(key))
                out.emplace(key, value);
        damaged.assign(m_damaged.begin(), m_damaged.end());
        return std::nullopt;
    }
    ServiceResult Write(const std::string& key, const std::string& value) override
    {
        if (m_failing)
            return Failure("the cloud folder cannot be written");
        m_entries[key] = value;
        m_damaged.erase(key);
        return std::nullopt;
    }
    // Memory keeps no history; the folder's own tests cover it.
    std::vector<CloudHistoryCopy> History(const std::string&) const override { return {}; }

private:
    Entries m_entries;
    std::set<std::string> m_damaged;
    bool m_reachable = true;
    bool m_failing = false;
};

} // namespace engine::services
