#pragma once

#include "engine/services/ICloudFolder.h"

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
    const Entries& Stored() const { return m_entries; }

    bool IsReachable() const override { return m_reachable; }
    ServiceResult ReadAll(Entries& out) const override
    {
        if (m_failing)
            return Failure("the cloud folder cannot be read");
        out = m_entries;
        return std::nullopt;
    }
    ServiceResult Write(const std::string& key, const std::string& value) override
    {
        if (m_failing)
            return Failure("the cloud folder cannot be written");
        m_entries[key] = value;
        return std::nullopt;
    }

private:
    Entries m_entries;
    bool m_reachable = true;
    bool m_failing = false;
};

} // namespace engine::services
