#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "office/IUpdateable.h"

#include <functional>
#include <string>

namespace engine
{
class UISprite;
}

// Flips a sprite through numbered frames ("<name>_1", "<name>_2", ...) on a timer. It is
// registered with UpdateManager exactly while it runs.
class KwSpriteAnimation : public engine::Component, public IUpdateable
{
public:
    using OnFinishedAnimationCallback = std::function<void()>;

    // The sprite that shows the frames; by default the one on this object.
    void SetImage(engine::UISprite* image) { m_image = image; }
    engine::UISprite* Image() const;

    // A request for the name that is already running is ignored, so repeated calls do not
    // reset it; another name restarts it in place.
    void PlaySpriteAnimation(
        const std::string& spriteName, int imageCount, float checkPauseTime, bool isLoop, float scale = 1.0f);
    void StopSpriteAnimation();
    // Called once when a non-looping run ends, then dropped.
    void SetOnFinishedAnimationCallback(OnFinishedAnimationCallback callback);

    void Kw_OnUpdate() override;
    void OnDisable() override { StopSpriteAnimation(); }

    bool checkTime() const { return m_checkTime; }
    const std::string& spriteName() const { return m_spriteName; }
    float pauseTime() const { return m_pauseTime; }
    float scale() const { return m_scale; }
    bool isLoop() const { return m_isLoop; }

private:
    void ShowFrame(int index);

    engine::ObjectRef<engine::UISprite> m_image;
    OnFinishedAnimationCallback m_onFinishedAnimationCallback;
    bool m_checkTime = false;
    float m_currTime = 0.0f;
    float m_pauseTime = 0.0f;
    bool m_isLoop = false;
    int m_imageIndex = 1;
    int m_imageIndexMax = 0;
    std::string m_spriteName;
    float m_scale = 1.0f;
};
