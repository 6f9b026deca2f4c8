#pragma once

#include "engine/app/ILoopClient.h"

#include <memory>

namespace engine::services
{
class PlatformServices;
}

// The game's frame around the world: the platform services' completions and events are
// delivered first, then the world runs its frame. The window, the headless run and the
// autoplay bot drive the game through it.
class GameLoop : public engine::ILoopClient
{
public:
    // Gives the facade its services, lets the registry ask them about the network, and has the
    // registry and the facade show their notices through the game's popups.
    static void InstallServices(std::unique_ptr<engine::services::PlatformServices> services);

    void Attach(engine::IRenderer& renderer, engine::IAudio& audio) override;
    void Detach() override;
    void HandleInput(const engine::InputEvent& event) override;
    void Tick(float deltaSeconds) override;
    void Idle() override;
    void BuildDrawList(engine::DrawList& list, float outputAspect) override;
    bool WantsQuit() const override;
};
