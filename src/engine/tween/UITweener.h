#pragma once

#include "engine/scene/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/tween/Easing.h"

namespace engine
{

enum class TweenStyle
{
    Once,
    Loop,
    PingPong,
};

// A value tween: it plays while it is enabled, from its start (factor 0) to its end
// (factor 1) over the duration after a delay, or back when played in reverse. A tween that is
// enabled in a template plays from the first frame. Played once, it disables itself at its
// end and calls its on-finished callbacks. UI tweens run in unscaled time unless told not to.
class UITweener : public Component
{
public:
    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds < 0.0f ? 0.0f : seconds; }
    float Delay() const { return m_delay; }
    void SetDelay(float seconds) { m_delay = seconds < 0.0f ? 0.0f : seconds; }
    Ease Method() const { return m_ease; }
    void SetMethod(Ease ease) { m_ease = ease; }
    TweenStyle Style() const { return m_style; }
    void SetStyle(TweenStyle style) { m_style = style; }
    bool IgnoreTimeScale() const { return m_ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { m_ignoreTimeScale = ignore; }

    // Enables the tween and plays it from where it stands, forward or in reverse; the delay
    // counts again when it was not playing.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction (factor 0 forward, 1 in reverse), shown at once.
    void ResetToBeginning();
    // Moves to this factor (0..1) and shows its value, without playing.
    void Sample(float factor, bool finished);

    float Factor() const { return m_factor; }
    bool IsForward() const { return m_forward; }

    CallbackList<>& OnFinished() { return m_onFinished; }
    void SetOnFinished(std::function<void()> fn) { m_onFinished.Set(std::move(fn)); }
    void AddOnFinished(std::function<void()> fn, bool oneShot = false) { m_onFinished.Add(std::move(fn), oneShot); }

    void Update() override;

protected:
    // Shows the eased value t (0 the start, 1 the end).
    virtual void Apply(float t, bool finished) = 0;

private:
    void Advance(double now, float delta);

    float m_duration = 1.0f;
    float m_delay = 0.0f;
    Ease m_ease = Ease::Linear;
    TweenStyle m_style = TweenStyle::Once;
    bool m_ignoreTimeScale = true;
    bool m_forward = true;
    bool m_started = false;
    double m_startTime = 0.0;
    float m_factor = 0.0f;
    CallbackList<> m_onFinished;
};

} // namespace engine
