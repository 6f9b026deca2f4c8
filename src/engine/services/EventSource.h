#pragma once

#include "engine/services/ServiceQueue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::services
{

// An event of a platform service. Raising it only queues it; the subscribers present when
// the queue is pumped receive it. Subscribing twice means being called twice, as on the
// phone platforms, so handlers must be harmless when repeated.
template <typename Event> class EventSource
{
public:
    using Handler = std::function<void(const Event&)>;
    using Token = std::uint64_t;

    explicit EventSource(ServiceQueue& queue)
        : m_queue(queue)
        , m_handlers(std::make_shared<Handlers>())
    {
    }
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;

    Token Subscribe(Handler handler)
    {
        const Token token = m_handlers->next++;
        m_handlers->list.emplace_back(token, std::move(handler));
        return token;
    }

    void Unsubscribe(Token token)
    {
        auto& list = m_handlers->list;
        std::erase_if(list, [token](const auto& entry) { return entry.first == token; });
    }

    std::size_t SubscriberCount() const { return m_handlers->list.size(); }

    void Raise(Event event)
    {
        // The queue may outlive the service that raised the event: hold the handlers weakly.
        std::weak_ptr<Handlers> weak = m_handlers;
        m_queue.Post(
            [weak, event = std::move(event)]
            {
                const auto handlers = weak.lock();
                if (!handlers)
                    return;
                // A handler may subscribe or unsubscribe while we deliver: call the ones of now.
                const auto list = handlers->list;
                for (const auto& [token, handler] : list)
                    if (handler)
                        handler(event);
            });
    }

private:
    struct Handlers
    {
        Token next = 1;
        std::vector<std::pair<Token, Handler>> list;
    };

    ServiceQueue& m_queue;
    std::shared_ptr<Handlers> m_handlers;
};

} // namespace engine::services
