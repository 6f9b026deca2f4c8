/*
 * Plays an adventure's story and reports its end through a callback. Init loads the texts and
 * starts the first one typing; each tap then goes through OnClickNext, a small state machine
 * driven by m_touchCount and the two finished flags. The last step either calls back at once or
 * runs two timed effects and calls back after them. The index and game-end flag given to Init are
 * passed back unchanged.
 */
#include "ui/AdventurePopup.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "ui/PopupLayout.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/AdventurePopup", &AdventurePopup::BuildTemplate);

constexpr int kTextWidth = 600;
constexpr int kTypingSpeed = 24;
constexpr float kPictureScale = 2.0f;
constexpr float kEffectScale = 10.0f;
constexpr float kEffect02Delay = 1.0f;
constexpr float kEffect02Time = 2.2f;

// The sprite name is set before MakePixelPerfect, which sizes the widget to its picture; the
// transform's scale then enlarges the result.
engine::UISprite& AddSprite(
    engine::GameObject& parent, const std::string& name, const std::string& sprite, engine::Vec3 position, float scale)
{
    engine::GameObject& object = parent.AddChild(name);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalScale({ scale, scale, 1.0f });
    auto& widget = object.AddComponent<engine::UISprite>();
    widget.SetSpriteName(sprite);
    widget.MakePixelPerfect();
    return widget;
}

engine::TypewriterEffect& AddStoryText(engine::GameObject& parent, const std::string& name)
{
    engine::UILabel& label = PopupLayout::AddLabel(
        parent, name, PopupLayout::kTextSize, PopupLayout::kWhite, { 0.0f, -200.0f, 0.0f }, kTextWidth);
    label.SetLineSpacing(8.0f);
    auto& typing = label.GetGameObject().AddComponent<engine::TypewriterEffect>();
    typing.SetCharsPerSecond(kTypingSpeed);
    return typing;
}
} // namespace

void AdventurePopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<AdventurePopup>();
    // The whole screen is the button: every tap moves the story on.
    engine::GameObject& back = AddDim(root);
    back.SetName("blackBack");
    popup.blackBack = back.GetComponent<engine::UISprite>();
    popup.blackBack->SetAlpha(0.85f);
    back.AddComponent<engine::UIButton>().SetOnClick([&popup] { popup.OnClickNext(); });

    popup.titleLabel = AddLabel(root, "titleLabel", kTitleSize, kWhite, { 0.0f, 420.0f, 0.0f }, kTextWidth);
    popup.titleLabel->SetOutline(true);
    popup.titleLabel->SetEffectColor(kInk);
    AddSliced(root, "frame", "PictureFrame", 520, 360, { 0.0f, 160.0f, 0.0f });
    popup.imgSprite = AddSprite(root, "imgSprite", "", { 0.0f, 160.0f, 0.0f }, kPictureScale);
    AddSliced(root, "textPanel", "PopupPanel", kTextWidth + 20, 300, { 0.0f, -230.0f, 0.0f });
    engine::TypewriterEffect& one = AddStoryText(root, "descLabel01");
    popup.twe01 = one;
    popup.descLabel01 = one.GetGameObject().GetComponent<engine::UILabel>();
    engine::TypewriterEffect& two = AddStoryText(root, "descLabel02");
    popup.twe02 = two;
    popup.descLabel02 = two.GetGameObject().GetComponent<engine::UILabel>();
    popup.screenEffect01 = AddSprite(root, "screenEffect01", "ScreenEffect01", { 0.0f, 160.0f, 0.0f }, kEffectScale);
    popup.screenEffect02 = AddSprite(root, "screenEffect02", "ScreenEffect02", { 0.0f, 160.0f, 0.0f }, kEffectScale);
    // Both effects start hidden and are switched on one after the other once the story is over.
    popup.screenEffect01->GetGameObject().SetActive(false);
    popup.screenEffect02->GetGameObject().SetActive(false);
}

