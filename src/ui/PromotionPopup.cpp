/*
 * Plays the promotion screening on a fixed timeline and reports back to its opener. Init schedules
 * three calls that all count from the same moment: the caption at 0.8 seconds, the opener's
 * callback at 3.0 and the close at 5.5. Meanwhile UpdateManager drives Kw_OnUpdate, which fills
 * the bar and swaps the figure's two frames. Init joins the update list and OnDestroy leaves it,
 * so the two must stay paired.
 */
#include "ui/PromotionPopup.h"

#include "engine/Format.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAlpha.h"
#include "office/OfficeSound.h"
#include "office/UpdateManager.h"
#include "ui/PopupEffects.h"
#include "ui/PopupLayout.h"

#include <algorithm>
#include <vector>

namespace
{
const engine::TemplateRegistration s_template("Prefabs/PromotionPopup", &PromotionPopup::BuildTemplate);

constexpr float kFigureY = 130.0f;
constexpr int kCaptionWidth = 560;
constexpr int kCaptionHeight = 200;
constexpr float kCaptionY = -200.0f;
constexpr int kBarWidth = 400;
constexpr int kBarHeight = 30;
constexpr float kFadeInSeconds = 0.3f;

// The caption's pieces arrive softly when the screening starts.
void AddFadeIn(engine::GameObject& object)
{
    auto& fade = object.AddComponent<engine::TweenAlpha>();
    fade.SetFrom(0.0f);
    fade.SetTo(1.0f);
    fade.SetDuration(kFadeInSeconds);
    fade.SetMethod(engine::Ease::EaseOut);
}
} // namespace

void PromotionPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<PromotionPopup>();
    AddDim(root);
    popup.screenEffect01 = &PopupEffects::AddScreenEffect01(root, { 0.0f, kFigureY, 0.0f });
    popup.screenEffect01->GetGameObject().SetActive(false);
    // The figure's frames are shown at their picture's size, so its parent makes them pixel art.
    engine::GameObject& figure = root.AddChild("figure");
    figure.GetTransform().SetLocalPosition({ 0.0f, kFigureY, 0.0f });
    figure.GetTransform().SetLocalScale({ kPixelScale, kPixelScale, 1.0f });
    engine::GameObject& character = figure.AddChild("character");
    popup.character = &character.AddComponent<engine::UISprite>();
    // Frame 1 stands here until the first swap in Kw_OnUpdate, which sets the same frame again
    // before the two begin to alternate.
    popup.character->SetSpriteName("Character_01_09_1");
    popup.character->MakePixelPerfect();

    engine::GameObject& standBy = root.AddChild("standByObj");
    standBy.GetTransform().SetLocalPosition({ 0.0f, kCaptionY, 0.0f });
    AddFadeIn(AddSliced(standBy, "back", "PopupPanel", kCaptionWidth, kCaptionHeight, {}).GetGameObject());
    engine::UILabel& label = AddLabel(standBy, "standByLabel", kTitleSize, kInk, { 0.0f, 35.0f, 0.0f }, 500);
    AddFadeIn(label.GetGameObject());
    popup.standByLabel = &label;
    AddFadeIn(AddSliced(standBy, "progressBack", "ProgressBack", kBarWidth, kBarHeight, { 0.0f, -40.0f, 0.0f })
                  .GetGameObject());
    engine::UISprite& fill
        = AddSliced(standBy, "progressFill", "ProgressFill", kBarWidth, kBarHeight, { 0.0f, -40.0f, 0.0f });
    // The bar starts empty; from then on Kw_OnUpdate sets its fill through m_progressFill.
    fill.SetFillAmount(0.0f);
    AddFadeIn(fill.GetGameObject());
    popup.m_progressFill = &fill;
    popup.standByObj = &standBy;
}

void PromotionPopup::Init(const std::string& title, EndEffectPromotionPopupCallback callback)
{
    standByLabel->SetText(title);
    m_endEffectCallback = std::move(callback);
    standByObj->SetActive(false);
    std::vector<engine::UISprite*> sprites;
    standByObj->GetComponentsInChildren(sprites);
    // The sprites start transparent so that none flashes at full strength when
    // OnFinishedScreenEffect01 activates the caption, before its fade has taken hold.
    for (engine::UISprite* sprite : sprites)
        sprite->SetAlpha(0.0f);
    screenEffect01->GetGameObject().SetActive(true);
    UpdateManager::Instance().AddUpdateableObject(this);
    // These three delays run side by side, not in a chain, so changing one constant does not move
    // the others. They must keep their order: the bar's fill divides by END_EFFECT_TIME -
    // STAND_BY_TIME, and the close has to come after the callback.
    Invoke([this] { OnFinishedScreenEffect01(); }, STAND_BY_TIME, "OnFinishedScreenEffect01");
    Invoke([this] { EndEffectCallback(); }, END_EFFECT_TIME, "EndEffectCallback");
    Invoke([this] { Close(); }, CLOSE_TIME, "Close");
}

void PromotionPopup::OnFinishedScreenEffect01()
{
    standByObj->SetActive(true);
    // The rays stay on behind the caption, slightly see-through at an alpha of 0.9.
    screenEffect01->SetColor({ 1.0f, 1.0f, 1.0f, 0.9f });
    OfficeSound::PlayEffect(eEffectSoundType::PenWriting);
}

void PromotionPopup::EndEffectCallback()
{
    // Calling an empty std::function throws, so an opener that passes no callback is simply
    // skipped.
    if (m_endEffectCallback)
        m_endEffectCallback();
}

// Advances two separate clocks by the frame time: m_standByTime for the bar, and m_characterTime
// for the figure.
void PromotionPopup::Kw_OnUpdate()
{
    const float dt = GetWorld().GetTime().DeltaTime();
    // The bar fills while the verdict is pending.
    m_standByTime += dt;
    // The clock runs from Init, but the bar only moves between 0.8 and 3.0 seconds: at 1.9 the
    // fill is (1.9 - 0.8) / 2.2 = 0.5. The clamp keeps it empty before that span and full after
    // it, while the popup waits to close.
    if (engine::UISprite* fill = m_progressFill.Get())
        fill->SetFillAmount(
            std::clamp((m_standByTime - STAND_BY_TIME) / (END_EFFECT_TIME - STAND_BY_TIME), 0.0f, 1.0f));
    // Both values start at 0, so the first update only adds its time and the next one sets a
    // frame. After a swap the clock restarts at dt and the limit at dt + 0.4, which keeps each
    // frame up for a little over 0.4 seconds. The index names the frame to show next and flips
    // between 1 and 2.
    if (m_characterTime > m_characterPassTime)
    {
        character->SetSpriteName(engine::Format("Character_01_09_{0}", m_characterImgIndex));
        character->MakePixelPerfect();
        m_characterImgIndex = m_characterImgIndex == 1 ? 2 : 1;
        m_characterTime = dt;
        m_characterPassTime = dt + CHARACTER_FRAME_TIME;
    }
    else
        m_characterTime += dt;
}

void PromotionPopup::OnDestroy()
{
    // Undoes the registration made in Init; without it UpdateManager would still list a component
    // that is being destroyed.
    UpdateManager::Instance().RemoveUpdateableObject(this);
}
