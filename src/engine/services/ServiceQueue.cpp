/*
 * Swaps the pending list out before running it, so a task can post without disturbing the loop's
 * iterators.
 */
#include "engine/services/ServiceQueue.h"

#include <utility>

namespace engine::services
{

void ServiceQueue::Post(Task task)
{
    // Calling an empty std::function would throw in Pump, so it is dropped here.
    if (task)
        m_tasks.push_back(std::move(task));
}

std::size_t ServiceQueue::Pump()
{
    std::vector<Task> batch;
    batch.swap(m_tasks);
    for (auto& task : batch)
        task();
    return batch.size();
}

} // namespace engine::services
