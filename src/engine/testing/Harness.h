#pragma once

#include "engine/app/ILoopClient.h"
#include "engine/app/PictureGate.h"
#include "engine/audio/IAudio.h"
#include "engine/render/IRenderer.h"
#include "engine/scene/World.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine
{

class UILabel;
class UISprite;

struct HarnessOptions
{
    // res/ folder: atlases from <res>/atlas, clips from <res>/Sound/...; empty: none.
    std::string resourceDir;
    int width = 720;
    int height = 1280;
    // Defaults to the null renderer; pass CreateSoftwareRenderer() for pictures.
    std::unique_ptr<IRenderer> renderer;
    std::unique_ptr<IAudio> audio;
};

// Runs the process's world headless, frame by frame, the way the window loop does:
// input, Tick, BuildDrawList, Draw. It resets World::Instance() when made and when gone,
// unless another harness was made since (the world is then that one's).
//     engine::Harness h;
//     engine::World::Instance().LoadScene(0);
//     h.Step();
//     h.Tap("UI Root/CommonPopup(Clone)/btnOk");
//     EXPECT_EQ(h.LabelText("UI Root/Top/lblMoney"), "1,000");
class Harness
{
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    World& GetWorld() const { return World::Instance(); }
    // Frames and inputs go through this client (the game's loop, a recorder) instead of straight
    // to the world; none for the world.
    void SetClient(ILoopClient* client) { m_client = client; }
    IRenderer& Renderer() const { return *m_renderer; }
    IAudio& Audio() const { return *m_audio; }
    // The list of the last frame, built when asked for if the renderer draws no pictures.
    const DrawList& LastDrawList() const;

    void Step(int frames = 1, float frameTime = kFrameTime);
    // Steps until at least this much time has passed.
    void RunFor(float seconds, float frameTime = kFrameTime);

    GameObject* Find(std::string_view path) const { return GetWorld().Find(path); }
    template <typename T> T* Get(std::string_view path) const
    {
        GameObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The label's text without markup; empty when there is no such label.
    std::string LabelText(std::string_view path) const;
    // The sprite's name; empty when there is no such sprite.
    std::string SpriteName(std::string_view path) const;

    // Presses and releases at the centre of the object's collider, then steps one frame.
    // False when the object is missing, hidden or has no collider, or when the tap went to
    // another collider on top of it.
    bool Tap(std::string_view path);
    bool Tap(GameObject& object);
    void TapAt(float x, float y);
    // Presses at from, moves to to in a few steps and releases, then steps one frame.
    void Drag(float fromX, float fromY, float toX, float toY, int moves = 4);
    void PressBack();
    void Send(const InputEvent& event)
    {
        if (m_client)
            m_client->HandleInput(event);
        else
            GetWorld().HandleInput(event);
    }

    bool SaveScreenshot(const std::string& path) { return m_renderer->SaveScreenshot(path); }

private:
    std::unique_ptr<IRenderer> m_renderer;
    std::unique_ptr<IAudio> m_audio;
    ILoopClient* m_client = nullptr;
    void DrawFrame() const;

    mutable DrawList m_drawList;
    mutable bool m_listStale = false;
    mutable PictureGate m_gate;
};

} // namespace engine
