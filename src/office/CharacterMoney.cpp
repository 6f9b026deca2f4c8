/*
 * Builds one money coin and plays it. Create splits the work between a root, which is switched on
 * and off as a whole, and an icon child, which moves, fades and changes frames. PlayAnimation
 * starts the three parts together but does not activate the root, so the caller must do that
 * before each play.
 */
#include "office/CharacterMoney.h"

#include "engine/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UISprite.h"
#include "office/KwSpriteAnimation.h"
#include "office/KwTweenAnimation.h"
#include "office/OfficeLayout.h"

namespace
{
// Shared by fade and rise so that they end together. The rise eases out and the fade eases in, so
// the coin climbs fastest while it is still nearly opaque.
constexpr float kRiseSeconds = 0.8f;
constexpr float kRise = 60.0f;
} // namespace

CharacterMoney& CharacterMoney::Create(engine::GameObject& parent, int number)
{
    engine::GameObject& root = parent.AddChild(engine::Format("money{0:00}", number));
    root.GetTransform().SetDepth(3);
    auto& money = root.AddComponent<CharacterMoney>();

    // The icon rises, spins and fades; the coin hides when it has faded.
    engine::GameObject& icon = root.AddChild("icon");
    auto& sprite = icon.AddComponent<engine::UISprite>();
    sprite.SetSpriteName("GoldIcon_1");
    sprite.SizeToPicture(OfficeLayout::kPixelScale);
    auto& fade = icon.AddComponent<engine::TweenAlpha>();
    fade.SetFrom(1.0f);
    fade.SetTo(0.0f);
    fade.SetDuration(kRiseSeconds);
    fade.SetMethod(engine::Ease::EaseIn);
    fade.SetEnabled(false);
    // Holding root by reference works because the fade lives on a child of root and does not
    // outlast it.
    fade.SetOnFinished([&root] { root.SetActive(false); });
    auto& ta = root.AddComponent<KwTweenAnimation>();
    ta.SetAlphaTween(&fade);
    auto& rise = icon.AddComponent<engine::TweenPosition>();
    rise.SetFrom({ 0, 0, 0 });
    rise.SetTo({ 0, kRise, 0 });
    rise.SetDuration(kRiseSeconds);
    rise.SetMethod(engine::Ease::EaseOut);
    rise.SetEnabled(false);
    auto& tw = icon.AddComponent<KwTweenAnimation>();
    tw.SetPositionTween(&rise);

    money.m_ta = &ta;
    money.m_iconTW = &tw;
    money.m_iconAni = &icon.AddComponent<KwSpriteAnimation>();
    return money;
}

void CharacterMoney::PlayAnimation()
{
    if (m_ta)
        m_ta->PlayAnimation();
    if (m_iconAni)
        m_iconAni->PlaySpriteAnimation("GoldIcon", 3, 0.15f, true, OfficeLayout::kPixelScale);
    if (m_iconTW)
        m_iconTW->PlayAnimation();
}
