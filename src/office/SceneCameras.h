#pragma once

#include "engine/scene/ObjectRef.h"

#include <vector>

namespace engine
{
class Camera;
class World;
} // namespace engine

// A scene's cameras, sized by the registry's screen ratio for the output they draw to.
// The size is taken again when the window changes size, so a resized window keeps the frame.
class SceneCameras
{
public:
    void Add(engine::Camera* camera);
    // Tells the registry the output's size and gives every camera its ratio.
    void Apply(const engine::World& world);
    // Apply, only when the output's size changed since the last time.
    void Refresh(const engine::World& world);

private:
    std::vector<engine::ObjectRef<engine::Camera>> m_cameraList;
    int m_width = 0;
    int m_height = 0;
};
