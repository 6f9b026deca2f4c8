#pragma once

#include "core/Defines.h"
#include "office/IMessageable.h"
#include "office/ListenerRef.h"

#include <map>
#include <string>

// Delivers a command (a message type and a text) to the one listener registered under a
// receiver, at once, without the sender holding a reference to it. It does not own its
// listeners; a scene object destroyed while registered reads as null.
class MessageManager
{
public:
    static MessageManager& Instance();
    // A fresh, empty instance (tests).
    static void ResetInstance();

    // A receiver that is registered already keeps its earlier listener (with a warning).
    void AttachListener(eMessageReceiver type, IMessageable* obj);
    void SendMessage(eMessageReceiver type, eMessageType msgType, const std::string& msgValue);
    void Clear();

    bool IsAttached(eMessageReceiver type) const { return m_listenerList.count(static_cast<int>(type)) != 0; }

private:
    std::map<int, ListenerRef<IMessageable>> m_listenerList;
};
