#pragma once

#include "engine/render/Atlas.h"
#include "engine/ui/UIWidget.h"

#include <string>

namespace engine
{

// A sprite of the atlases by name. A name no atlas has draws the placeholder (texture
// kNoTexture) at the widget's size and logs one warning per name; an empty name draws nothing.
class UISprite final : public UIWidget
{
public:
    const std::string& SpriteName() const { return m_name; }
    void SetSpriteName(std::string name);
    // A name is set and no atlas has it.
    bool IsMissing() const { return !m_name.empty() && !Frame(); }
    // The atlas page of the sprite, empty when missing.
    std::string AtlasName() const;
    // Whether any atlas has a sprite of that name (for "{0}Press" faces and the like).
    bool HasSprite(const std::string& name) const;
    const SpriteFrame* Frame() const;

    // The widget takes the picture's size in pixels.
    void MakePixelPerfect();
    // Pixel art at factor times its size: pixel-perfect, then the width set to factor x the
    // picture's width (cut to a whole number) with the height following the aspect ratio.
    // A missing sprite keeps its size: there is no picture to scale.
    void SizeToPicture(float factor);

    // Draws with the atlas's 9-slice border (stretching only the middle).
    bool Sliced() const { return m_sliced; }
    void SetSliced(bool sliced)
    {
        m_sliced = sliced;
        NotePictureChange();
    }
    // Local units per border pixel of a sliced sprite (pixel art shown at 5x: 5).
    float BorderScale() const { return m_borderScale; }
    void SetBorderScale(float scale)
    {
        m_borderScale = scale;
        NotePictureChange();
    }
    float FillAmount() const { return m_fill; }
    void SetFillAmount(float amount);
    FillDirection GetFillDirection() const { return m_direction; }
    void SetFillDirection(FillDirection direction)
    {
        m_direction = direction;
        NotePictureChange();
    }

    void Emit(DrawList& list, const DrawState& state) override;

private:
    void Resolve() const;

    std::string m_name;
    bool m_sliced = false;
    float m_borderScale = 1.0f;
    float m_fill = 1.0f;
    FillDirection m_direction = FillDirection::Horizontal;
    mutable const SpriteFrame* m_frame = nullptr;
    mutable TextureId m_texture = kNoTexture;
    mutable std::uint64_t m_generation = 0; // atlases looked at; 0: look again
};

} // namespace engine
