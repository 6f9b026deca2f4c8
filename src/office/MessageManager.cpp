/*
 * Keeps at most one listener per receiver and calls it synchronously from inside SendMessage. A
 * destroyed scene object is noticed only at the next send to its receiver, which then drops the
 * entry.
 */
#include "office/MessageManager.h"

#include "engine/Log.h"

#include <memory>

namespace
{
std::unique_ptr<MessageManager>& InstanceSlot()
{
    // Local to the function, so it is constructed on first use, even during another file's static
    // initialisation.
    static std::unique_ptr<MessageManager> instance;
    return instance;
}
} // namespace

MessageManager& MessageManager::Instance()
{
    auto& slot = InstanceSlot();
    if (!slot)
        slot = std::make_unique<MessageManager>();
    return *slot;
}

void MessageManager::ResetInstance()
{
    // The old object is destroyed here, so references taken earlier from Instance() must not be
    // used afterwards.
    InstanceSlot() = std::make_unique<MessageManager>();
}

void MessageManager::AttachListener(eMessageReceiver type, IMessageable* obj)
{
    // emplace leaves an existing entry untouched and reports false.
    if (!m_listenerList.emplace(static_cast<int>(type), ListenerRef<IMessageable>(obj)).second)
        engine::Log::Warning("MessageManager:: AttachListener - key is Already Contains.");
}

void MessageManager::SendMessage(eMessageReceiver type, eMessageType msgType, const std::string& msgValue)
{
    const auto it = m_listenerList.find(static_cast<int>(type));
    if (it == m_listenerList.end())
        return;
    IMessageable* listener = it->second.Get();
    if (!listener)
    {
        engine::Log::Warning("MessageManager:: SendMessage - obj is null.");
        m_listenerList.erase(it);
        return;
    }
    // The listener may attach, clear or send again from inside: nothing of the map is used after.
    listener->OnMessage(msgType, msgValue);
}

void MessageManager::Clear()
{
    m_listenerList.clear();
}
