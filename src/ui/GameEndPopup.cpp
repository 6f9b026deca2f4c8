/*
 * Plays a game-ending sequence of background effect, seal, further icons and four words, then
 * reports the result and closes. Init stores the result values and joins the update list, while
 * Awake hides the parts and starts the timers. Kw_OnUpdate fills the seal, and its completion
 * unlocks the skip button and schedules ShowEndIcon, which starts the word routine. The sequence
 * ends either in ShowEndText or in OnClickSkip, and both run the end callback before Close.
 */
#include "ui/GameEndPopup.h"

#include "core/GameManager.h"
#include "core/RetirementData.h"
#include "engine/Format.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "office/OfficeSound.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"
#include "ui/PopupEffects.h"
#include "ui/PopupLayout.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/GameEndPopup", &GameEndPopup::BuildTemplate);

constexpr float kIconY = 200.0f;
constexpr float kTextY = -150.0f;
constexpr float kTextScale = 1.5f;
constexpr float kPopSeconds = 0.2f;

// A mark or a word arrives a little large and settles.
void AddPop(engine::GameObject& object)
{
    auto& scale = object.AddComponent<engine::TweenScale>();
    scale.SetFrom({ 1.6f, 1.6f, 1.0f });
    scale.SetTo({ 1.0f, 1.0f, 1.0f });
    scale.SetDuration(kPopSeconds);
    scale.SetMethod(engine::Ease::EaseOut);
    auto& alpha = object.AddComponent<engine::TweenAlpha>();
    alpha.SetFrom(0.0f);
    alpha.SetTo(1.0f);
    alpha.SetDuration(kPopSeconds);
    alpha.SetMethod(engine::Ease::EaseOut);
}

void BuildIcons(GameEndPopup& popup, engine::GameObject& root)
{
    using PopupEffects::AddPicture;
    engine::UISprite& seal = AddPicture(root, "endIcon01", "EndIcon01", { 0.0f, kIconY, 0.0f });
    engine::UISprite& cross = AddPicture(root, "endIcon02", "EndIcon02", { 0.0f, kIconY, 0.0f });
    AddPop(cross.GetGameObject());
    engine::UISprite& box = AddPicture(root, "endIcon03", "EndIcon03", { 125.0f, kIconY - 95.0f, 0.0f });
    AddPop(box.GetGameObject());
    // Later steps address the icons by position: 0 is the seal that fills up, 1 the mark shown by
    // ShowEndIcon and 2 the one shown by ShowEndIcon03.
    popup.endIconList = { &seal, &cross, &box };
}

void BuildVolunteer(GameEndPopup& popup, engine::GameObject& root)
{
    engine::GameObject& group = root.AddChild("volunteerObj");
    group.GetTransform().SetLocalPosition({ 0.0f, kIconY, 0.0f });
    engine::UISprite& halo = PopupEffects::AddPicture(group, "volunteerSprite", "ScreenEffect02", {});
    auto& glow = halo.GetGameObject().AddComponent<engine::TweenAlpha>();
    glow.SetFrom(0.0f);
    glow.SetTo(0.8f);
    glow.SetDuration(0.6f);
    glow.SetMethod(engine::Ease::EaseOut);
    // The glow stays off until ShowEndIcon plays it through the KwTweenAnimation it is handed to
    // below.
    glow.SetEnabled(false);
    auto& tween = group.AddComponent<KwTweenAnimation>();
    tween.SetAlphaTween(&glow);
    engine::GameObject& figure = group.AddChild("volunteerChar");
    figure.AddComponent<engine::UISprite>();
    popup.m_volunteerChar = &figure.AddComponent<KwSpriteAnimation>();
    popup.m_volunteerSprite = &halo;
    popup.m_volunteerTW = &tween;
    popup.volunteerObj = &group;
}

void BuildTexts(GameEndPopup& popup, engine::GameObject& root)
{
    engine::GameObject& words = root.AddChild("endText");
    words.GetTransform().SetLocalPosition({ 0.0f, kTextY, 0.0f });
    words.GetTransform().SetLocalScale({ kTextScale, kTextScale, 1.0f });
    // Two lines of two words, read left to right.
    const float x = GameEndPopup::END_TEXT_WIDTH * 0.5f + 5.0f;
    // Each centre lies half a word width plus 5 from the middle, so the two words of a line are 10
    // apart, or 15 after the parent's scale of 1.5. The order here is the order in which
    // ShowEndText reveals them.
    const engine::Vec3 places[]
        = { { -x, 35.0f, 0.0f }, { x, 35.0f, 0.0f }, { -x, -35.0f, 0.0f }, { x, -35.0f, 0.0f } };
    for (std::size_t i = 0; i < popup.m_endTextFourList.size(); ++i)
    {
        engine::GameObject& word = words.AddChild(engine::Format("endText{0:00}", static_cast<int>(i + 1)));
        word.GetTransform().SetLocalPosition(places[i]);
        popup.m_endTextFourList[i] = &word.AddComponent<engine::UISprite>();
        AddPop(word);
    }
}

