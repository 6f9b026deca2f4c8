/*
 * Runs the opening from the arrival at the company to the start of the interview. Start reads the
 * level and story, then waits for the background to settle; OnFinishedMoveBackground starts the
 * typing, and its end raises m_checkStoryFinished. Only then does a tap on the background count,
 * while the skip button works as soon as it is shown. Both ways meet in OnClickSkip, which brings
 * the scene to its final look and calls RollInterview once.
 */
#include "scenes/Opening.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/TypewriterEffect.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/KwSpriteAnimation.h"
#include "office/MessageManager.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"
#include "platform/SoundManager.h"
#include "ui/CommonPopup.h"
#include "uikit/PopupManager.h"

namespace
{
// Equal to the two seconds the background's tween takes in the scene's layout. The two are timed
// apart, so a change to one needs the same change to the other.
constexpr float kStoryDelay = 2.0f;
constexpr float kClickHintDelay = 10.0f;
constexpr float kClickHintDelaySkippable = 15.0f;

const LocalizeManager& Texts()
{
    return LocalizeManager::Instance();
}
} // namespace

void Opening::Awake()
{
    m_cameraList.Apply(GetWorld());
    if (m_version)
        m_version->SetText(GameManager::Instance().gameVersion());
    if (m_UIPopupRoot)
        PopupManager::Instance().SetPopupUIRoot(m_UIPopupRoot.Get());
}

void Opening::Start()
{
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayBGM(eSceneType::Opening);
    // From here on OnMessage receives what is sent to the Opening receiver.
    MessageManager::Instance().AttachListener(eMessageReceiver::Opening, this);
    if (storyLabel)
        storyLabel->GetGameObject().SetActive(false);
    if (clickLabel)
        clickLabel->SetText(engine::Format("▼ {0}", Texts().Get("Click")));
    if (skipLabel)
        skipLabel->SetText(Texts().Get("Skip"));
    GameManager& g = GameManager::Instance();
    m_level = g.myPlayerInfo ? g.myPlayerInfo->level() : 0;
    m_storyData = g.GetOpeningStoryData();
    m_checkStoryFinished = false;
    SetCharacter();
    SetCharacterBack();
    // Without the data the threshold is 0, so the skip button shows at any level from 0 up. With a
    // threshold of 5, level 4 hides it and level 5 shows it.
    const int skipNum = g.etcData() ? g.etcData()->skipOpeningNum() : 0;
    if (btnSkip)
        btnSkip->SetActive(m_level >= skipNum);
    Invoke([this] { OnFinishedMoveBackground(); }, kStoryDelay, "OnFinishedMoveBackground");
}

// The "Company" text is itself a pattern that takes the level. Level 3 with story 7 gives the
// company line for 3, then "..." and, on the next line, the text under "OpeningStory07".
std::string Opening::StoryText(int storyIndex) const
{
    return engine::Format("{0}...\n{1}", engine::Format(Texts().Get("Company"), m_level),
        Texts().Get(engine::Format("OpeningStory{0:00}", storyIndex)));
}

std::string Opening::GetLevelText() const
{
    return engine::ToText(m_level);
}

void Opening::SetCharacter()
{
    const GradeData* grade = GameManager::Instance().GetMyGradeData();
    if (!grade || !character)
        return;
    // The grade's image path is a pattern: "01" fills its gap, and "_1" added to the result names
    // the first picture, set here so that the character shows even without an animator.
    const std::string base = engine::Format(grade->imgPath(), "01");
    character->SetSpriteName(base + "_1");
    if (m_characterAni)
        m_characterAni->PlaySpriteAnimation(base, 2, 0.4f, true, 5.0f);
}

// Level 1 shows the first prop and level 3 or more drops in the second; level 2 shows neither. It
// runs after SetCharacter in Start, because the drop is measured from the character's height.
void Opening::SetCharacterBack()
{
    if (m_level == 1 && !charBack.empty() && charBack[0])
        charBack[0]->SetActive(true);
    if (m_level < 3 || charBack.size() < 2 || !charBack[1])
        return;
    engine::GameObject& back = *charBack[1];
    back.SetActive(true);
    const float h = character ? static_cast<float>(character->Height()) : 0.0f;
    if (auto* drop = back.GetComponent<engine::TweenPosition>())
    {
        // The ends must be set before the reset, which puts the tween at its start. For a
        // character 160 high the prop goes from 180 to 90.
        drop->SetFrom({ 0, h + 20, 0 });
        drop->SetTo({ 0, h - 70, 0 });
        drop->ResetToBeginning();
        drop->PlayForward();
    }
    if (auto* fade = back.GetComponent<engine::TweenAlpha>())
    {
        fade->ResetToBeginning();
        fade->PlayForward();
    }
}

