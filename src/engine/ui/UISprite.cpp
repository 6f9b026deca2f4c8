/*
 * Looks a sprite name up in the world's atlases and draws the frame found as a sprite command.
 * Resolve caches frame and texture and repeats the lookup only when the atlas generation moves or
 * the name changes, so readers of the cached fields must go through it or Frame first. Emit drops
 * sprites that lie wholly outside the clip.
 */
#include "engine/ui/UISprite.h"

#include "engine/scene/DrawState.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void UISprite::SetSpriteName(std::string name)
{
    if (name == m_name)
        return;
    m_name = std::move(name);
    // Must come before IsMissing below, which resolves through Frame and would otherwise judge the
    // new name by the old frame.
    m_generation = 0;
    NotePictureChange();
    if (IsMissing())
        GetWorld().WarnMissingSprite(m_name);
}

void UISprite::Resolve() const
{
    World& world = GetWorld();
    if (m_generation == world.AtlasGeneration())
        return;
    // Stored even when the name is not found, so a missing sprite is not searched for again until
    // the atlases change.
    m_generation = world.AtlasGeneration();
    m_frame = m_name.empty() ? nullptr : world.Atlases().Find(m_name);
    m_texture = m_frame ? world.AtlasTexture(m_frame->atlas) : kNoTexture;
}

const SpriteFrame* UISprite::Frame() const
{
    Resolve();
    return m_frame;
}

std::string UISprite::AtlasName() const
{
    const SpriteFrame* frame = Frame();
    return frame ? frame->atlas : std::string();
}

bool UISprite::HasSprite(const std::string& name) const
{
    return GetWorld().Atlases().Find(name) != nullptr;
}

void UISprite::MakePixelPerfect()
{
    if (const SpriteFrame* frame = Frame())
        SetSize(frame->rect.w, frame->rect.h);
}

void UISprite::SizeToPicture(float factor)
{
    // Scaling the size it has would grow a placeholder by the factor at every call, and an
    // animation calls this at every frame.
    if (!Frame())
        return;
    // The order matters: the picture's size is set first, then BasedOnWidth records its ratio, and
    // SetWidth derives the height from that. A 15 x 10 picture at factor 2.5 gets width 37 (37.5
    // cut) and height 25. The widget ends in Free whatever mode it had before.
    SetKeepAspectRatio(AspectRatioSource::Free);
    MakePixelPerfect();
    SetKeepAspectRatio(AspectRatioSource::BasedOnWidth);
    SetWidth(static_cast<int>(factor * static_cast<float>(Width())));
    SetKeepAspectRatio(AspectRatioSource::Free);
}

void UISprite::SetFillAmount(float amount)
{
    m_fill = std::clamp(amount, 0.0f, 1.0f);
    NotePictureChange();
}

void UISprite::Emit(DrawList& list, const DrawState& state)
{
    if (m_name.empty())
        return;
    Resolve();
    SpriteCommand command;
    const Vec2 center = state.matrix.Apply({ 0.0f, 0.0f });
    command.centerX = center.x;
    command.centerY = center.y;
    command.width = static_cast<float>(Width()) * std::fabs(state.scaleX);
    command.height = static_cast<float>(Height()) * std::fabs(state.scaleY);
    if (state.clip)
    {
        // Nothing of it inside the clip: skip it (long scroll lists).
        const float reach = std::max(command.width, command.height);
        // The larger side is never less than half the diagonal (60 x 80: 80 against 50), so a
        // rotated sprite is not dropped while a corner still shows.
        const RectF& clip = *state.clip;
        if (center.x + reach < clip.x || center.x - reach > clip.x + clip.w || center.y + reach < clip.y
            || center.y - reach > clip.y + clip.h)
            return;
        command.clip = clip;
    }
    command.texture = m_texture;
    if (m_frame)
    {
        command.source = m_frame->rect;
        if (m_sliced)
        {
            command.border = m_frame->border;
            command.borderScale = m_borderScale * std::fabs(state.scaleX);
        }
    }
    command.rotationDegrees = state.rotation;
    command.color = GetColor();
    command.color.a *= state.alpha;
    command.fillAmount = m_fill;
    command.fill = m_direction;
    list.Add(std::move(command));
}

} // namespace engine
