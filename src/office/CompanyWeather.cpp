/*
 * Builds the weather layer of the office window and picks what it shows. A template builder
 * creates a background sprite and a clipped group of particles, hands them to the CompanyWeather
 * component and leaves them hidden. RefreshCompanyWeather then hides everything again, rolls a
 * number, and on a matching roll in a fitting month switches on the weather group and what belongs
 * to that weather. The objects are held as references that may be empty, so they are tested before
 * use.
 */
#include "office/CompanyWeather.h"

#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "office/KwWeatherAnimation.h"

namespace
{

// The window band of the office picture, centred at y 365 and 650 x 230 inside its frame.
constexpr float kWindowCenterY = 365.0f;
constexpr float kWindowWidth = 650.0f;
constexpr float kWindowHeight = 230.0f;
constexpr int kWeatherDepth = -10;
constexpr int kParticleCount = 36;

constexpr int kSeasonalRoll = 4;
constexpr int kRainRoll = 2;

void SetActive(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

// Particles spread over their whole fall, so the first weather does not start as one row.
engine::Vec3 StartPosition(int i)
{
    // Multiplying by 7, which shares no factor with 36, gives each particle its own column:
    // indices 0 to 5 land in columns 0, 7, 14, 21, 28 and 35, and index 6 wraps round to column 6.
    // A particle count divisible by 7 would fold them into fewer columns.
    const float span = KwWeatherAnimation::INIT_POS_X_MAX - KwWeatherAnimation::INIT_POS_X_MIN;
    const float fall = KwWeatherAnimation::INIT_POS_Y - KwWeatherAnimation::END_POS_Y;
    const float x = KwWeatherAnimation::INIT_POS_X_MIN
        + span * static_cast<float>(i * 7 % kParticleCount) / static_cast<float>(kParticleCount);
    const float y = KwWeatherAnimation::INIT_POS_Y - fall * static_cast<float>(i) / static_cast<float>(kParticleCount);
    return { x, y, 0.0f };
}

void BuildCompanyWeather(engine::GameObject& root)
{
    root.GetTransform().SetLocalPosition({ 0.0f, kWindowCenterY, 0.0f });
    root.GetTransform().SetDepth(kWeatherDepth);
    engine::GameObject& background = root.AddChild("WeatherBackground");
    auto& backgroundSprite = background.AddComponent<engine::UISprite>();
    engine::GameObject& effectGroup = root.AddChild("WeatherEffectGroup");
    // Particles start above the window and fall out below it: only the window shows them.
    auto& panel = effectGroup.AddComponent<engine::UIPanel>();
    panel.SetClipping(true);
    panel.SetClipRegion({ 0.0f, 0.0f, kWindowWidth, kWindowHeight });
    std::vector<KwWeatherAnimation*> particles;
    for (int i = 0; i < kParticleCount; ++i)
    {
        engine::GameObject& particle = effectGroup.AddChild(engine::Format("Weather{0:00}", i));
        particle.GetTransform().SetLocalPosition(StartPosition(i));
        particle.AddComponent<engine::UISprite>();
        particles.push_back(&particle.AddComponent<KwWeatherAnimation>());
    }
    // The children must exist by now, because the component works with what it is handed here and
    // never looks them up by name.
    root.AddComponent<CompanyWeather>().SetWeatherObjects(&root, &backgroundSprite, &effectGroup, particles);
    // Nothing shows until the office chooses a weather.
    background.SetActive(false);
    effectGroup.SetActive(false);
    root.SetActive(false);
}

const engine::TemplateRegistration s_template("Prefabs/CompanyWeather", &BuildCompanyWeather);

} // namespace

void CompanyWeather::SetWeatherObjects(engine::GameObject* weatherGroup, engine::UISprite* weatherBackground,
    engine::GameObject* weatherEffectGroup, const std::vector<KwWeatherAnimation*>& weatherEffectArr)
{
    m_weatherGroup = weatherGroup;
    m_weatherBackground = weatherBackground;
    m_weatherEffectGroup = weatherEffectGroup;
    m_weatherEffectArr.assign(weatherEffectArr.begin(), weatherEffectArr.end());
}

void CompanyWeather::ShowBackground(const char* spriteName)
{
    engine::UISprite* background = m_weatherBackground.Get();
    if (!background)
        return;
    background->GetGameObject().SetActive(true);
    background->SetSpriteName(spriteName);
    background->SizeToPicture(5.0f);
}

void CompanyWeather::ShowEffects(eWeatherType type)
{
    // An empty reference is skipped, and the other particles still get their own index.
    for (std::size_t i = 0; i < m_weatherEffectArr.size(); ++i)
        if (KwWeatherAnimation* particle = m_weatherEffectArr[i].Get())
            particle->Init(type, static_cast<int>(i));
    SetActive(m_weatherEffectGroup.Get(), true);
}

void CompanyWeather::RefreshCompanyWeather()
{
    const int r = engine::Random::Instance().Range(1, 10);
    // Hiding all three first means a roll without weather needs no branch of its own, and no old
    // background stays behind the leaves or the blossom, which bring none.
    SetActive(m_weatherGroup.Get(), false);
    if (engine::UISprite* background = m_weatherBackground.Get())
        background->GetGameObject().SetActive(false);
    SetActive(m_weatherEffectGroup.Get(), false);

    const int month = engine::Clock::Now().Month();
    // A seasonal roll in July, for one, switches the group on with both children still hidden, so
    // no weather is seen. It does not go on to the rain test either.
    if (r == kSeasonalRoll)
    {
        SetActive(m_weatherGroup.Get(), true);
        if (month == 1 || month == 2)
        {
            ShowBackground("CompanyWeatherSnowBG");
            ShowEffects(eWeatherType::Snow);
        }
        else if (month == 10 || month == 11)
            ShowEffects(eWeatherType::FallFoliage);
        else if (month == 4)
            ShowEffects(eWeatherType::Blossom);
    }
    else if (r == kRainRoll && month != 12 && month != 1 && month != 2)
    {
        // Rain has its own roll and needs a month from 3 to 11, so it never falls in a month that
        // can have snow.
        SetActive(m_weatherGroup.Get(), true);
        ShowBackground("CompanyWeatherRain");
        ShowEffects(eWeatherType::Rain);
    }
}