void BuildSkipButton(GameEndPopup& popup, engine::GameObject& root)
{
    // Over the whole screen, on top of everything.
    engine::GameObject& object = root.AddChild("button");
    object.AddComponent<engine::BoxCollider>().SetSize(1600.0f, 3200.0f);
    auto& skip = object.AddComponent<engine::UIButton>();
    // The handler holds a reference and tests it on each click, so it does nothing once that
    // reference is empty.
    const engine::ObjectRef<GameEndPopup> self(&popup);
    skip.SetOnClick(
        [self]
        {
            if (self)
                self->OnClickSkip();
        });
    engine::UILabel& caption = PopupLayout::AddLabel(
        object, "skipLabel", PopupLayout::kTextSize, PopupLayout::kWhite, { 0.0f, -480.0f, 0.0f });
    caption.SetText(LocalizeManager::Instance().Get("Skip"));
    caption.SetAlpha(0.7f);
    popup.m_skipCaption = &caption.GetGameObject();
    popup.button = &skip;
}
} // namespace

void GameEndPopup::BuildTemplate(engine::GameObject& root)
{
    // Awake uses the references collected here without checking them, so each part has to be built
    // and stored before it runs.
    auto& popup = root.AddComponent<GameEndPopup>();
    PopupLayout::AddDim(root);
    engine::UISprite& rays = PopupEffects::AddScreenEffect01(root, { 0.0f, kIconY, 0.0f });
    auto& fade = rays.GetGameObject().AddComponent<engine::TweenAlpha>();
    fade.SetFrom(0.0f);
    fade.SetTo(1.0f);
    fade.SetDuration(1.0f);
    fade.SetMethod(engine::Ease::EaseOut);
    popup.screenEffect01 = &rays;
    popup.screenEffect02 = &PopupEffects::AddScreenEffect02(root, { 0.0f, kIconY, 0.0f });
    BuildIcons(popup, root);
    BuildVolunteer(popup, root);
    BuildTexts(popup, root);
    BuildSkipButton(popup, root);
}

void GameEndPopup::Awake()
{
    screenEffect01->SetAlpha(0.0f);
    // Skipping stays locked until Kw_OnUpdate has filled the seal.
    button->SetIsEnabled(false);
    m_skipCaption->SetActive(false);
    for (const auto& icon : endIconList)
        icon->GetGameObject().SetActive(false);
    // Kw_OnUpdate adds to this value step by step, so it has to start from zero.
    endIconList[0]->SetFillAmount(0.0f);
    endIconList[1]->SetAlpha(0.0f);
    for (const auto& word : m_endTextFourList)
    {
        // This resets the word itself; the enlarged scale set in BuildTexts belongs to the parent
        // and still applies.
        word->GetTransform().SetLocalScale({ 1.0f, 1.0f, 1.0f });
        word->SetAlpha(0.0f);
        word->GetGameObject().SetActive(false);
    }
    volunteerObj->SetActive(false);
    Invoke([this] { ShowScreenEffect02(); }, 1.0f, "ShowScreenEffect02");
}

void GameEndPopup::Init(eGameEndType type, int index, int retirementIndex, const std::string& gradeStr,
    eSubGrade subGrade, int severancePay, float prevPercenet, float nextPercent, EndCallback callback)
{
    m_type = type;
    m_index = index;
    m_gradeStr = gradeStr;
    m_subGrade = subGrade;
    m_severancePay = severancePay;
    m_prevPercent = prevPercenet;
    m_nextPercent = nextPercent;
    m_endCallback = std::move(callback);
    // If no retirement data is found, the words keep their present sprites and the sequence still
    // runs.
    if (const RetirementData* data = GameManager::Instance().GetRetirementData(retirementIndex))
    {
        const std::string format = LocalizeManager::Instance().Get(data->gameEndTextImgPath());
        for (std::size_t i = 0; i < m_endTextFourList.size(); ++i)
        {
            engine::UISprite& word = *m_endTextFourList[i];
            // The aspect mode is freed so the new picture can take its natural size, then tied to
            // the width so the height follows when the word is set to END_TEXT_WIDTH. The word
            // numbers in the sprite names start at 1.
            word.SetKeepAspectRatio(engine::AspectRatioSource::Free);
            word.SetSpriteName(engine::Format(format, static_cast<int>(i + 1)));
            word.MakePixelPerfect();
            word.SetKeepAspectRatio(engine::AspectRatioSource::BasedOnWidth);
            word.SetWidth(static_cast<int>(END_TEXT_WIDTH));
        }
    }
    m_endTextIndex = 0;
    // The list holds this object from here on, and OnDestroy takes it out again.
    UpdateManager::Instance().AddUpdateableObject(this);
}

void GameEndPopup::ShowScreenEffect02()
{
    screenEffect02->GetGameObject().SetActive(true);
    Invoke([this] { OnFinishedBackgroundEffect(); }, 2.2f, "OnFinishedBackgroundEffect");
}

