/*
 * Keeps pre-scaled copies of texture parts in a map keyed by source, part and drawn size. Find
 * records a request and makes the copy when the same key comes back in a later frame; EndFrame
 * moves the frame counter on and drops stale entries. The counter is what tells two frames apart,
 * so without EndFrame no copy would ever be made. The copies belong to this class and must go
 * before the SDL renderer does.
 */
#include "engine/render/ScaledCopies.h"

#include <SDL.h>
#include <algorithm>
#include <functional>
#include <vector>

namespace engine
{

namespace
{

// Frames an entry outlives its last use: one last drawn in frame 5 survives the end of frame 35
// and goes at the end of frame 36.
constexpr std::uint64_t kKeepFrames = 30;

} // namespace

ScaledCopies::ScaledCopies(SDL_Renderer* renderer)
    : m_renderer(renderer)
{
}

ScaledCopies::~ScaledCopies()
{
    for (auto& [key, entry] : m_entries)
        SDL_DestroyTexture(entry.copy.texture);
}

std::size_t ScaledCopies::KeyHash::operator()(const Key& k) const
{
    std::size_t h = std::hash<const void*>()(k.source);
    for (int v : { k.x, k.y, k.w, k.h, k.width, k.height })
        h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
}

ScaledCopies::Copy ScaledCopies::Find(SDL_Texture* source, const SDL_Rect& src, int w, int h)
{
    // A part drawn at its own size gains nothing from a copy.
    if (w == src.w && h == src.h)
        return {};
    const Key key { source, src.x, src.y, src.w, src.h, w, h };
    auto [it, added] = m_entries.try_emplace(key, Entry { {}, m_frame, m_frame });
    Entry& entry = it->second;
    entry.lastFrame = m_frame;
    // Two uses within one frame do not count as two frames. A failed MakeCopy leaves the texture
    // null, so the next Find tries again.
    if (entry.copy.texture == nullptr && entry.firstFrame < m_frame)
        entry.copy = MakeCopy(key);
    return entry.copy;
}

// Keys hold the bare pointer, so a new texture at the same address would otherwise find the old
// one's copies.
void ScaledCopies::Forget(SDL_Texture* source)
{
    std::erase_if(m_entries,
        [source](const auto& item)
        {
            if (item.first.source != source)
                return false;
            SDL_DestroyTexture(item.second.copy.texture);
            return true;
        });
}

ScaledCopies::Copy ScaledCopies::MakeCopy(const Key& key)
{
    SDL_Texture* copy
        = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (copy == nullptr)
        return {};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(key.source, &blend);
    SDL_GetTextureColorMod(key.source, &r, &g, &b);
    SDL_GetTextureAlphaMod(key.source, &a);
    // The part is copied raw, without blend or tint, because the tint of each draw is applied to
    // the copy later. The source's own settings are put back below.
    SDL_SetTextureBlendMode(key.source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(key.source, 255, 255, 255);
    SDL_SetTextureAlphaMod(key.source, 255);

    // A copy can be requested while another texture is the target, as when the back picture is
    // drawn, so the target is remembered.
    SDL_Texture* target = SDL_GetRenderTarget(m_renderer);
    SDL_SetRenderTarget(m_renderer, copy);
    const SDL_Rect src { key.x, key.y, key.w, key.h };
    SDL_RenderCopy(m_renderer, key.source, &src, nullptr);
    // An opaque part (a background) can then be copied without blending at all.
    std::vector<Uint32> pixels(static_cast<std::size_t>(key.width) * static_cast<std::size_t>(key.height));
    const bool opaque
        = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), key.width * 4) == 0
        && std::all_of(pixels.begin(), pixels.end(), [](Uint32 p) { return (p >> 24) == 0xFF; });
    SDL_SetRenderTarget(m_renderer, target);

    SDL_SetTextureBlendMode(key.source, blend);
    SDL_SetTextureColorMod(key.source, r, g, b);
    SDL_SetTextureAlphaMod(key.source, a);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);
    return { copy, opaque };
}

void ScaledCopies::EndFrame()
{
    for (auto it = m_entries.begin(); it != m_entries.end();)
    {
        if (it->second.lastFrame + kKeepFrames < m_frame)
        {
            SDL_DestroyTexture(it->second.copy.texture);
            it = m_entries.erase(it);
        }
        else
            ++it;
    }
    ++m_frame;
}

} // namespace engine
