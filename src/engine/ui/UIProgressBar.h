#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine
{

class UISprite;

// A bar from 0 to 1 shown as the fill amount of its foreground sprite (the UISprite of its
// object unless one is set).
class UIProgressBar : public Component
{
public:
    void SetForeground(UISprite* sprite);
    UISprite* Foreground() const;
    float Value() const { return m_value; }
    // Clamped to 0..1.
    void SetValue(float value);

private:
    void Apply() const;

    ObjectRef<UISprite> m_foreground;
    float m_value = 1.0f;
};

} // namespace engine
