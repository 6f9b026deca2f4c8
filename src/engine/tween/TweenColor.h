#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/tween/UITweener.h"

namespace engine
{

// Tweens the colour (alpha included) of the first widget of its object.
class TweenColor : public UITweener
{
public:
    const Color& From() const { return m_from; }
    const Color& To() const { return m_to; }
    void SetFrom(const Color& color) { m_from = color; }
    void SetTo(const Color& color) { m_to = color; }

protected:
    void Apply(float t, bool finished) override;

private:
    Color m_from;
    Color m_to;
};

} // namespace engine
