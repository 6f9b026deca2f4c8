#pragma once

#include "engine/app/ILoopClient.h"
#include "engine/audio/IAudio.h"
#include "engine/render/Atlas.h"

#include <string>
#include <vector>

namespace engine
{

// The asset gallery: every sprite of every atlas in <res>/atlas with its name in a grid that
// scrolls by dragging, a sprite large (its frames animating when its name ends in _1, _2, ...)
// after a tap, and every clip under <res>/Sound, played by a tap. The back key closes the
// sprite; closing the window quits.
class Gallery : public ILoopClient
{
public:
    enum class Page
    {
        Sprites,
        Sounds,
    };

    explicit Gallery(std::string resourceDir);

    void Attach(IRenderer& renderer, IAudio& audio) override;
    void Detach() override;
    void HandleInput(const InputEvent& event) override;
    void Tick(float deltaSeconds) override;
    void BuildDrawList(DrawList& list, float outputAspect) override;
    bool WantsQuit() const override { return m_quit; }

    Page CurrentPage() const { return m_page; }
    // The sprite shown large ("" when none) and the frame of its animation shown now.
    const std::string& OpenSprite() const { return m_open; }
    const std::string& ShownFrame() const;
    const std::vector<std::string>& Sprites() const { return m_sprites; }
    const std::vector<std::string>& Sounds() const { return m_sounds; }
    // The sound playing now, as an index into Sounds(); -1 when none.
    int PlayingSound() const { return m_playing; }
    // Where the sprite's cell or the sound's row is on screen now (world units).
    RectF SpriteCell(std::size_t index) const;
    RectF SoundRow(std::size_t index) const;
    RectF PageTab(Page page) const;

private:
    struct Cell
    {
        RectF rect; // in content coordinates: y down from the top of the list, x from its left
        int sprite = -1; // index into m_sprites, or -1 for an atlas heading
        std::string heading;
    };

    void LoadSounds();
    void Layout();
    void Tap(float x, float y);
    void OpenDetail(const std::string& name);
    void PlaySound(std::size_t index);
    RectF ContentArea() const;
    RectF ToScreen(const RectF& contentRect) const;
    float ContentHeight() const;
    void Scroll(float by);

    void DrawHeader(DrawList& list) const;
    void DrawSprites(DrawList& list) const;
    void DrawSounds(DrawList& list) const;
    void DrawDetail(DrawList& list) const;
    void AddSprite(DrawList& list, const std::string& name, const RectF& box, int maxScale,
        const std::optional<RectF>& clip) const;

    std::string m_resourceDir;
    IRenderer* m_renderer = nullptr;
    IAudio* m_audio = nullptr;
    AtlasSet m_atlases;
    std::string m_atlasProblem;
    std::vector<TextureId> m_pages; // by atlas, as AtlasNames() lists them
    std::vector<std::string> m_sprites;
    std::vector<Cell> m_cells;
    std::vector<std::string> m_sounds;
    std::vector<ClipId> m_clips;
    VoiceId m_voice = -1;
    int m_playing = -1;

    Page m_page = Page::Sprites;
    float m_viewHeight = 1280.0f;
    float m_scroll[2] = { 0.0f, 0.0f };
    bool m_pointerDown = false;
    bool m_dragged = false;
    float m_downX = 0.0f, m_downY = 0.0f, m_lastY = 0.0f;

    std::string m_open;
    std::vector<std::string> m_frames;
    std::size_t m_frame = 0;
    float m_frameTime = 0.0f;
    std::uint64_t m_detailRevision = 0;
    bool m_quit = false;
};

} // namespace engine
