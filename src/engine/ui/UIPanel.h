#pragma once

#include "engine/math/Vec2.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"

namespace engine
{

// A clip region: centre and size in the panel's local units.
struct ClipRegion
{
    float centerX = 0.0f;
    float centerY = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const ClipRegion&) const = default;
};

// Groups what is under its object: its alpha multiplies theirs and, with clipping on, they
// are cut to its clip region (the commands' clip) and cannot be tapped outside it.
// A scroll view moves its object and shifts the clip offset back, so the region stays put.
class UIPanel : public Component
{
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);

    bool Clipping() const { return m_clipping; }
    void SetClipping(bool clipping)
    {
        m_clipping = clipping;
        NotePictureChange();
    }
    const ClipRegion& GetClipRegion() const { return m_region; }
    void SetClipRegion(const ClipRegion& region)
    {
        m_region = region;
        NotePictureChange();
    }
    Vec2 ClipOffset() const { return m_offset; }
    void SetClipOffset(Vec2 offset)
    {
        m_offset = offset;
        NotePictureChange();
    }

    // The clip region moved by the clip offset, lower-left corner and size, local units.
    RectF LocalClipRect() const
    {
        return { m_region.centerX + m_offset.x - m_region.width * 0.5f,
            m_region.centerY + m_offset.y - m_region.height * 0.5f, m_region.width, m_region.height };
    }

private:
    float m_alpha = 1.0f;
    bool m_clipping = false;
    ClipRegion m_region;
    Vec2 m_offset;
};

} // namespace engine
