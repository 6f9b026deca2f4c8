/*
 * Uploads the picture to the current renderer at the first Emit and draws that texture from then
 * on. The remembered renderer tells whether the texture is still usable: a new picture or another
 * renderer leads to a fresh upload. Release clears both fields together.
 */
#include "engine/ui/UITexture.h"

#include "engine/math/Vec2.h"
#include "engine/scene/DrawState.h"
#include "engine/scene/World.h"

#include <cmath>

namespace engine
{

void UITexture::OnDestroy()
{
    Release();
}

void UITexture::Release()
{
    // The loop may have taken its renderer back (and freed every picture with it): only free
    // what the current one holds.
    if (m_texture != kNoTexture && m_renderer == &GetWorld().Renderer())
        m_renderer->ReleaseTexture(m_texture);
    m_texture = kNoTexture;
    m_renderer = nullptr;
}

void UITexture::SetPicture(std::shared_ptr<const Picture> picture)
{
    // Clearing the remembered renderer here is what makes the next Emit upload the new picture.
    Release();
    m_picture = std::move(picture);
    NotePictureChange();
}

void UITexture::Emit(DrawList& list, const DrawState& state)
{
    if (!m_picture || m_picture->Empty())
        return;
    IRenderer& renderer = GetWorld().Renderer();
    if (m_renderer != &renderer)
    {
        Release();
        m_renderer = &renderer;
        m_texture = renderer.CreateTexture(m_picture->width, m_picture->height, m_picture->argb);
    }
    // The renderer is remembered even if creation gave no texture, so a failed upload is not
    // retried each frame, only after a new picture or renderer.
    if (m_texture == kNoTexture)
        return;
    SpriteCommand command;
    const Vec2 center = state.matrix.Apply({ 0.0f, 0.0f });
    command.texture = m_texture;
    command.source = { 0, 0, m_picture->width, m_picture->height };
    command.centerX = center.x;
    command.centerY = center.y;
    command.width = static_cast<float>(Width()) * std::fabs(state.scaleX);
    command.height = static_cast<float>(Height()) * std::fabs(state.scaleY);
    command.rotationDegrees = state.rotation;
    command.color = GetColor();
    command.color.a *= state.alpha;
    command.clip = state.clip;
    list.Add(std::move(command));
}

} // namespace engine
