#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/scene/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UISprite.h"

#include <string>

namespace engine
{

// A button over the BoxCollider of its object: click and press/release callbacks, a normal
// and a pressed face on its sprite (the UISprite of its object unless one is set), and a
// disabled state that ignores the pointer and tints the face.
class UIButton : public Component
{
public:
    bool IsEnabled() const { return m_isEnabled; }
    void SetIsEnabled(bool enabled);
    bool IsPressed() const { return m_pressed; }
    // The button Enter clicks while no button has the keyboard focus (a popup's confirm button).
    bool IsDefault() const { return m_isDefault; }
    void SetDefault(bool isDefault) { m_isDefault = isDefault; }

    void SetTarget(UISprite* sprite) { m_target = sprite; }
    UISprite* Target() const;
    // Empty normal face: the sprite's name when it is first pressed.
    const std::string& NormalSprite() const { return m_normalSprite; }
    void SetNormalSprite(std::string name) { m_normalSprite = std::move(name); }
    const std::string& PressedSprite() const { return m_pressedSprite; }
    void SetPressedSprite(std::string name) { m_pressedSprite = std::move(name); }
    const Color& DisabledColor() const { return m_disabledColor; }
    void SetDisabledColor(const Color& color) { m_disabledColor = color; }

    CallbackList<>& OnClickCallbacks() { return m_onClick; }
    CallbackList<bool>& OnPressCallbacks() { return m_onPress; }
    void SetOnClick(std::function<void()> fn) { m_onClick.Set(std::move(fn)); }
    void SetOnPress(std::function<void(bool)> fn) { m_onPress.Set(std::move(fn)); }

    void OnPress(bool pressed) override;
    void OnClick() override;

private:
    void ShowFace(const std::string& name);

    bool m_isEnabled = true;
    bool m_pressed = false;
    bool m_isDefault = false;
    ObjectRef<UISprite> m_target;
    std::string m_normalSprite;
    std::string m_pressedSprite;
    Color m_disabledColor { 0.5f, 0.5f, 0.5f, 1.0f };
    Color m_enabledColor;
    CallbackList<> m_onClick;
    CallbackList<bool> m_onPress;
};

} // namespace engine
