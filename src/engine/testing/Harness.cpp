/*
 * Drives the process's world without a window, so that a test can step frames, send input and read
 * the result back. The harness owns the renderer and audio the world is attached to, so the
 * world's objects must go before them, which the destructor body sees to. Step marks the draw list
 * stale after each tick; DrawFrame then rebuilds it at once if the renderer draws pictures, or
 * later when LastDrawList asks. The tap, drag and back helpers send their events first and then
 * step one frame.
 */
#include "engine/testing/Harness.h"

#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <filesystem>

namespace engine
{

namespace
{

// The world belongs to the harness made last: an older one that goes after it was made must
// leave that world alone.
const Harness* s_newest = nullptr;

} // namespace

Harness::Harness(HarnessOptions options)
    : m_renderer(options.renderer ? std::move(options.renderer) : CreateNullRenderer(options.width, options.height))
    , m_audio(options.audio ? std::move(options.audio) : CreateNullAudio(options.resourceDir))
{
    // The reset comes before GetWorld, so that the backends are attached to a fresh world and not
    // to one left by an earlier harness.
    World::ResetInstance();
    s_newest = this;
    World& world = GetWorld();
    world.Attach(*m_renderer, *m_audio);
    if (!options.resourceDir.empty())
    {
        const auto atlas = std::filesystem::path(options.resourceDir) / "atlas";
        // With an error code a missing folder or font reads as false instead of throwing, so both
        // stay optional.
        std::error_code ec;
        if (std::filesystem::is_directory(atlas, ec))
            world.LoadAtlases(atlas.string());
        const auto font = std::filesystem::path(options.resourceDir) / "Font" / "FontKorean.ttf";
        if (std::filesystem::is_regular_file(font, ec))
            m_renderer->LoadFont(font.string());
    }
}

Harness::~Harness()
{
    if (s_newest != this)
        return;
    s_newest = nullptr;
    // The objects go while the backends they use are still here.
    World::ResetInstance();
}

void Harness::Step(int frames, float frameTime)
{
    World& world = GetWorld();
    for (int i = 0; i < frames; ++i)
    {
        if (m_client)
            m_client->Tick(frameTime);
        else
            world.Tick(frameTime);
        m_listStale = true;
        if (m_renderer->DrawsPictures())
            DrawFrame();
    }
}

void Harness::DrawFrame() const
{
    m_gate.Draw(GetWorld(), *m_renderer, m_drawList);
    m_listStale = false;
}

const DrawList& Harness::LastDrawList() const
{
    if (m_listStale)
        DrawFrame();
    return m_drawList;
}

void Harness::RunFor(float seconds, float frameTime)
{
    // Unscaled time moves on even at time scale 0, so the loop still ends; frameTime must be above
    // 0. The slack absorbs rounding: 0.5 s at 1/60 s takes 30 frames, not 31.
    const double end = GetWorld().GetTime().UnscaledElapsedTime() + seconds - 1e-6;
    while (GetWorld().GetTime().UnscaledElapsedTime() < end)
        Step(1, frameTime);
}

std::string Harness::LabelText(std::string_view path) const
{
    const UILabel* label = Get<UILabel>(path);
    return label ? label->ProcessedText() : std::string();
}

std::string Harness::SpriteName(std::string_view path) const
{
    const UISprite* sprite = Get<UISprite>(path);
    return sprite ? sprite->SpriteName() : std::string();
}

bool Harness::Tap(std::string_view path)
{
    GameObject* object = Find(path);
    return object && Tap(*object);
}

bool Harness::Tap(GameObject& object)
{
    if (!object.ActiveInHierarchy() || !object.Collider())
        return false;
    const RectF r = object.Collider()->LocalRect();
    const Vec2 at = object.GetTransform().WorldMatrix().Apply({ r.x + r.w * 0.5f, r.y + r.h * 0.5f });
    Send({ InputEvent::Type::PointerDown, at.x, at.y });
    // Read between press and release, while the world still holds the object that took the press.
    const bool onTop = GetWorld().PressedObject() == &object;
    Send({ InputEvent::Type::PointerUp, at.x, at.y });
    Step();
    return onTop;
}

void Harness::TapAt(float x, float y)
{
    Send({ InputEvent::Type::PointerDown, x, y });
    Send({ InputEvent::Type::PointerUp, x, y });
    Step();
}

void Harness::Drag(float fromX, float fromY, float toX, float toY, int moves)
{
    Send({ InputEvent::Type::PointerDown, fromX, fromY });
    // At least one move is sent, and the last lands exactly on the target: 4 moves give t = 0.25,
    // 0.5, 0.75 and 1.
    moves = moves < 1 ? 1 : moves;
    for (int i = 1; i <= moves; ++i)
    {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        Send({ InputEvent::Type::PointerMove, fromX + (toX - fromX) * t, fromY + (toY - fromY) * t });
    }
    Send({ InputEvent::Type::PointerUp, toX, toY });
    Step();
}

void Harness::PressBack()
{
    Send({ InputEvent::Type::Back });
    Step();
}

} // namespace engine
