#pragma once

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine
{

class GameObject;
class Transform;
class World;

// A piece of behaviour on a game object, created with GameObject::AddComponent<T>().
// The world calls the hooks:
//   Awake      once, when the object is first active (for templates: after the builder ran)
//   OnEnable   each time it becomes active and enabled
//   Start      once, at the start of the first frame it is active and enabled
//   Update     every frame while active and enabled (engine widgets; the game ticks its own
//              objects through its own dispatcher and keeps Update for scene controllers)
//   OnDisable  each time it stops being active and enabled; its Invokes and routines end
//   OnDestroy  once, at the end of the frame of its Destroy
// Input hooks go to every component of the object under the pointer.
class Component : public Object
{
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *m_gameObject; }
    Transform& GetTransform() const;
    World& GetWorld() const { return *m_world; }

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_live; }

    virtual void Awake() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    // The engine's own is reached only by a class without one: it is not called again.
    virtual void Update() { m_noUpdate = true; }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }

    // Pointer pressed (true) or released (false) on this object's collider.
    virtual void OnPress(bool /*pressed*/) { }
    // Pressed and released on this object's collider.
    virtual void OnClick() { }
    virtual void OnApplicationPause(bool /*paused*/) { }
    virtual void OnApplicationQuit() { }

    // Calls fn after delay seconds of scaled time (on the first frame at or after it).
    InvokeId Invoke(std::function<void()> fn, float delay, std::string name = {});
    InvokeId InvokeRepeating(std::function<void()> fn, float delay, float interval, std::string name = {});
    void CancelInvoke(InvokeId id);
    void CancelInvoke(std::string_view name);
    void CancelInvokes();
    bool IsInvoking(std::string_view name = {}) const;

    // Runs the routine up to its first wait; kNoSchedule when it finished at once.
    RoutineId StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineId id);
    void StopRoutines(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

protected:
    Component() = default;
    // What it shows changed: the next frame's picture is built again.
    void NotePictureChange() const;

private:
    friend class GameObject;
    friend class World;

    GameObject* m_gameObject = nullptr;
    World* m_world = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_live = false; // OnEnable ran and OnDisable did not since
    bool m_started = false;
    bool m_startQueued = false;
    bool m_destroyRequested = false;
    bool m_retired = false; // being destroyed at the end of the frame
    bool m_noUpdate = false; // its class has no Update of its own
    std::size_t m_updateSlot = 0;
    std::size_t m_tickSlot = 0;
};

} // namespace engine
