#pragma once

#include "core/Defines.h"
#include "engine/scene/Component.h"

#include <functional>

// The office's status bar as the office controller sees it; the HUD's UITop is the one.
class OfficeTopBar : public engine::Component
{
public:
    using GameEndCallback = std::function<void(eGameEndType _type, int _index)>;

    // Shows the player's state again.
    virtual void Refresh() = 0;
    virtual void SetGameEndCallback(GameEndCallback callback) = 0;
};
