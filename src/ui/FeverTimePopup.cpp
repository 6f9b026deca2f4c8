/*
 * Plays a timed sequence in which each step schedules the next with Invoke, so no outside call
 * drives it. Counted from Awake, the second effect and first sound come at 1.0 seconds, the
 * repeated sound at 1.9, the music change at 3.2, the slide out at 4.7 and the close at 5.7. The
 * steps share one picture and one position tween, which serves both the entry and the exit.
 */
#include "ui/FeverTimePopup.h"

#include "engine/scene/TemplateRegistry.h"
#include "office/OfficeSound.h"
#include "platform/LocalizeManager.h"
#include "platform/SoundManager.h"
#include "ui/PopupEffects.h"
#include "ui/PopupLayout.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/FeverTimePopup", &FeverTimePopup::BuildTemplate);

constexpr float kSlideSeconds = 0.4f;
} // namespace

void FeverTimePopup::BuildTemplate(engine::GameObject& root)
{
    auto& popup = root.AddComponent<FeverTimePopup>();
    engine::GameObject& dim = PopupLayout::AddDim(root);
    popup.m_blackBack = dim.GetComponent<engine::UISprite>();
    popup.screenEffect01 = &PopupEffects::AddScreenEffect01(root);
    popup.screenEffect01->GetGameObject().SetActive(false);
    popup.screenEffect02 = &PopupEffects::AddScreenEffect02(root);

    engine::GameObject& img = root.AddChild("img");
    popup.m_img = &img.AddComponent<engine::UISprite>();
    // Arrives from the right and stops soft in the middle.
    auto& slide = img.AddComponent<engine::TweenPosition>();
    slide.SetFrom({ TWEEN_START_X, 0.0f, 0.0f });
    slide.SetTo({ 0.0f, 0.0f, 0.0f });
    slide.SetDuration(kSlideSeconds);
    slide.SetMethod(engine::Ease::EaseOut);
    popup.m_tp = &slide;
}

void FeverTimePopup::Awake()
{
    engine::TweenPosition& slide = *m_tp;
    engine::GameObject& img = slide.GetGameObject();
    const engine::Vec3 at = img.GetTransform().LocalPosition();
    slide.SetFrom({ TWEEN_START_X, slide.From().y, slide.From().z });
    screenEffect01->GetGameObject().SetActive(true);
    // The picture is moved to the start point at once, so it does not show in the middle before
    // the tween first moves it. Its y and z are kept.
    img.GetTransform().SetLocalPosition({ TWEEN_START_X, at.y, at.z });
    Invoke([this] { ShowScreenEffect02(); }, 1.0f, "ShowScreenEffect02");
}

void FeverTimePopup::Start()
{
    engine::UISprite& img = *m_img;
    img.SetSpriteName(LocalizeManager::Instance().Get("Img_FeverTimeText"));
    img.MakePixelPerfect();
    // Narrower pictures keep their natural size. A picture 1400 wide is set to 700, and the aspect
    // mode goes first so that the height follows the width.
    if (static_cast<float>(img.Width()) > IMG_MAX_WIDTH)
    {
        img.SetKeepAspectRatio(engine::AspectRatioSource::BasedOnWidth);
        img.SetWidth(static_cast<int>(IMG_MAX_WIDTH));
    }
}

void FeverTimePopup::ShowScreenEffect02()
{
    OfficeSound::PlayEffect(eEffectSoundType::EmployerAppear);
    screenEffect02->GetGameObject().SetActive(true);
    // Both delays count from this call, so the sound repeats 1.3 seconds before the effects are
    // switched off.
    Invoke([this] { PlayEmployeeApperEffect(); }, 0.9f, "PlayEmployeeApperEffect");
    Invoke([this] { OnFinishedScreenEffect(); }, 2.2f, "OnFinishedScreenEffect");
}

void FeverTimePopup::PlayEmployeeApperEffect()
{
    OfficeSound::PlayEffect(eEffectSoundType::EmployerAppear);
}

void FeverTimePopup::OnFinishedScreenEffect()
{
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayBGM(eSceneType::StartMenu);
    screenEffect01->GetGameObject().SetActive(false);
    screenEffect02->GetGameObject().SetActive(false);
    m_blackBack->SetColor({ 1.0f, 1.0f, 1.0f, 0.8f });
    Invoke([this] { ReverseTweenPosition(); }, 1.5f, "ReverseTweenPosition");
}

void FeverTimePopup::ReverseTweenPosition()
{
    engine::TweenPosition& slide = *m_tp;
    // Reverse play runs from the end point to the start point, so a start of -1000 sends the
    // picture from the centre to the left. The slide takes 0.4 seconds, well inside the second
    // before closing.
    slide.SetFrom({ -TWEEN_START_X, 0.0f, 0.0f });
    slide.SetDelay(0.0f);
    // Played backwards, the ease-out leaves slowly and speeds up: it eases in.
    slide.PlayReverse();
    Invoke([this] { Close(); }, 1.0f, "Close");
}
