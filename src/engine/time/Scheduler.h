#pragma once

#include "engine/time/Routine.h"
#include "engine/time/Time.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace engine
{

class Component;

using InvokeId = std::uint64_t;
using RoutineId = std::uint64_t;
inline constexpr std::uint64_t kNoSchedule = 0;

// The world's delayed calls and routines, each owned by a component. Components reach it
// through their Invoke / StartRoutine helpers; the world cancels an owner's entries when it
// is disabled or destroyed.
class Scheduler
{
public:
    InvokeId Invoke(
        Component& owner, std::function<void()> fn, float delay, float interval, std::string name, const Time& time);
    RoutineId Start(Component& owner, Routine routine, std::string name, const Time& time);

    void CancelInvoke(const Component& owner, InvokeId id);
    void CancelInvokes(const Component& owner, std::string_view name); // empty name: all of the owner's
    bool IsInvoking(const Component& owner, std::string_view name) const;
    void StopRoutine(const Component& owner, RoutineId id);
    void StopRoutines(const Component& owner, std::string_view name); // empty name: all of the owner's
    bool IsRunning(const Component& owner, RoutineId id) const;
    void CancelOwner(const Component& owner);

    // Fires due calls and resumes due routines, in the order they were made.
    void Run(const Time& time);
    void Clear();

    std::size_t InvokeCount() const { return m_calls.size(); }
    std::size_t RoutineCount() const { return m_routines.size(); }

private:
    struct Call
    {
        const Component* owner;
        InvokeId id;
        std::string name;
        std::function<void()> fn;
        double due;
        float interval; // <= 0: once
        std::uint64_t frame; // made in this frame: not due before the next
        bool cancelled = false;
    };
    struct Entry
    {
        const Component* owner;
        RoutineId id;
        std::string name;
        Routine routine;
        double due = 0.0;
        bool realTime = false;
        std::uint64_t frame = 0;
        bool cancelled = false;
        bool running = false;
    };

    void Step(Entry& entry, const Time& time);
    bool IsDue(const Entry& entry, const Time& time) const;
    void Compact();
    template <typename Item> void Cancel(Item& item)
    {
        item.cancelled = true;
        m_anyCancelled = true;
    }

    std::deque<Call> m_calls; // deques: entries stay put while a call adds more
    std::deque<Entry> m_routines;
    std::uint64_t m_nextId = 1;
    int m_running = 0; // inside Run: cancelled entries are only marked
    bool m_anyCancelled = false; // some entry is marked and not yet erased
};

} // namespace engine
