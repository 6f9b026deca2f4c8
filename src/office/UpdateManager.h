#pragma once

#include "office/IUpdateable.h"
#include "office/ListenerRef.h"

#include <vector>

// Ticks the registered objects once per frame, in order of registration, from one place: the
// scene controllers call Kw_OnUpdate first thing in their own frame. The list does not own
// its objects; a scene object destroyed while registered stays in the list as a null entry.
class UpdateManager
{
public:
    static UpdateManager& Instance();
    // A fresh, empty instance (tests).
    static void ResetInstance();

    // Appends obj; an object already in the list is refused with a warning.
    void AddUpdateableObject(IUpdateable* obj);
    // Removes the first occurrence; the entries behind it move up one place.
    void RemoveUpdateableObject(IUpdateable* obj);
    // One pass over the live list: objects added during the pass are ticked in it; an entry
    // that moves up into the place of one removed during its own tick waits for the next frame.
    void Kw_OnUpdate();
    void Clear();

    std::size_t Count() const { return m_updateableObjectList.size(); }
    bool Contains(const IUpdateable* obj) const;

private:
    std::vector<ListenerRef<IUpdateable>> m_updateableObjectList;
};
