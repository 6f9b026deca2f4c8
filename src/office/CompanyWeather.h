#pragma once

#include "core/Defines.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

#include <vector>

namespace engine
{
class GameObject;
class UISprite;
} // namespace engine

class KwWeatherAnimation;

// The weather in the office window, chosen again by the office controller at its start and
// every minute: now and then rain, or by season snow, falling leaves or blossom. It sits on
// the weather group of "Prefabs/CompanyWeather", in front of the sky and behind the window
// frame of the office picture.
class CompanyWeather : public engine::Component
{
public:
    void SetWeatherObjects(engine::GameObject* weatherGroup, engine::UISprite* weatherBackground,
        engine::GameObject* weatherEffectGroup, const std::vector<KwWeatherAnimation*>& weatherEffectArr);

    void RefreshCompanyWeather();

    engine::GameObject* weatherGroup() const { return m_weatherGroup.Get(); }
    engine::UISprite* weatherBackground() const { return m_weatherBackground.Get(); }
    engine::GameObject* weatherEffectGroup() const { return m_weatherEffectGroup.Get(); }
    const std::vector<engine::ObjectRef<KwWeatherAnimation>>& weatherEffectArr() const { return m_weatherEffectArr; }

private:
    void ShowBackground(const char* spriteName);
    void ShowEffects(eWeatherType type);

    engine::ObjectRef<engine::GameObject> m_weatherGroup;
    engine::ObjectRef<engine::UISprite> m_weatherBackground;
    engine::ObjectRef<engine::GameObject> m_weatherEffectGroup;
    std::vector<engine::ObjectRef<KwWeatherAnimation>> m_weatherEffectArr;
};