void GameEndPopup::OnFinishedBackgroundEffect()
{
    OfficeSound::PlayEffect(eEffectSoundType::PromotionFail);
    screenEffect02->GetGameObject().SetActive(false);
    endIconList[0]->GetGameObject().SetActive(true);
    // This flag lets Kw_OnUpdate start filling; updates before it return at once.
    m_isStartEndIconAni = true;
}

void GameEndPopup::Kw_OnUpdate()
{
    if (!m_isStartEndIconAni)
        return;
    engine::UISprite& seal = *endIconList[0];
    // The fill grows by a fixed step per update, not by elapsed time, so its duration depends on
    // how often updates come. With a step of 0.04 the limit below is 0.98: the 24th update gives
    // about 0.96 and goes on, the 25th gives about 1.0 and finishes.
    const float fill = seal.FillAmount() + END_ICON_FILL_STEP;
    // Twenty-five steps of 0.04 make a whole, whatever the rounding says.
    if (fill < 1.0f - END_ICON_FILL_STEP * 0.5f)
    {
        seal.SetFillAmount(fill);
        return;
    }
    seal.SetFillAmount(1.0f);
    // Clearing the flag makes the finishing part run once, so ShowEndIcon is scheduled a single
    // time.
    m_isStartEndIconAni = false;
    m_finishEndIconAni = true;
    button->SetIsEnabled(true);
    m_skipCaption->SetActive(true);
    Invoke([this] { ShowEndIcon(); }, 0.2f, "ShowEndIcon");
}

void GameEndPopup::ShowEndIcon()
{
    // A volunteered retirement shows the animated figure with its glow in place of the second
    // icon. The halo is made transparent first because its tween fades in from zero.
    if (m_type == eGameEndType::VolunteeredRetirement)
    {
        volunteerObj->SetActive(true);
        m_volunteerSprite->SetAlpha(0.0f);
        m_volunteerChar->PlaySpriteAnimation("Character_01_09", 2, 0.4f, true, 10.0f);
        m_volunteerTW->PlayAnimation();
    }
    else
        endIconList[1]->GetGameObject().SetActive(true);
    Invoke([this] { ShowEndIcon03(); }, 1.0f, "ShowEndIcon03");
    // The words run alongside the third icon's timer, and neither waits for the other.
    StartRoutine(ShowEndText(), "ShowEndText");
}

void GameEndPopup::ShowEndIcon03()
{
    if (m_type == eGameEndType::VolunteeredRetirement)
        volunteerObj->SetActive(true);
    else
        endIconList[2]->GetGameObject().SetActive(true);
}

engine::Routine GameEndPopup::ShowEndText()
{
    // Each run reveals one word and then starts a new run under the same name, so the fourth word
    // comes after four waits. That last run goes on to wait CLOSE_WAIT and end the popup. The
    // shared name lets OnClickSkip stop whichever run is pending.
    co_await engine::WaitForSeconds(END_TEXT_WAIT);
    OfficeSound::PlayEffect(eEffectSoundType::GameEndText);
    if (m_endTextIndex < static_cast<int>(m_endTextFourList.size()))
        m_endTextFourList[static_cast<std::size_t>(m_endTextIndex++)]->GetGameObject().SetActive(true);
    if (m_endTextIndex < static_cast<int>(m_endTextFourList.size()))
    {
        StartRoutine(ShowEndText(), "ShowEndText");
        co_return;
    }
    co_await engine::WaitForSeconds(CLOSE_WAIT);
    RunEndCallback();
    Close();
}

void GameEndPopup::OnClickSkip()
{
    // Clicks are ignored before the seal is full, after a first skip, and once the object is being
    // destroyed, so the end callback is not run again by a late click.
    if (!m_finishEndIconAni || m_isClickSkip || GetGameObject().IsDestroying())
        return;
    m_isClickSkip = true;
    m_isStartEndIconAni = false;
    // The routine is stopped before the callback runs, as it would otherwise reach its own
    // RunEndCallback and Close.
    StopRoutines("ShowEndText");
    for (const auto& word : m_endTextFourList)
    {
        engine::GameObject& object = word->GetGameObject();
        object.SetActive(true);
        // Activating a word would let its tweens run from the large, transparent start, so they
        // are turned off before the final scale and alpha are set.
        if (auto* pop = object.GetComponent<engine::TweenScale>())
            pop->SetEnabled(false);
        if (auto* fade = object.GetComponent<engine::TweenAlpha>())
            fade->SetEnabled(false);
        object.GetTransform().SetLocalScale({ 1.0f, 1.0f, 1.0f });
        word->SetAlpha(1.0f);
    }
    RunEndCallback();
    Close();
}

void GameEndPopup::RunEndCallback() const
{
    // Passes on the values as Init stored them; without a callback the popup just closes.
    if (m_endCallback)
        m_endCallback(m_type, m_index, m_prevPercent, m_nextPercent, m_gradeStr, m_subGrade, m_severancePay);
}

void GameEndPopup::OnDestroy()
{
    // The update list was given a raw pointer, so the object must leave it before it goes away.
    UpdateManager::Instance().RemoveUpdateableObject(this);
}
