#pragma once

#include "engine/render/IRenderer.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/TextCache.h"
#include "engine/render/Viewport.h"

#include <array>
#include <functional>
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

    // Shows the drawn frame in the window; nothing when it shows the same pixels as the last one.
    void Present();
    // How a frame reaches the window: given the parts of the picture that were drawn again, or
    // no parts when it was drawn whole. Without one, the frame goes through SDL_RenderPresent.
    using Presenter = std::function<void(const std::vector<IntRect>& parts)>;
    void SetPresenter(Presenter presenter) { m_presenter = std::move(presenter); }
    // The next frame is drawn even when it is the same (the window's picture was lost).
    void Invalidate() { m_steps.clear(); }
    bool PictureLost() const override { return m_steps.empty(); }
    // The last Draw changed what the window shows.
    bool Changed() const { return m_changed; }
    const Viewport& CurrentViewport() const { return m_viewport; }

private:
    // One thing put on the screen, in pixels: equal steps draw equal pixels, so a frame whose
    // steps are those of the last one need not be drawn again.
    struct Step
    {
        enum class Kind : std::uint8_t
        {
            Clear, // dst: the game's frame, src: the output's size
            Fill,
            Copy,
            Turn, // a copy rotated by angle about pivot
            Text,
        };
        Kind kind = Kind::Copy;
        TextureId texture = kNoTexture;
        std::uint64_t textKey = 0;
        std::uint64_t textRevision = 0;
        IntRect clip;
        IntRect src;
        IntRect dst;
        float angle = 0.0f;
        float pivotX = 0.0f;
        float pivotY = 0.0f;
        std::uint8_t r = 255, g = 255, b = 255, a = 255;
        SDL_Texture* handle = nullptr; // what draws it; not part of what it looks like
        bool Same(const Step& other) const;
        // The pixels it can touch.
        IntRect Bounds() const;
    };

    void Render(const DrawList& list);
    void Resolve(const DrawList& list, std::vector<Step>& steps);
    void ResolveSprite(const SpriteCommand& sprite, std::vector<Step>& steps);
    void ResolveText(const TextCommand& text, std::vector<Step>& steps);
    // back: how many of the first steps the kept back picture holds (0: none).
    void Execute(const std::vector<Step>& steps, std::size_t back = 0);
    // Draws only what falls inside area (the rest of the picture is kept).
    void ExecuteIn(const std::vector<Step>& steps, const IntRect& area, std::size_t back);
    // Keeps the first steps that stood still since the last frame as one opaque picture, and
    // says how many of the steps it holds.
    std::size_t KeepBack(const std::vector<Step>& before, const std::vector<Step>& after);
    void ExecuteStep(const Step& step);
    // The few rectangles where after differs from before; false when the frame is best drawn whole.
    static bool Damage(const std::vector<Step>& before, const std::vector<Step>& after, std::vector<IntRect>& out);
    void ExecuteCopy(const Step& step);
    // False when nothing of the command can show; else the clip it is drawn with.
    bool ClipFor(const std::optional<RectF>& clip, IntRect& out) const;
    SDL_Texture* TextureFor(TextureId id);
    SDL_Texture* MakeTexture(SDL_Surface* surface);

    SDL_Renderer* m_renderer;
    SDL_Surface* m_surface;
    bool m_keepLastList;
    DrawList m_lastList;
    std::vector<Step> m_steps; // of the frame on the screen
    std::vector<Step> m_nextSteps;
    bool m_changed = false;
    bool m_unshown = false; // drawn since the last present
    bool m_unshownWhole = false; // ... and drawn whole at least once
    std::vector<IntRect> m_mended; // the parts drawn since the last present
    Presenter m_presenter;
    // The back of the frame (the clear and the steps over it that stay the same: walls, desks,
    // frames) composed once, when drawing on the CPU: a frame copies it instead of drawing them.
    SDL_Texture* m_back = nullptr;
    std::vector<Step> m_backSteps;
    // How many first steps each of the last frames drawn kept from the frame before.
    std::array<std::size_t, 30> m_stillSteps {};
    std::size_t m_stillFrames = 0;
    std::uint64_t m_framesDrawn = 0;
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