void Opening::OnFinishedMoveBackground()
{
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect(eEffectSoundType::Typing);
    if (storyLabel)
    {
        storyLabel->GetGameObject().SetActive(true);
        storyLabel->SetText(StoryText(m_storyData ? m_storyData->index() : 0));
    }
    m_checkStoryFinished = false;
    if (m_storyLabelTWE)
    {
        m_storyLabelTWE->SetEnabled(true);
        m_storyLabelTWE->ResetToBeginning();
        // Clearing first leaves one listener for the end of the typing, however often this runs.
        m_storyLabelTWE->OnFinished().Set(nullptr);
        m_storyLabelTWE->OnFinished().Add([this] { OnFinishedStoryLabel(); }, true);
    }
    const int skipNum = GameManager::Instance().etcData() ? GameManager::Instance().etcData()->skipOpeningNum() : 0;
    // ShowClickLabel also takes the skip button away, so players who have the button get 15
    // seconds to use it, and the others see the hint after 10.
    const float delay = m_level < skipNum ? kClickHintDelay : kClickHintDelaySkippable;
    Invoke([this] { ShowClickLabel(); }, delay, "ShowClickLabel");
}

void Opening::OnFinishedStoryLabel()
{
    m_checkStoryFinished = true;
}

void Opening::ShowClickLabel()
{
    if (btnSkip)
        btnSkip->SetActive(false);
    if (clickLabel)
        clickLabel->GetGameObject().SetActive(true);
}

// Taps are dropped until the story is fully typed. The latch is not reset in this scene, so one
// tap at most goes through.
void Opening::OnClickBackgrond()
{
    if (m_isClickBack || !m_checkStoryFinished)
        return;
    m_isClickBack = true;
    m_checkStoryFinished = false;
    OnClickSkip();
}

// May come at any moment, even before the story has appeared, so it sets each part to its end
// state itself. The latch keeps a second press from rolling the interview again.
void Opening::OnClickSkip()
{
    if (m_isClickSkip)
        return;
    m_isClickSkip = true;
    if (m_backgroundTP)
    {
        // The tween is stopped first, or its next step would overwrite the final position.
        m_backgroundTP->SetEnabled(false);
        m_backgroundTP->GetTransform().SetLocalPosition(m_backgroundTP->To());
    }
    // The name must match the one given to Invoke in Start. Left pending, that call would start
    // the typing again behind the verdict.
    CancelInvoke("OnFinishedMoveBackground");
    if (m_storyLabelTWE)
    {
        // Listeners go before Finish, so that cutting the typing short cannot raise
        // m_checkStoryFinished.
        m_storyLabelTWE->OnFinished().Set(nullptr);
        m_storyLabelTWE->Finish();
        m_storyLabelTWE->SetEnabled(false);
    }
    if (storyLabel)
    {
        // A skip within the first two seconds finds the label still hidden and without its story.
        storyLabel->GetGameObject().SetActive(true);
        storyLabel->SetText(StoryText(m_storyData ? m_storyData->index() : 0));
        storyLabel->SetVisibleCharacters(-1);
    }
    ShowClickLabel();
    RollInterview();
}

void Opening::OnMessage(eMessageType msgType, const std::string& msgValue)
{
    if (msgType == eMessageType::Test_AddOpeningText)
    {
        if (m_storyLabelTWE)
        {
            m_storyLabelTWE->Finish();
            m_storyLabelTWE->SetEnabled(false);
        }
        // Each such message shows the next story text, counting up from 1.
        if (storyLabel)
        {
            storyLabel->GetGameObject().SetActive(true);
            storyLabel->SetText(StoryText(m_testOpeningIndex));
            storyLabel->SetVisibleCharacters(-1);
        }
        m_testOpeningIndex += 1;
    }
    else if (msgType == eMessageType::Test_OnClickSkip)
    {
        // The value is set before OnClickSkip because the roll happens inside that call. "35"
        // becomes 35.0; text that is not a number becomes 0.
        GameManager::Instance().ChangeRetirementPercent(1, static_cast<float>(std::atoi(msgValue.c_str())));
        OnClickSkip();
    }
}

void Opening::Update()
{
    UpdateManager::Instance().Kw_OnUpdate();
    m_cameraList.Refresh(GetWorld());
    if (GetWorld().WasPressed(engine::InputEvent::Type::Back))
        HandleBackKey();
}

void Opening::HandleBackKey()
{
    // An open popup has first claim on the back key; the exit question comes up only when none
    // took it.
    if (PopupManager::Instance().CloseForBackKey())
        return;
    if (m_isClickBackButton)
        return;
    ShowGameExitPopup();
}

void Opening::ShowGameExitPopup()
{
    // The flag and the pause belong together: both are undone in the close callback below, and
    // until then the back key cannot open a second exit popup.
    m_isClickBackButton = true;
    GameManager::Instance().SetGamePause();
    CommonPopup* popup = PopupManager::Instance().Show<CommonPopup>(true);
    if (!popup)
        return;
    popup->Init(
        Texts().Get("GameExit"), Texts().Get("YouWantGameExit"), "",
        [this]
        {
            // Progress is saved before the quit is requested.
            GameManager::Instance().SaveGameData();
            GetWorld().RequestQuit();
        },
        true, CommonPopup::ButtonType::One);
    popup->SetCloseCallback(
        [this]
        {
            m_isClickBackButton = false;
            GameManager::Instance().SetGameResume();
        });
}

// The argument is ignored, so the game is saved on going to the background and on coming back.
void Opening::OnApplicationPause(bool /*paused*/)
{
    GameManager::Instance().SaveGameData();
}

void Opening::OnApplicationQuit()
{
    GameManager::Instance().SaveGameData();
}
