#pragma once

#include "engine/Clock.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"

#include <string>

// The once-a-second countdown line that the adventure and part-time popups show towards a
// charge time. It counts frame time, not the clock: the minutes and seconds left are taken
// once when it starts (hours dropped) and then counted down; after 00:00 it shows 00:00
// once more and stops.
class ChargeCountdown
{
public:
    // frameTime: the duration of the current frame.
    void Start(engine::UILabel* line, std::string prefix, engine::DateTime target, float frameTime);
    void Stop() { m_isCheckTime = false; }
    // Called once a frame by the popup's own tick.
    void Tick(float frameTime);

    bool isCheckTime() const { return m_isCheckTime; }
    int remainMinute() const { return m_remainMinute; }
    int remainSecend() const { return m_remainSecend; }

private:
    engine::ObjectRef<engine::UILabel> m_line;
    std::string m_nextToChargingStr;
    bool m_isCheckTime = false;
    int m_remainMinute = 0;
    int m_remainSecend = 0;
    float m_time = 0.0f;
    float m_passTime = 0.0f;
};
