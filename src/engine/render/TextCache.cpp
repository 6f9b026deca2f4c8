/*
 * Turns text commands into textures and keeps them, so a label that stays the same is laid out and
 * rasterised once and then copied. Picture looks up the command's cache key and, when the revision
 * differs, picks a font, lays the runs out, composes them on a surface, enlarges it and uploads
 * it. Measure takes the size from a current picture, or else runs the layout alone. Both work in
 * the pixels of the chosen font and multiply by its factor at the end. EndFrame advances the frame
 * counter that Picture stamps on entries, and drops those left undrawn too long.
 */
#include "engine/render/TextCache.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

// The font's own size: its pixels land on whole pixels only at multiples of this.
constexpr int kNativeFontSize = 12;
// Frames a picture survives without being drawn (a label hidden for a moment keeps it).
constexpr std::uint64_t kKeepFrames = 10;

SDL_Color ToSdl(const Color& c, float alpha = 1.0f)
{
    // Clamping comes before the conversion, since a value above 1 would not fit in a byte; 0.5
    // becomes 127.5 and rounds to 128.
    const auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return { channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha) };
}

} // namespace

TextCache::TextCache(SDL_Renderer* renderer)
    : m_renderer(renderer)
{
    TTF_Init();
}

TextCache::~TextCache()
{
    // The renderer must still exist here, because destroying an SDL renderer frees its textures as
    // well.
    for (auto& [key, picture] : m_pictures)
        SDL_DestroyTexture(picture.texture);
    // Fonts have to be closed before TTF_Quit shuts the library down.
    ClearFonts();
    TTF_Quit();
}

void TextCache::ClearFonts()
{
    for (auto& [size, font] : m_fonts)
        TTF_CloseFont(font.font);
    m_fonts.clear();
}

bool TextCache::LoadFont(const std::string& ttfPath)
{
    ClearFonts();
    m_fontPath = ttfPath;
    // Opening the native size at once tests the path. On failure the path is cleared, so FontFor
    // returns no font and nothing is measured or drawn from then on.
    if (FontFor(kNativeFontSize).font == nullptr)
    {
        Log::Warning("Renderer:: LoadFont - cannot open the font. path: " + ttfPath + " (" + TTF_GetError() + ")");
        m_fontPath.clear();
        return false;
    }
    return true;
}

// Picks a font and the whole factor its pixels are enlarged by: size 24 gives the 12 point font
// with factor 2, size 18 gives its own font with factor 1. A size that fails to open is not
// stored, so the next call tries again.
TextCache::ScaledFont TextCache::FontFor(int fontSize)
{
    if (m_fontPath.empty())
        return {};
    // Multiples of the native size are drawn at the native size and scaled by whole pixels;
    // other sizes get their own font so the label keeps the size it asked for.
    const bool whole = fontSize >= kNativeFontSize && fontSize % kNativeFontSize == 0;
    const int pointSize = whole ? kNativeFontSize : std::max(fontSize, 1);
    auto it = m_fonts.find(pointSize);
    if (it == m_fonts.end())
    {
        TTF_Font* font = TTF_OpenFont(m_fontPath.c_str(), pointSize);
        if (font == nullptr)
            return {};
        TTF_SetFontKerning(font, 0); // the layout places glyphs by their advances alone
        TTF_SetFontHinting(font, TTF_HINTING_MONO);
        it = m_fonts.emplace(pointSize, Font { font, {} }).first;
    }
    return { &it->second, whole ? fontSize / kNativeFontSize : 1 };
}

// The block comes out in unscaled font pixels, so widths and spacing from the command are divided
// by the factor first: a wrap width of 100 at factor 2 wraps at 50.
TextBlock TextCache::Layout(const ScaledFont& scaled, const TextCommand& text)
{
    Font& font = *scaled.font;
    const auto advance = [&font](char32_t cp)
    {
        // Advances are kept per font. A glyph without metrics stays at 0 and is not asked for
        // again.
        auto [it, added] = font.advances.try_emplace(cp, 0);
        if (added)
        {
            int minX = 0, maxX = 0, minY = 0, maxY = 0, adv = 0;
            if (TTF_GlyphMetrics32(font.font, static_cast<Uint32>(cp), &minX, &maxX, &minY, &maxY, &adv) == 0)
                it->second = adv;
        }
        return it->second;
    };
    const int wrap = text.wrapWidth > 0.0f ? static_cast<int>(text.wrapWidth / scaled.factor) : 0;
    const int height = TTF_FontHeight(font.font);
    const int gap
        = TTF_FontLineSkip(font.font) - height + static_cast<int>(std::lround(text.lineSpacing / scaled.factor));
    return LayoutTextBlock(text.runs, advance, wrap, height, gap);
}

// The outline's margin is not part of the size: a 40 pixel wide block at factor 2 with an outline
// makes a picture 84 wide with margin 2, measured as 80. Measuring does not stamp the entry, so it
// does not keep a picture alive.
TextSize TextCache::Measure(const TextCommand& text)
{
    if (const auto it = m_pictures.find(text.cacheKey); it != m_pictures.end() && it->second.revision == text.revision)
    {
        const TextPicture& p = it->second;
        return { static_cast<float>(p.width - 2 * p.margin), static_cast<float>(p.height - 2 * p.margin) };
    }
    const ScaledFont font = FontFor(text.fontSize);
    if (font.font == nullptr)
        return {};
    const TextBlock block = Layout(font, text);
    return { static_cast<float>(block.width * font.factor), static_cast<float>(block.height * font.factor) };
}

