#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

#include <algorithm>
#include <vector>

// A few objects made once and shown in turn: each is hidden when its moment is over, and when
// all are in use the oldest is taken again, so fast taps never make the office build more.
class RoundRobinPool
{
public:
    void Add(engine::GameObject& entry)
    {
        m_entries.emplace_back(&entry);
        m_takenAt.push_back(0);
    }

    // The next object in turn, shown.
    engine::GameObject& Take()
    {
        engine::GameObject& entry = *m_entries[m_next];
        m_takenAt[m_next] = ++m_taken;
        m_next = (m_next + 1) % m_entries.size();
        entry.SetActive(true);
        return entry;
    }

    // The object shown longest ago that is still shown, other than but; none when there is none.
    engine::GameObject* OldestShown(const engine::GameObject& but) const
    {
        engine::GameObject* oldest = nullptr;
        unsigned long long at = 0;
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            if (engine::GameObject* entry = m_entries[i].Get();
                entry && entry != &but && entry->ActiveSelf() && (!oldest || m_takenAt[i] < at))
            {
                oldest = entry;
                at = m_takenAt[i];
            }
        return oldest;
    }

    // The objects shown now.
    int ShownCount() const
    {
        return static_cast<int>(std::count_if(
            m_entries.begin(), m_entries.end(), [](const auto& entry) { return entry && entry->ActiveSelf(); }));
    }

    const std::vector<engine::ObjectRef<engine::GameObject>>& Entries() const { return m_entries; }

private:
    std::vector<engine::ObjectRef<engine::GameObject>> m_entries;
    std::vector<unsigned long long> m_takenAt;
    std::size_t m_next = 0;
    unsigned long long m_taken = 0;
};
