#pragma once

#include "engine/Clock.h"
#include "office/IUpdateable.h"
#include "ui/ChargeCountdown.h"
#include "uikit/UIBase.h"

#include <string>

namespace engine
{
class UILabel;
}

// A popup that shows the charge countdown line: the countdown ticks through the office's
// update list while it runs, and the popup leaves the list when it is deactivated or destroyed.
class CountdownPopup : public UIBase, public IUpdateable
{
public:
    void Kw_OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    const ChargeCountdown& countdown() const { return m_countdown; }

protected:
    // Starts the line towards target, from this frame, and joins the update list.
    void StartCountdown(engine::UILabel* line, std::string prefix, engine::DateTime target);

    ChargeCountdown m_countdown;
};
