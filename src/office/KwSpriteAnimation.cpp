/*
 * Steps a sprite through numbered frames as UpdateManager ticks it. Playing registers the object,
 * and finishing or stopping takes it out again, with m_checkTime telling whether a run is on.
 * Stopping also drops the finish callback without calling it.
 */
#include "office/KwSpriteAnimation.h"

#include "engine/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UISprite.h"
#include "office/UpdateManager.h"

#include <utility>

engine::UISprite* KwSpriteAnimation::Image() const
{
    if (engine::UISprite* image = m_image.Get())
        return image;
    return GetGameObject().GetComponent<engine::UISprite>();
}

void KwSpriteAnimation::ShowFrame(int index)
{
    engine::UISprite* image = Image();
    if (!image)
        return;
    image->SetSpriteName(engine::Format("{0}_{1}", m_spriteName, index));
    image->SizeToPicture(m_scale);
}

void KwSpriteAnimation::PlaySpriteAnimation(
    const std::string& spriteName, int imageCount, float checkPauseTime, bool isLoop, float scale)
{
    if (m_checkTime && spriteName == m_spriteName)
        return;
    // A change of name in the middle of a run finds the object already registered, so it is added
    // only when idle.
    if (!m_checkTime)
        UpdateManager::Instance().AddUpdateableObject(this);
    m_spriteName = spriteName;
    m_checkTime = true;
    m_currTime = 0.0f;
    m_pauseTime = checkPauseTime;
    m_isLoop = isLoop;
    m_imageIndex = 1;
    m_imageIndexMax = imageCount;
    m_scale = scale;
    ShowFrame(m_imageIndex);
}

void KwSpriteAnimation::StopSpriteAnimation()
{
    m_onFinishedAnimationCallback = nullptr;
    m_checkTime = false;
    m_isLoop = false;
    UpdateManager::Instance().RemoveUpdateableObject(this);
}

void KwSpriteAnimation::SetOnFinishedAnimationCallback(OnFinishedAnimationCallback callback)
{
    m_onFinishedAnimationCallback = std::move(callback);
}

void KwSpriteAnimation::Kw_OnUpdate()
{
    if (!m_checkTime)
        return;
    m_currTime += GetWorld().GetTime().DeltaTime();
    if (m_currTime < m_pauseTime)
        return;
    m_currTime = 0.0f;
    ShowFrame(m_imageIndex);
    // With three images, the third elapsed pause shows frame 3 and raises the index to 4, which
    // ends the run or starts it over. The finish callback therefore comes as the last frame
    // appears, not a pause later.
    if (++m_imageIndex <= m_imageIndexMax)
        return;
    m_imageIndex = 1;
    if (m_isLoop)
        return;
    m_checkTime = false;
    UpdateManager::Instance().RemoveUpdateableObject(this);
    // Taken out first: the callback may start the next run and set its own callback.
    if (auto callback = std::exchange(m_onFinishedAnimationCallback, nullptr))
        callback();
}
