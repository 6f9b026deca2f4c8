/*
 * Fits a list of cameras to the output: Apply stores the output's size, passes it to the registry
 * and hands every live camera the ratio that comes back.
 */
#include "office/SceneCameras.h"

#include "core/GameManager.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"

void SceneCameras::Add(engine::Camera* camera)
{
    if (camera)
        m_cameraList.emplace_back(camera);
}

void SceneCameras::Apply(const engine::World& world)
{
    m_width = world.OutputWidth();
    m_height = world.OutputHeight();
    // The size is already stored by now, so Refresh stays quiet until it changes again.
    if (m_width <= 0 || m_height <= 0)
        return;
    GameManager& g = GameManager::Instance();
    g.SetScreenSize(m_width, m_height);
    const float ratio = g.GetScreenRatio();
    for (const auto& camera : m_cameraList)
        if (camera)
            camera->SetOrthographicSize(ratio);
}

void SceneCameras::Refresh(const engine::World& world)
{
    if (world.OutputWidth() != m_width || world.OutputHeight() != m_height)
        Apply(world);
}
