#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"

namespace engine
{

struct DrawState;

enum class AspectRatioSource
{
    Free,
    BasedOnWidth, // setting the width sets the height
    BasedOnHeight, // setting the height sets the width
};

// Something drawn at its object's position: a size in local units (centred on the object),
// a colour and an alpha. Base of UISprite and UILabel.
class UIWidget : public Component
{
public:
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color);
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);

    AspectRatioSource KeepAspectRatio() const { return m_aspectSource; }
    // Switching away from Free remembers the current width / height as the ratio to keep.
    void SetKeepAspectRatio(AspectRatioSource source);
    float AspectRatio() const { return m_aspect; }

    // Centred on the object, in local units.
    RectF LocalRect() const
    {
        return { -m_width * 0.5f, -m_height * 0.5f, static_cast<float>(m_width), static_cast<float>(m_height) };
    }

    // Adds this widget's commands for the frame.
    virtual void Emit(DrawList& list, const DrawState& state) = 0;

protected:
    virtual void OnColorChanged(const Color& /*before*/) { }

private:
    Color m_color;
    int m_width = 100;
    int m_height = 100;
    AspectRatioSource m_aspectSource = AspectRatioSource::Free;
    float m_aspect = 1.0f;
};

} // namespace engine
