/*
 * Works out how many world units tall the view is, and keeps the world's camera list in step with
 * OnEnable and OnDisable.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace engine
{

float Camera::FrameRuleViewHeight(float outputAspect)
{
    // The aspect is height over width: 2.0 gives max(1280, 1440) = 1440, 1.5 stays at 1280.
    return std::max(kFrameHeight, kFrameWidth * outputAspect);
}

float Camera::ViewHeight(float outputAspect) const
{
    if (m_size <= 0.0f)
        return FrameRuleViewHeight(outputAspect);
    return m_size * static_cast<float>(GetWorld().OutputHeight());
}

void Camera::OnEnable()
{
    GetWorld().m_cameras.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(GetWorld().m_cameras, this);
}

} // namespace engine
