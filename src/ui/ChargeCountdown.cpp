/*
 * Counts down by adding up frame times and rewrites the label each time just over a second has
 * gathered. Start primes the two timers equally, so the first Tick merely adds a frame and the
 * next one writes.
 */
#include "ui/ChargeCountdown.h"

#include "engine/Format.h"

void ChargeCountdown::Start(engine::UILabel* line, std::string prefix, engine::DateTime target, float frameTime)
{
    m_line = line;
    m_nextToChargingStr = std::move(prefix);
    m_time = frameTime;
    m_passTime = frameTime;
    // Parts of the interval, each with the interval's sign (a passed target gives negatives).
    const std::int64_t left = target.SecondsSince(engine::Clock::Now());
    // For example, 90 seconds left gives 1 and 30, while a target passed 90 seconds ago gives -1
    // and -30.
    m_remainMinute = static_cast<int>(left / 60 % 60);
    m_remainSecend = static_cast<int>(left % 60);
    m_isCheckTime = true;
}

void ChargeCountdown::Tick(float frameTime)
{
    if (!m_isCheckTime)
        return;
    if (m_time <= m_passTime)
    {
        m_time += frameTime;
        return;
    }
    std::string text;
    if (m_remainMinute < 0 || m_remainSecend < 0)
    {
        text = m_nextToChargingStr + " 00:00";
        m_isCheckTime = false;
    }
    else
    {
        text = engine::Format("{0} {1:00}:{2:00}", m_nextToChargingStr, m_remainMinute, m_remainSecend);
        // The values shown are lowered for the next round: 01:00 becomes 0 and 59, and 00:00
        // becomes -1 and 59, which ends the count next time.
        if (--m_remainSecend < 0)
        {
            m_remainMinute -= 1;
            m_remainSecend = 59;
        }
    }
    if (m_line)
        m_line->SetText(text);
    m_time = frameTime;
    m_passTime = frameTime + 1.0f;
}
