/*
 * Keeps delayed calls and coroutines in two queues and fires those that are due when Run is called
 * for a frame. Each entry carries a due time and the number of the frame it was last set in, and
 * both must have passed before it fires. User code may add or cancel entries while it is being
 * run, so cancelling only marks an entry, and Compact erases the marked ones once m_running is
 * back to 0.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

namespace engine
{

namespace
{
// Sums of frame times miss round figures by a hair; a wait of 1 s after ten 0.1 s frames is due.
constexpr double kTimeSlack = 1e-6;

// The entries that stay keep their order, which is the order Run fires them in.
template <typename Container> void EraseCancelled(Container& container)
{
    container.erase(
        std::remove_if(container.begin(), container.end(), [](const auto& entry) { return entry.cancelled; }),
        container.end());
}
} // namespace

InvokeId Scheduler::Invoke(
    Component& owner, std::function<void()> fn, float delay, float interval, std::string name, const Time& time)
{
    // Calls and routines share one counter that starts at 1, so no id equals kNoSchedule.
    const InvokeId id = m_nextId++;
    m_calls.push_back({ &owner, id, std::move(name), std::move(fn), time.ElapsedTime() + std::max(delay, 0.0f),
        interval, time.FrameCount() });
    return id;
}

RoutineId Scheduler::Start(Component& owner, Routine routine, std::string name, const Time& time)
{
    if (!routine.Valid())
        return kNoSchedule;
    const RoutineId id = m_nextId++;
    m_routines.push_back({ &owner, id, std::move(name), std::move(routine) });
    // A routine runs up to its first wait at once.
    const std::size_t index = m_routines.size() - 1;
    // Counts as running, so that a cancel made by the routine itself does not free its coroutine
    // frame while it executes.
    ++m_running;
    Step(m_routines[index], time);
    --m_running;
    // Read before Compact, which may erase the entry and shift the index.
    const bool finished = m_routines[index].cancelled;
    if (m_running == 0)
        Compact();
    return finished ? kNoSchedule : id;
}

void Scheduler::Step(Entry& entry, const Time& time)
{
    entry.running = true;
    entry.routine.Resume();
    entry.running = false;
    if (entry.routine.Done())
        Cancel(entry);
    // Either the routine ended or it was cancelled during Resume; there is no new wait to read.
    if (entry.cancelled)
        return;
    const RoutineWait& wait = entry.routine.Wait();
    entry.frame = time.FrameCount();
    entry.realTime = wait.kind == RoutineWait::Kind::RealSeconds;
    const double now = entry.realTime ? time.UnscaledElapsedTime() : time.ElapsedTime();
    // A frame wait is due at once by time, so only the frame number in IsDue holds it back until
    // the next frame.
    entry.due = wait.kind == RoutineWait::Kind::Frame ? now : now + std::max(wait.seconds, 0.0f);
}

bool Scheduler::IsDue(const Entry& entry, const Time& time) const
{
    if (entry.cancelled || time.FrameCount() <= entry.frame)
        return false;
    const double now = entry.realTime ? time.UnscaledElapsedTime() : time.ElapsedTime();
    return now + kTimeSlack >= entry.due;
}

void Scheduler::Run(const Time& time)
{
    ++m_running;
    // Entries added while running wait for their own due time: they carry this frame's number.
    for (std::size_t i = 0; i < m_calls.size(); ++i)
    {
        Call& call = m_calls[i];
        if (call.cancelled || time.FrameCount() <= call.frame || time.ElapsedTime() + kTimeSlack < call.due)
            continue;
        // The next due time counts from the last one, not from now, so late frames add no drift:
        // due at 1.0 with interval 0.5 and fired at 1.2, it is next due at 1.5. A call fires at
        // most once a frame, even when several intervals have passed.
        if (call.interval > 0.0f)
        {
            call.due += call.interval;
            call.frame = time.FrameCount();
            auto fn = call.fn; // the call may cancel itself
            fn();
        }
        else
        {
            // Marked before it runs, so IsInvoking no longer counts it and the function may
            // schedule itself anew. The function is moved out and lives on the stack during the
            // call.
            Cancel(call);
            auto fn = std::move(call.fn);
            fn();
        }
    }
    // The size is read again on each turn, as a routine may start others. Those have already run
    // to their first wait and carry this frame's number, so they are passed over.
    for (std::size_t i = 0; i < m_routines.size(); ++i)
        if (IsDue(m_routines[i], time))
            Step(m_routines[i], time);
    --m_running;
    if (m_running == 0)
        Compact();
}

void Scheduler::Compact()
{
    // Components are disabled by the hundred: most cancel nothing, and then nothing moves.
    if (!m_anyCancelled)
        return;
    m_anyCancelled = false;
    EraseCancelled(m_calls);
    EraseCancelled(m_routines);
}

void Scheduler::CancelInvoke(const Component& owner, InvokeId id)
{
    for (auto& call : m_calls)
        if (call.owner == &owner && call.id == id)
            Cancel(call);
    if (m_running == 0)
        Compact();
}

void Scheduler::CancelInvokes(const Component& owner, std::string_view name)
{
    for (auto& call : m_calls)
        if (call.owner == &owner && (name.empty() || call.name == name))
            Cancel(call);
    if (m_running == 0)
        Compact();
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name) const
{
    return std::any_of(m_calls.begin(), m_calls.end(),
        [&](const Call& call)
        { return !call.cancelled && call.owner == &owner && (name.empty() || call.name == name); });
}

void Scheduler::StopRoutine(const Component& owner, RoutineId id)
{
    for (auto& entry : m_routines)
        if (entry.owner == &owner && entry.id == id)
            Cancel(entry);
    if (m_running == 0)
        Compact();
}

void Scheduler::StopRoutines(const Component& owner, std::string_view name)
{
    for (auto& entry : m_routines)
        if (entry.owner == &owner && (name.empty() || entry.name == name))
            Cancel(entry);
    if (m_running == 0)
        Compact();
}

bool Scheduler::IsRunning(const Component& owner, RoutineId id) const
{
    return std::any_of(m_routines.begin(), m_routines.end(),
        [&](const Entry& entry) { return !entry.cancelled && entry.owner == &owner && entry.id == id; });
}

void Scheduler::CancelOwner(const Component& owner)
{
    // An empty name matches every entry of the owner.
    CancelInvokes(owner, {});
    StopRoutines(owner, {});
}

void Scheduler::Clear()
{
    // Only outside Run: the world clears it when it is torn down.
    m_calls.clear();
    m_routines.clear();
}

} // namespace engine
