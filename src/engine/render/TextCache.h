#pragma once

#include "engine/render/IRenderer.h"
#include "engine/render/TextLayout.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine
{

// A label rendered once into a texture at its size in world units, font pixels scaled up by
// whole factors (margin: the outline around the text).
struct TextPicture
{
    SDL_Texture* texture = nullptr;
    std::uint64_t revision = 0;
    int width = 0; // with the margin
    int height = 0;
    int margin = 0;
    std::uint64_t lastFrame = 0;
};

// Turns labels into textures with the pixel font, without anti-aliasing, and keeps each
// picture until the label changes or goes unused for a few frames.
class TextCache
{
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool LoadFont(const std::string& ttfPath);
    TextSize Measure(const TextCommand& text);
    // nullptr for an empty label or without a font.
    const TextPicture* Picture(const TextCommand& text);
    // Drops the pictures of labels not drawn lately.
    void EndFrame();

    std::uint64_t RenderCount() const { return m_renders; }
    std::size_t Size() const { return m_pictures.size(); }

private:
    struct Font
    {
        TTF_Font* font = nullptr;
        std::unordered_map<char32_t, int> advances;
    };
    // A font and the whole factor its pixels are scaled by.
    struct ScaledFont
    {
        Font* font = nullptr;
        int factor = 1;
    };

    ScaledFont FontFor(int fontSize);
    TextBlock Layout(const ScaledFont& font, const TextCommand& text);
    SDL_Surface* Compose(TTF_Font* font, const TextCommand& text, const TextBlock& block, int margin);
    static SDL_Surface* Upscale(SDL_Surface* surface, int factor);
    void ClearFonts();

    SDL_Renderer* m_renderer;
    std::string m_fontPath;
    std::map<int, Font> m_fonts; // by point size
    std::unordered_map<std::uint64_t, TextPicture> m_pictures;
    std::uint64_t m_frame = 0;
    std::uint64_t m_renders = 0;
};

} // namespace engine
