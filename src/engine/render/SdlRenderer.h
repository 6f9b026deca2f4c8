#pragma once

#include "engine/render/IRenderer.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/TextCache.h"
#include "engine/render/Viewport.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Rect;

namespace engine
{

// Draws DrawLists with an SDL renderer: into a window, or into an offscreen surface (the
// software renderer, whose pictures are the same on every run). Scaling is nearest-neighbour.
class SdlRenderer : public IRenderer
{
public:
    // Takes the renderer and the surface it draws on (may be null for a window).
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface, bool keepLastList);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    TextureId LoadTexture(const std::string& pngPath) override;
    TextureId CreateTexture(int width, int height, const std::vector<std::uint32_t>& argb) override;
    void ReleaseTexture(TextureId id) override;
    bool LoadFont(const std::string& ttfPath) override;
    TextSize MeasureText(const TextCommand& text) override;
    void Draw(const DrawList& list) override;
    bool SaveScreenshot(const std::string& path) override;
    int OutputWidth() const override;
    int OutputHeight() const override;
    void PixelToWorld(int px, int py, float& wx, float& wy) const override;
    std::vector<std::uint32_t> ReadPixels() override;
    RenderStats Stats() const override;

    // Shows the drawn frame in the window.
    void Present();
    const Viewport& CurrentViewport() const { return m_viewport; }

private:
    void Render(const DrawList& list);
    void DrawSprite(const SpriteCommand& sprite);
    // One unrotated piece of a sprite, whose texture has the sprite's colour set.
    void DrawPiece(const SpriteCommand& sprite, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst);
    void DrawText(const TextCommand& text);
    // False when nothing of the command can show; else sets the clip it is drawn with.
    bool ApplyClip(const std::optional<RectF>& clip);
    SDL_Texture* TextureFor(TextureId id);
    SDL_Texture* MakeTexture(SDL_Surface* surface);

    SDL_Renderer* m_renderer;
    SDL_Surface* m_surface;
    bool m_keepLastList;
    DrawList m_lastList;
    Viewport m_viewport;
    std::vector<SDL_Texture*> m_textures;
    std::unordered_map<std::string, TextureId> m_texturePaths;
    SDL_Texture* m_placeholder = nullptr;
    SDL_Texture* m_white = nullptr;
    std::unique_ptr<TextCache> m_texts;
    std::unique_ptr<ScaledCopies> m_copies; // only when drawing on the CPU
};

// The renderer of a game window (vsync); nullptr when SDL cannot make one (logged).
std::unique_ptr<SdlRenderer> CreateWindowRenderer(SDL_Window* window);

} // namespace engine
