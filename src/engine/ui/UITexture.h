#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/UIWidget.h"

#include <memory>

namespace engine
{

class IRenderer;

// A widget that shows a picture made by the program (a screen capture) at the widget's size.
// The renderer's copy is made when it is first drawn and freed when the widget is destroyed
// (a renderer frees what is left when it goes).
class UITexture : public UIWidget
{
public:
    // Shows the picture (shared, never copied); null or empty shows nothing.
    void SetPicture(std::shared_ptr<const Picture> picture);
    const std::shared_ptr<const Picture>& GetPicture() const { return m_picture; }

    void Emit(DrawList& list, const DrawState& state) override;
    void OnDestroy() override;

private:
    void Release();

    std::shared_ptr<const Picture> m_picture;
    IRenderer* m_renderer = nullptr; // the renderer that holds m_texture
    TextureId m_texture = kNoTexture;
};

} // namespace engine
