/*
 * Keeps a clamped value and pushes it into the foreground sprite's fill whenever the value or the
 * sprite is set.
 */
#include "engine/ui/UIProgressBar.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"

#include <algorithm>

namespace engine
{

void UIProgressBar::SetForeground(UISprite* sprite)
{
    m_foreground = sprite;
    Apply();
}

UISprite* UIProgressBar::Foreground() const
{
    // When the reference yields nothing, the bar's own object is asked again at each call.
    if (UISprite* sprite = m_foreground.Get())
        return sprite;
    return GetGameObject().GetComponent<UISprite>();
}

void UIProgressBar::SetValue(float value)
{
    m_value = std::clamp(value, 0.0f, 1.0f);
    Apply();
}

void UIProgressBar::Apply() const
{
    if (UISprite* sprite = Foreground())
        sprite->SetFillAmount(m_value);
}

} // namespace engine