// The cache keeps ownership of the result, whose texture lasts until the text's revision changes
// or EndFrame drops it. Null means there is nothing to draw.
const TextPicture* TextCache::Picture(const TextCommand& text)
{
    auto it = m_pictures.find(text.cacheKey);
    if (it != m_pictures.end() && it->second.revision == text.revision)
    {
        it->second.lastFrame = m_frame;
        return it->second.texture ? &it->second : nullptr;
    }
    const ScaledFont font = FontFor(text.fontSize);
    if (font.font == nullptr)
        return nullptr;
    if (it == m_pictures.end())
        it = m_pictures.emplace(text.cacheKey, TextPicture {}).first;
    TextPicture& picture = it->second;
    // The old texture goes first, as the assignment below overwrites the only handle to it.
    SDL_DestroyTexture(picture.texture);
    picture = TextPicture {};
    // Set before the steps that can end early, so an empty text is remembered too and not laid out
    // again on each draw.
    picture.revision = text.revision;
    picture.lastFrame = m_frame;
    const int margin = text.outline ? 1 : 0;
    picture.margin = margin * font.factor;

    const TextBlock block = Layout(font, text);
    ++m_renders;
    if (block.IsEmpty())
        return nullptr;
    // Upscale accepts a null from Compose and frees its input when it makes a larger surface, so
    // just one surface is left to free here.
    SDL_Surface* surface = Upscale(Compose(font.font->font, text, block, margin), font.factor);
    if (surface == nullptr)
        return nullptr;
    picture.width = surface->w;
    picture.height = surface->h;
    picture.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    SDL_FreeSurface(surface);
    if (picture.texture == nullptr)
        return nullptr;
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeNearest);
    return &picture;
}

SDL_Surface* TextCache::Compose(TTF_Font* font, const TextCommand& text, const TextBlock& block, int margin)
{
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(
        0, block.width + 2 * margin, block.height + 2 * margin, 32, SDL_PIXELFORMAT_ARGB8888);
    if (target == nullptr)
        return nullptr;
    SDL_FillRect(target, nullptr, 0);
    // The outline is the text drawn around itself, all of it before any face, so one piece's
    // outline never covers its neighbour.
    static constexpr int kRing[8][2]
        = { { -1, -1 }, { 0, -1 }, { 1, -1 }, { -1, 0 }, { 1, 0 }, { -1, 1 }, { 0, 1 }, { 1, 1 } };
    const auto drawPass = [&](bool outline)
    {
        for (std::size_t i = 0; i < block.lines.size(); ++i)
        {
            const TextLine& line = block.lines[i];
            int lineX = 0;
            // In a block 40 wide, a line of 30 starts at 5 when centred and at 10 when aligned
            // right.
            if (text.align == TextAlign::Center)
                lineX = (block.width - line.width) / 2;
            else if (text.align == TextAlign::Right)
                lineX = block.width - line.width;
            const int lineY = margin + static_cast<int>(i) * block.lineStep;
            for (const TextPiece& piece : line.pieces)
            {
                const SDL_Color color = outline ? ToSdl(text.outlineColor) : ToSdl(text.runs[piece.run].color);
                // Solid glyphs have hard edges and a colour-keyed background, so a blit leaves the
                // pixels around them alone.
                SDL_Surface* glyphs = TTF_RenderUTF8_Solid(font, piece.text.c_str(), color);
                if (glyphs == nullptr)
                    continue;
                const int x = margin + lineX + piece.x;
                for (int k = 0; k < (outline ? 8 : 1); ++k)
                {
                    // Built anew for each blit because SDL writes the clipped rectangle back into
                    // it. The one pixel margin leaves room for the ring's offsets of -1 and 1.
                    SDL_Rect at { x + (outline ? kRing[k][0] : 0), lineY + (outline ? kRing[k][1] : 0), 0, 0 };
                    SDL_BlitSurface(glyphs, nullptr, target, &at);
                }
                SDL_FreeSurface(glyphs);
            }
        }
    };
    if (text.outline)
        drawPass(true);
    drawPass(false);
    return target;
}

// Takes over the surface: returns it unchanged at factor 1, otherwise frees it and returns the
// enlarged one, or null if that could not be made.
SDL_Surface* TextCache::Upscale(SDL_Surface* surface, int factor)
{
    // Scaled once here, so each frame copies the picture 1:1: a CPU renderer blends a copy
    // several times faster than a scaled one.
    if (surface == nullptr || factor <= 1)
        return surface;
    SDL_Surface* big
        = SDL_CreateRGBSurfaceWithFormat(0, surface->w * factor, surface->h * factor, 32, SDL_PIXELFORMAT_ARGB8888);
    if (big != nullptr)
    {
        // Without blending, colour and alpha are copied as they are instead of being mixed into
        // the empty target.
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(surface, nullptr, big, nullptr); // the same format: a nearest-neighbour stretch
    }
    SDL_FreeSurface(surface);
    return big;
}

void TextCache::EndFrame()
{
    for (auto it = m_pictures.begin(); it != m_pictures.end();)
    {
        // A picture last drawn in frame 5 survives the end of frame 15 and goes at the end of
        // frame 16. Adding on the left avoids an unsigned subtraction that would wrap in the first
        // frames.
        if (it->second.lastFrame + kKeepFrames < m_frame)
        {
            SDL_DestroyTexture(it->second.texture);
            it = m_pictures.erase(it);
        }
        else
            ++it;
    }
    ++m_frame;
}

} // namespace engine
