/*
 * Passes a component's state changes to its world, and its delayed calls and routines to the
 * world's scheduler together with the component they belong to. The scheduling methods use m_world
 * unchecked, so the component must already be on an object; SetEnabled and NotePictureChange also
 * work before that.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine
{

Transform& Component::GetTransform() const
{
    return m_gameObject->GetTransform();
}

void Component::NotePictureChange() const
{
    if (m_world)
        m_world->NotePictureChange();
}

void Component::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    // Written before Sync, so that the world finds the new value.
    m_enabled = enabled;
    if (m_world) // not yet on an object: its hooks start when it is added
        m_world->Sync(*this);
}

InvokeId Component::Invoke(std::function<void()> fn, float delay, std::string name)
{
    // An interval of 0 marks a single call; InvokeRepeating takes the same path with its own
    // interval.
    return m_world->m_scheduler.Invoke(*this, std::move(fn), delay, 0.0f, std::move(name), m_world->m_time);
}

InvokeId Component::InvokeRepeating(std::function<void()> fn, float delay, float interval, std::string name)
{
    return m_world->m_scheduler.Invoke(*this, std::move(fn), delay, interval, std::move(name), m_world->m_time);
}

void Component::CancelInvoke(InvokeId id)
{
    m_world->m_scheduler.CancelInvoke(*this, id);
}

void Component::CancelInvoke(std::string_view name)
{
    // An empty name is ignored, because CancelInvokes passes one to the same scheduler call to
    // mean all of them.
    if (!name.empty())
        m_world->m_scheduler.CancelInvokes(*this, name);
}

void Component::CancelInvokes()
{
    m_world->m_scheduler.CancelInvokes(*this, {});
}

bool Component::IsInvoking(std::string_view name) const
{
    return m_world->m_scheduler.IsInvoking(*this, name);
}

RoutineId Component::StartRoutine(Routine routine, std::string name)
{
    return m_world->m_scheduler.Start(*this, std::move(routine), std::move(name), m_world->m_time);
}

void Component::StopRoutine(RoutineId id)
{
    m_world->m_scheduler.StopRoutine(*this, id);
}

void Component::StopRoutines(std::string_view name)
{
    // Same guard as for Invokes: the empty name is what StopAllRoutines passes.
    if (!name.empty())
        m_world->m_scheduler.StopRoutines(*this, name);
}

void Component::StopAllRoutines()
{
    m_world->m_scheduler.StopRoutines(*this, {});
}

bool Component::IsRoutineRunning(RoutineId id) const
{
    return m_world->m_scheduler.IsRunning(*this, id);
}

} // namespace engine
