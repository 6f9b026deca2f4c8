/*
 * Creates enlarged sprites for announcements and gives the two screen effects tweens that run
 * without further calls. Each effect reads the reduced flashing setting once, while it is being
 * built, and gets either a soft fade or a repeating motion; a later change of the setting does not
 * reach effects that already exist. The rays are returned visible, the ring hidden.
 */
#include "ui/PopupEffects.h"

#include "core/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UISprite.h"

namespace PopupEffects
{
namespace
{
// The effects are drawn small and shown large: soft shapes, not detail.
constexpr float kEffectScale = 10.0f;
constexpr float kRaysBreathSeconds = 1.2f;
constexpr float kRingSeconds = 1.1f;
// With reduced flashing an effect only fades in, once and softly, and never pulses.
constexpr float kReducedFadeSeconds = 0.2f;
constexpr float kReducedAlpha = 0.5f;

bool ReducedFlashing()
{
    return GameManager::Instance().settingReducedFlashing();
}

// The fade ends at half opacity and not at zero, so the effect stays visible until its owner hides
// it.
void AddReducedFade(engine::GameObject& object)
{
    auto& fade = object.AddComponent<engine::TweenAlpha>();
    fade.SetFrom(0.0f);
    fade.SetTo(kReducedAlpha);
    fade.SetDuration(kReducedFadeSeconds);
    fade.SetMethod(engine::Ease::EaseOut);
}

engine::UISprite& AddEffect(
    engine::GameObject& parent, const std::string& name, const std::string& sprite, engine::Vec3 position, float factor)
{
    engine::GameObject& object = parent.AddChild(name);
    object.GetTransform().SetLocalPosition(position);
    auto& widget = object.AddComponent<engine::UISprite>();
    widget.SetSpriteName(sprite);
    widget.SizeToPicture(factor);
    return widget;
}
} // namespace

engine::UISprite& AddScreenEffect01(engine::GameObject& parent, engine::Vec3 position)
{
    engine::UISprite& rays = AddEffect(parent, "screenEffect01", "ScreenEffect01", position, kEffectScale);
    if (ReducedFlashing())
    {
        AddReducedFade(rays.GetGameObject());
        return rays;
    }
    // Pixel art is never turned (its square would show): the rays breathe instead.
    auto& breathe = rays.GetGameObject().AddComponent<engine::TweenScale>();
    breathe.SetFrom({ 1.0f, 1.0f, 1.0f });
    breathe.SetTo({ 1.1f, 1.1f, 1.0f });
    breathe.SetDuration(kRaysBreathSeconds);
    breathe.SetMethod(engine::Ease::EaseInOut);
    // Growing takes 1.2 seconds and shrinking back as long, so one full breath lasts 2.4 seconds.
    breathe.SetStyle(engine::TweenStyle::PingPong);
    return rays;
}

engine::UISprite& AddScreenEffect02(engine::GameObject& parent, engine::Vec3 position)
{
    engine::UISprite& ring = AddEffect(parent, "screenEffect02", "ScreenEffect02", position, kEffectScale);
    engine::GameObject& object = ring.GetGameObject();
    if (ReducedFlashing())
    {
        AddReducedFade(object);
        object.SetActive(false);
        return ring;
    }
    auto& swell = object.AddComponent<engine::TweenScale>();
    swell.SetFrom({ 0.4f, 0.4f, 1.0f });
    swell.SetTo({ 1.6f, 1.6f, 1.0f });
    swell.SetDuration(kRingSeconds);
    swell.SetMethod(engine::Ease::EaseOut);
    swell.SetStyle(engine::TweenStyle::Loop);
    // Shares its duration with the swelling, so the ring has faded to nothing at the moment its
    // scale jumps from 1.6 back to 0.4. With different durations that jump would show.
    auto& fade = object.AddComponent<engine::TweenAlpha>();
    fade.SetFrom(1.0f);
    fade.SetTo(0.0f);
    fade.SetDuration(kRingSeconds);
    fade.SetMethod(engine::Ease::EaseIn);
    fade.SetStyle(engine::TweenStyle::Loop);
    // Hidden on both paths, so the owner can treat the ring alike whether flashing is reduced or
    // not.
    object.SetActive(false);
    return ring;
}

engine::UISprite& AddPicture(
    engine::GameObject& parent, const std::string& name, const std::string& sprite, engine::Vec3 position)
{
    // Half the factor of the screen effects: a picture 20 pixels wide becomes 100 units wide.
    return AddEffect(parent, name, sprite, position, 5.0f);
}
} // namespace PopupEffects