void AdventurePopup::Init(int index, int retirementIndex, const std::string& title, const std::string& desc01,
    const std::string& desc02, bool checkGameEnd, AdventurePopupEndCallback callback)
{
    PlaySound(PopupSound::Open);
    m_callback = std::move(callback);
    m_index = index;
    m_checkGameEnd = checkGameEnd;
    // retirementIndex serves just to pick the picture, so 3 gives "3-1"; the callback receives
    // index instead.
    imgSprite->SetSpriteName(engine::Format("{0}-1", retirementIndex));
    imgSprite->MakePixelPerfect();
    titleLabel->SetText(title);
    m_desc01 = desc01;
    m_desc02 = desc02;
    // The tap count and both flags are reset together, since OnClickNext reads them as one state.
    m_touchCount = 0;
    m_checkDesc01Finished = false;
    m_checkDesc02Finished = false;

    descLabel01->GetGameObject().SetActive(true);
    descLabel01->SetText(GameManager::ConvertTextToColor(m_desc01));
    // The handler is in place before typing restarts, so the end of the text cannot be missed.
    twe01->SetOnFinished([this] { m_checkDesc01Finished = true; });
    twe01->ResetToBeginning();
    // The second text is loaded now but kept inactive, because enabling it is what sets its typing
    // off.
    descLabel02->SetText(GameManager::ConvertTextToColor(m_desc02));
    descLabel02->GetGameObject().SetActive(false);
}

// Advances the story by one tap. If both texts are still typing when tapped, it takes four taps:
// finish the first, show the second, finish it, end. If each text has already typed itself out,
// two are enough, because the finishing steps are skipped by calling this method again.
void AdventurePopup::OnClickNext()
{
    switch (m_touchCount)
    {
    case 0:
        // The count moves on before the nested call, which therefore lands in the next case;
        // otherwise it would repeat this one without end.
        m_touchCount = 1;
        if (!m_checkDesc01Finished)
            twe01->Finish();
        else
            OnClickNext();
        break;
    case 1:
        ShowDesc02();
        m_touchCount = 2;
        break;
    case 2:
        m_touchCount = 3;
        if (!m_checkDesc02Finished)
            twe02->Finish();
        else
            OnClickNext();
        break;
    case 3:
        // Set before EndStory so that the ending cannot be entered twice; later taps fall into the
        // default case and merely count.
        m_touchCount = 4;
        EndStory();
        break;
    default:
        ++m_touchCount;
        break;
    }
}

void AdventurePopup::ShowDesc02()
{
    descLabel01->GetGameObject().SetActive(false);
    twe02->SetOnFinished([this] { m_checkDesc02Finished = true; });
    // Enabling the text starts its typing from the beginning.
    descLabel02->GetGameObject().SetActive(true);
}

void AdventurePopup::EndStory()
{
    const PlayerInfo* player = GameManager::Instance().myPlayerInfo.get();
    const bool president = player && player->grade() == static_cast<int>(eGrade::President);
    // A missing player counts as not being president. With the game-end flag set, adventure 3 ends
    // at once for a lower grade, while adventure 7, or a president, goes on to the effects.
    if (m_checkGameEnd && m_index != SAFE_ADVENTURE_INDEX && !president)
    {
        // The career ends at once, without the closing effects.
        blackBack->SetColor({ 1.0f, 1.0f, 1.0f, 0.9f });
        if (m_callback)
            m_callback(m_index, m_checkGameEnd);
        return;
    }
    screenEffect01->GetGameObject().SetActive(true);
    // The callback comes about 3.2 seconds after the last tap: 1.0 until the second effect, then
    // 2.2 while it shows.
    Invoke([this] { ShowScreenEffect02(); }, kEffect02Delay, "ShowScreenEffect02");
}

void AdventurePopup::ShowScreenEffect02()
{
    screenEffect02->GetGameObject().SetActive(true);
    Invoke([this] { OnFinishedScreenEffect02(); }, kEffect02Time, "OnFinishedScreenEffect02");
}

void AdventurePopup::OnFinishedScreenEffect02()
{
    // The second effect is hidden before the callback, so the caller takes over with it already
    // gone.
    screenEffect02->GetGameObject().SetActive(false);
    if (m_callback)
        m_callback(m_index, m_checkGameEnd);
}
