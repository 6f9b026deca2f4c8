/*
 * Keeps one list of objects and ticks them in order, warning about duplicates and about entries
 * that have gone null. Instance makes the manager on first use, and ResetInstance replaces it
 * along with all registrations, so a reference from Instance must not be kept across a reset.
 */
#include "office/UpdateManager.h"

#include "engine/Log.h"

#include <algorithm>
#include <memory>

namespace
{
std::unique_ptr<UpdateManager>& InstanceSlot()
{
    // A local static is made on the first call, so the slot is ready even when another file's
    // static initialization asks for it.
    static std::unique_ptr<UpdateManager> instance;
    return instance;
}
} // namespace

UpdateManager& UpdateManager::Instance()
{
    auto& slot = InstanceSlot();
    if (!slot)
        slot = std::make_unique<UpdateManager>();
    return *slot;
}

void UpdateManager::ResetInstance()
{
    InstanceSlot() = std::make_unique<UpdateManager>();
}

bool UpdateManager::Contains(const IUpdateable* obj) const
{
    return std::any_of(m_updateableObjectList.begin(), m_updateableObjectList.end(),
        [&](const ListenerRef<IUpdateable>& entry) { return entry.Get() == obj; });
}

void UpdateManager::AddUpdateableObject(IUpdateable* obj)
{
    if (Contains(obj))
    {
        engine::Log::Warning("UpdateManager:: AddUpdateableObject - key is Already Contains.");
        return;
    }
    m_updateableObjectList.emplace_back(obj);
}

void UpdateManager::RemoveUpdateableObject(IUpdateable* obj)
{
    const auto it = std::find_if(m_updateableObjectList.begin(), m_updateableObjectList.end(),
        [&](const ListenerRef<IUpdateable>& entry) { return entry.Get() == obj; });
    // An object that was never registered is ignored without a warning.
    if (it != m_updateableObjectList.end())
        m_updateableObjectList.erase(it);
}

void UpdateManager::Kw_OnUpdate()
{
    // The length is read again before every step: the list may change under the ticks.
    for (std::size_t i = 0; i < m_updateableObjectList.size(); ++i)
    {
        // The pointer is taken out of the entry first, since the tick may add objects and make the
        // vector move its storage.
        IUpdateable* obj = m_updateableObjectList[i].Get();
        if (!obj)
        {
            engine::Log::Warning("UpdateManager:: Kw_OnUpdate - obj is null.");
            continue;
        }
        obj->Kw_OnUpdate();
    }
}

void UpdateManager::Clear()
{
    m_updateableObjectList.clear();
}
