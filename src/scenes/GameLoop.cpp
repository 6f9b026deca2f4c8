/*
 * Passes the loop's calls on to the process-wide PluginManager and World and keeps no state of its
 * own. InstallServices connects the managers to the platform services and the popups.
 */
#include "scenes/GameLoop.h"

#include "core/GameManager.h"
#include "engine/scene/World.h"
#include "platform/PluginManager.h"
#include "ui/PopupNotices.h"
#include "ui/PopupOfficeView.h"

void GameLoop::InstallServices(std::unique_ptr<engine::services::PlatformServices> services)
{
    PluginManager::Instance().SetServices(std::move(services));
    GameManager::Instance().SetNetworkCheck(
        []
        {
            // Looked up at each check, not captured, so the answer follows a later SetServices;
            // without services the network counts as unreachable.
            engine::services::PlatformServices* s = PluginManager::Instance().Services();
            return s && s->Network().IsReachable();
        });
    InstallPopupNotices();
    InstallPopupOfficeView();
}

void GameLoop::Attach(engine::IRenderer& renderer, engine::IAudio& audio)
{
    engine::World::Instance().Attach(renderer, audio);
}

void GameLoop::Detach()
{
    engine::World::Instance().Detach();
}

void GameLoop::HandleInput(const engine::InputEvent& event)
{
    engine::World::Instance().HandleInput(event);
}

void GameLoop::Tick(float deltaSeconds)
{
    PluginManager::Instance().Pump();
    engine::World::Instance().Tick(deltaSeconds);
}

// Service completions are still delivered here, but the world does not advance.
void GameLoop::Idle()
{
    PluginManager::Instance().Pump();
}

void GameLoop::BuildDrawList(engine::DrawList& list, float outputAspect)
{
    engine::World::Instance().BuildDrawList(list, outputAspect);
}

bool GameLoop::WantsQuit() const
{
    return engine::World::Instance().WantsQuit();
}
