/*
 * Turns elapsed time into a factor from 0 to 1, eases it and hands it to the subclass's Apply.
 * Update and Play both go through Advance, which handles the delay, the step and the end of a run,
 * and shows the result through Sample.
 */
#include "engine/tween/UITweener.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void UITweener::Play(bool forward)
{
    m_forward = forward;
    if (!Enabled())
    {
        m_started = false;
        SetEnabled(true);
    }
    const Time& time = GetWorld().GetTime();
    // The zero delta shows the current value at once without moving it, but a zero duration with
    // no delay left finishes right here.
    Advance(m_ignoreTimeScale ? time.UnscaledElapsedTime() : time.ElapsedTime(), 0.0f);
}

void UITweener::ResetToBeginning()
{
    m_started = false;
    m_factor = m_forward ? 0.0f : 1.0f;
    Sample(m_factor, false);
}

void UITweener::Sample(float factor, bool finished)
{
    m_factor = std::clamp(factor, 0.0f, 1.0f);
    Apply(ApplyEase(m_ease, m_factor), finished);
}

void UITweener::Update()
{
    const Time& time = GetWorld().GetTime();
    if (m_ignoreTimeScale)
        Advance(time.UnscaledElapsedTime(), time.UnscaledDeltaTime());
    else
        Advance(time.ElapsedTime(), time.DeltaTime());
}

void UITweener::Advance(double now, float delta)
{
    if (!m_started)
    {
        m_started = true;
        m_startTime = now + m_delay;
        delta = 0.0f;
    }
    if (now < m_startTime)
        return;
    // Only the part of this frame after the delay counts.
    delta = static_cast<float>(std::min<double>(delta, now - m_startTime));
    // If the delay ended 0.01 s ago in a 0.016 s frame, delta is 0.01 here; a zero duration takes
    // the whole way in one step.
    const float step = m_duration > 0.0f ? delta / m_duration : 1.0f;
    m_factor += m_forward ? step : -step;
    if (m_style == TweenStyle::Loop)
    {
        // 1.25 wraps to 0.25, while exactly 1 stays and is shown as the end.
        if (m_factor > 1.0f)
            m_factor -= std::floor(m_factor);
        else if (m_factor < 0.0f)
            m_factor += std::ceil(-m_factor);
    }
    else if (m_style == TweenStyle::PingPong)
    {
        if (m_factor > 1.0f)
        {
            // The overshoot is reflected: 1.25 becomes 0.75, now moving backwards.
            m_factor = 1.0f - (m_factor - std::floor(m_factor));
            m_forward = !m_forward;
        }
        else if (m_factor < 0.0f)
        {
            m_factor = -m_factor;
            m_factor -= std::floor(m_factor);
            m_forward = !m_forward;
        }
    }
    // The tolerance lets a sum of rounded steps still count as having arrived.
    const bool done = m_style == TweenStyle::Once
        && (m_duration <= 0.0f || (m_forward && m_factor >= 1.0f - 1e-6f) || (!m_forward && m_factor <= 1e-6f));
    if (!done)
    {
        Sample(m_factor, false);
        return;
    }
    m_factor = m_forward ? 1.0f : 0.0f;
    Sample(m_factor, true);
    // Disabled before the callbacks run, so one that calls Play again leaves the tween enabled.
    SetEnabled(false);
    m_onFinished.Invoke();
}

} // namespace engine
