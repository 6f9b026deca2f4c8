#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace engine::services
{

// Completions and events of the platform services wait here until the main loop pumps the
// queue at the start of a frame, so no callback ever runs inside the call that asked for it.
// Main thread only, like everything else in the game.
class ServiceQueue
{
public:
    using Task = std::function<void()>;

    void Post(Task task);
    // Runs what was posted before this call, in order. Tasks posted while it runs wait for the
    // next pump, so a completion that asks again cannot keep a frame from ending.
    std::size_t Pump();
    std::size_t PendingCount() const { return m_tasks.size(); }

private:
    std::vector<Task> m_tasks;
};

} // namespace engine::services
