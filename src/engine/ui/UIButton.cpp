/*
 * Turns presses and clicks into callbacks while enabled, and changes the sprite's face and colour
 * with the button's state.
 */
#include "engine/ui/UIButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"

namespace engine
{

UISprite* UIButton::Target() const
{
    if (UISprite* sprite = m_target.Get())
        return sprite;
    return GetGameObject().GetComponent<UISprite>();
}

void UIButton::SetIsEnabled(bool enabled)
{
    // Disabling twice must stop here, or the second call would save the disabled colour as the
    // enabled one.
    if (enabled == m_isEnabled)
        return;
    m_isEnabled = enabled;
    UISprite* sprite = Target();
    if (!enabled)
    {
        if (m_pressed)
            OnPress(false);
        if (sprite)
        {
            // Read at this moment, so enabling again brings back whatever colour the sprite had.
            m_enabledColor = sprite->GetColor();
            sprite->SetColor(m_disabledColor);
        }
    }
    else if (sprite)
        sprite->SetColor(m_enabledColor);
}

void UIButton::ShowFace(const std::string& name)
{
    if (UISprite* sprite = Target(); sprite && !name.empty())
        sprite->SetSpriteName(name);
}

void UIButton::OnPress(bool pressed)
{
    if (!m_isEnabled || pressed == m_pressed)
        return;
    m_pressed = pressed;
    UISprite* sprite = Target();
    // Taken before the pressed face replaces it, so the release has a name to go back to.
    if (pressed && sprite && m_normalSprite.empty())
        m_normalSprite = sprite->SpriteName();
    if (!m_pressedSprite.empty())
        ShowFace(pressed ? m_pressedSprite : m_normalSprite);
    m_onPress.Invoke(pressed);
}

void UIButton::OnClick()
{
    if (m_isEnabled)
        m_onClick.Invoke();
}

} // namespace engine
