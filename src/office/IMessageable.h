#pragma once

#include "core/Defines.h"

#include <string>

// A receiver of MessageManager's commands.
class IMessageable
{
public:
    virtual ~IMessageable() = default;
    // msgValue is empty where the command carries nothing.
    virtual void OnMessage(eMessageType msgType, const std::string& msgValue) = 0;
};
