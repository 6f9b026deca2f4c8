#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine
{

// What a suspended routine waits for.
struct RoutineWait
{
    enum class Kind
    {
        Frame, // the next frame
        Seconds, // scaled time
        RealSeconds, // unscaled time
    };
    Kind kind = Kind::Frame;
    float seconds = 0.0f;
};

// A waiting routine (a C++20 coroutine). Write it as a member function of a component and
// start it with Component::StartRoutine; it runs until its first co_await at once and is
// resumed by the world's scheduler. It is cancelled (its frame freed) when its component
// is disabled or destroyed, so it may use `this` freely.
//
//     engine::Routine Desk::ReturnMyDesk()
//     {
//         co_await engine::WaitForSeconds(0.5f);
//         DoWork();
//     }
class Routine
{
public:
    struct promise_type
    {
        promise_type() = default; // g++ 12 would otherwise build it from the arguments
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept { }
        void unhandled_exception() noexcept { std::terminate(); } // nothing throws across the engine

        RoutineWait wait;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle)
        : m_handle(handle)
    {
    }
    Routine(Routine&& other) noexcept
        : m_handle(std::exchange(other.m_handle, nullptr))
    {
    }
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            Free();
            m_handle = std::exchange(other.m_handle, nullptr);
        }
        return *this;
    }
    ~Routine() { Free(); }

    bool Valid() const { return static_cast<bool>(m_handle); }
    bool Done() const { return !m_handle || m_handle.done(); }
    void Resume() { m_handle.resume(); }
    const RoutineWait& Wait() const { return m_handle.promise().wait; }

private:
    void Free()
    {
        if (m_handle)
            m_handle.destroy();
        m_handle = nullptr;
    }

    Handle m_handle;
};

namespace detail
{
struct RoutineAwaiter
{
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wait = wait; }
    void await_resume() const noexcept { }
};
} // namespace detail

// Resumes on the first frame at which this much scaled time has passed (at least one frame).
inline detail::RoutineAwaiter WaitForSeconds(float seconds)
{
    return { { RoutineWait::Kind::Seconds, seconds } };
}
// The same in unscaled time (runs on while the time scale is 0).
inline detail::RoutineAwaiter WaitForSecondsRealtime(float seconds)
{
    return { { RoutineWait::Kind::RealSeconds, seconds } };
}
// Resumes on the next frame.
inline detail::RoutineAwaiter WaitForFrame()
{
    return { { RoutineWait::Kind::Frame, 0.0f } };
}

} // namespace engine
