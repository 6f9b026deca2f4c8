#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"

namespace engine
{

// The virtual portrait frame every layout is made for.
inline constexpr float kFrameWidth = 720.0f;
inline constexpr float kFrameHeight = 1280.0f;

// Where the world looks from: the camera's world position is the centre of the view. By
// default the view follows the frame rule: an output taller than 16:9 shows the frame's full
// width and more world above and below; a wider one shows the frame's full height
// (letterboxed). An explicit orthographic size, in world units per output pixel (the game's
// screen ratio), fixes the shown height at size x output height (the renderer's) instead.
// The first active camera drives the view; with none the view is the frame rule at (0, 0).
class Camera : public Component
{
public:
    float OrthographicSize() const { return m_size; }
    // 0 goes back to the frame rule.
    void SetOrthographicSize(float size)
    {
        m_size = size < 0.0f ? 0.0f : size;
        NotePictureChange();
    }
    const Color& ClearColor() const { return m_clear; }
    void SetClearColor(const Color& color)
    {
        m_clear = color;
        NotePictureChange();
    }

    float ViewHeight(float outputAspect) const;
    static float FrameRuleViewHeight(float outputAspect);

    void OnEnable() override;
    void OnDisable() override;

private:
    float m_size = 0.0f;
    Color m_clear { 0.0f, 0.0f, 0.0f, 1.0f };
};

} // namespace engine
