#pragma once

#include "engine/tween/UITweener.h"

namespace engine
{

// Tweens the alpha of the UIPanel of its object, or else of its first widget.
class TweenAlpha : public UITweener
{
public:
    float From() const { return m_from; }
    float To() const { return m_to; }
    void SetFrom(float alpha) { m_from = alpha; }
    void SetTo(float alpha) { m_to = alpha; }

protected:
    void Apply(float t, bool finished) override;

private:
    float m_from = 1.0f;
    float m_to = 1.0f;
};

} // namespace engine
