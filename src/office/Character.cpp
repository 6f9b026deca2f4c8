/*
 * Runs one office worker as a timed state machine: standing by, asking for help, sleeping, working
 * or asking a story question. Each update advances a timer; when it runs out, SetNextState picks
 * the state, Do shows its icon and sound, and SetTime draws the next wait. Taps and the fever and
 * story calls change the state from outside and mostly restart the timer themselves. Callbacks
 * report the outcomes, while GameManager holds the flags and the player's data shared with the
 * rest of the game. The flags m_isHelping, m_isSleep and m_isEventStory mark what is still
 * unanswered, apart from the state itself.
 */
#include "office/Character.h"

#include "core/GameManager.h"
#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UISprite.h"
#include "office/OfficeLayout.h"
#include "office/OfficeSound.h"
#include "office/UpdateManager.h"

namespace
{

// Waits in seconds. A request runs out after 10 s of Helping and 10 to 15 s of Emergency, so after
// 20 to 25 s; a sleeper after two waits of 5 s.
constexpr float kHelpingTime = 10.0f;
constexpr float kSleepTime = 5.0f;
constexpr float kEventStoryTime = 10.0f;
constexpr float kFeverHelpMaxTime = 4.0f;
constexpr float kColliderWidening = 1.4f;
// Grades from which the player may spur a coworker, and from which lower grades fall asleep.
constexpr int kSpurFromGrade = 6;
constexpr int kSleepFromGrade = 4;
const engine::Color kWhite { 1, 1, 1, 1 };
const engine::Color kEmergencyHelp { 0, 1, 0, 1 };
const engine::Color kEmergencySleep { 1, 0.92156863f, 0.015686275f, 1 };

float FrameTime()
{
    return engine::World::Instance().GetTime().DeltaTime();
}

// 0 when there is no player yet, which is below every threshold here and makes MoveToMainCharacter
// do nothing.
int PlayerGrade()
{
    const PlayerInfo* player = GameManager::Instance().myPlayerInfo.get();
    return player ? player->grade() : 0;
}

// Stops the tween and puts its target back at the start value, so a half-played animation leaves
// no trace on the icon.
void Rewind(engine::UITweener* tween)
{
    if (!tween)
        return;
    tween->SetEnabled(false);
    tween->Sample(0.0f, false);
}

void PlayForward(engine::UITweener* tween)
{
    if (!tween)
        return;
    tween->Sample(0.0f, false);
    tween->PlayForward();
}

// Called after the tweens were rewound or started, since sampling them writes their start values
// to the sprite.
void ResetLook(engine::UISprite* sprite)
{
    if (!sprite)
        return;
    sprite->GetTransform().SetLocalScale({ 1, 1, 1 });
    sprite->GetTransform().SetLocalRotation(0.0f);
}

template <typename Fn, typename... Args> void Call(const Fn& fn, Args&&... args)
{
    if (fn)
        fn(std::forward<Args>(args)...);
}

} // namespace

void Character::OnCreate()
{
    UpdateManager::Instance().AddUpdateableObject(this);
}

// Without data for the grade both bounds are 0, and a StandBy wait drawn from them has no length.
void Character::LoadHelpTimes()
{
    const GradeData* data = GameManager::Instance().GetGradeData(grade);
    m_helpMinTime = data ? static_cast<float>(data->helpMinTime()) : 0.0f;
    m_helpMaxTime = data ? static_cast<float>(data->helpMaxTime()) : 0.0f;
}

// The order matters: SetTime reads the help times, the state and the rank type, so all three are
// set before it.
void Character::Init(eState state)
{
    LoadHelpTimes();
    m_state = state;
    m_isWorking = state == eState::Working;
    RefreshRankType();
    SetTime();
    SettingBoxCollider();
}

void Character::SettingBoxCollider()
{
    if (!characterBC)
        return;
    // The rect is read before auto-sizing is turned off, then fixed with only its width changed:
    // 100 by 200 becomes 140 by 200.
    const engine::RectF rect = characterBC->LocalRect();
    characterBC->SetAutoSize(false);
    characterBC->SetSize(rect.w * kColliderWidening, rect.h);
}

// Relative to the player's grade now, so it has to be called again when that changes. With the
// player at 4, a worker of grade 5 is HighRank, 4 is Equal and 3 is LowRank.
void Character::RefreshRankType()
{
    const int player = PlayerGrade();
    const int own = static_cast<int>(grade);
    m_rankType = own > player ? eRankType::HighRank : own == player ? eRankType::Equal : eRankType::LowRank;
}

bool Character::IsHelpingState() const
{
    return m_state == eState::Helping || m_state == eState::Emergency;
}

// Draws the wait for the current state and restarts the timer, so the state must be set first.
// m_isPassTime stops the timer: such a state lasts until a tap or another call changes it.
void Character::SetTime()
{
    GameManager& gm = GameManager::Instance();
    engine::Random& random = engine::Random::Instance();
    m_isPassTime = false;
    switch (m_state)
    {
    case eState::StandBy:
        if (m_rankType != eRankType::LowRank)
        {
            if (gm.isNewGame())
            {
                // The first request of a new career comes soon.
                randomTime = random.RangeFloat(1.0f, 10.0f);
                // The flag is shared by the whole game, so only the first worker to get here has
                // the short wait; the others draw from their grade's range.
                gm.SetIsNewGame(false);
            }
            else
                randomTime = random.RangeFloat(m_helpMinTime, m_helpMaxTime);
        }
        else if (PlayerGrade() >= kSleepFromGrade)
            randomTime = random.RangeFloat(3.0f, 5.0f);
        else
        {
            // Below the sleep grade a lower worker has nothing to wait for. The timer stays
            // stopped until SetTime runs again.
            randomTime = 0.0f;
            m_isPassTime = true;
        }
        break;
    case eState::Helping:
        randomTime = kHelpingTime;
        break;
    case eState::Emergency:
        randomTime = random.RangeFloat(10.0f, 15.0f);
        break;
    case eState::Sleep:
    case eState::SleepEmergency:
        randomTime = kSleepTime;
        break;
    case eState::Working:
        randomTime = 0.0f;
        m_isPassTime = true;
        break;
    case eState::EventStory:
        randomTime = kEventStoryTime;
        break;
    default:
        break;
    }
    // The count starts at the frame's time instead of 0, and the end is measured from there: with
    // a frame of 0.02 s and a wait of 5 s, it runs from 0.02 to 5.02.
    m_time = FrameTime();
    m_passTime = m_time + randomTime;
}

void Character::Kw_OnUpdate()
{
    const GameManager& gm = GameManager::Instance();
    // While the game is paused or over no time is added, so the waits and the fire effect go on
    // later from where they stopped.
    if (m_state <= eState::None || m_state >= eState::Count || gm.isGamePause() || gm.isGameEnd())
        return;
    const float dt = FrameTime();
    if (!m_isPassTime)
    {
        if (m_time >= m_passTime)
        {
            // Do shows the state just chosen, and SetTime must come last to draw the wait of that
            // state, not of the one that ended.
            SetNextState();
            Do();
            SetTime();
        }
        else
            m_time += dt;
    }
    // Outside the timer check, because the effect starts in the Working state, where the state
    // timer is stopped.
    TickFireEffect(dt);
}

void Character::TickFireEffect(float dt)
{
    if (!m_isClickChar)
        return;
    // In fever time everybody burns: the effect stays.
    if (GameManager::Instance().isFeverTime())
    {
        // Only the tap is forgotten; the icon stays lit until EndFeverTime hides it.
        m_isClickChar = false;
        return;
    }
    if (m_fireTime > m_firePassTime)
    {
        ShowIcon(fireEffectSprite.Get(), false);
        m_isClickChar = false;
    }
    else
        m_fireTime += dt;
}

// Only higher ranks ask for help and only lower ones fall asleep. An Equal worker just begins
// another wait.
Character::eState Character::NextOfStandBy()
{
    switch (m_rankType)
    {
    case eRankType::HighRank:
        Call(m_startHelpCallback);
        return eState::Helping;
    case eRankType::LowRank:
        if (GameManager::Instance().isFeverTime() || PlayerGrade() < kSleepFromGrade)
            return eState::StandBy;
        Call(m_startSleepCallback);
        return eState::Sleep;
    default:
        return eState::StandBy;
    }
}

// Exactly one of the two callbacks is called: the game's end, or the missed work when the game
// goes on. Callers return the worker to StandBy and hide the icon first, so the callback finds it
// settled.
void Character::RunOutRequest(eGameEndType type, int index)
{
    if (GameManager::Instance().CheckGameEnd(type, index))
        Call(m_gameEndCallback, type, index);
    else
        Call(m_notWorkCallback);
}

void Character::SetNextState()
{
    const GameManager& gm = GameManager::Instance();
    switch (m_state)
    {
    case eState::StandBy:
        m_state = NextOfStandBy();
        break;
    case eState::Helping:
        m_state = m_isHelping ? eState::Emergency : eState::StandBy;
        break;
    case eState::Emergency:
        if (!m_isHelping)
            break;
        m_state = eState::StandBy;
        ResetHelpIcon();
        RunOutRequest(eGameEndType::NotWork, static_cast<int>(eGameEndType::NotWork));
        break;
    case eState::Sleep:
        m_state = m_isSleep ? eState::SleepEmergency : eState::Working;
        break;
    case eState::SleepEmergency:
        if (!m_isSleep)
        {
            m_state = eState::Working;
            break;
        }
        m_state = eState::StandBy;
        ResetSleepIcon();
        RunOutRequest(eGameEndType::JuniorEmployeeNoWork, static_cast<int>(eGameEndType::JuniorEmployeeNoWork));
        break;
    case eState::Working:
        m_state = eState::StandBy;
        break;
    case eState::EventStory:
        if (!m_isEventStory || !gm.isEventStory())
            break;
        // EndEventStory already picks Working or StandBy, so no state is set here. Unlike a missed
        // request, an unanswered question that does not end the game calls nothing.
        EndEventStory();
        if (GameManager::Instance().CheckGameEnd(eGameEndType::NoAnswer, static_cast<int>(eGameEndType::NoAnswer)))
            Call(m_gameEndCallback, eGameEndType::NoAnswer, static_cast<int>(eGameEndType::NoAnswer));
        break;
    default:
        break;
    }
}

void Character::Do()
{
    switch (m_state)
    {
    case eState::Helping:
        DoHelping();
        break;
    case eState::Emergency:
        DoEmergency();
        break;
    case eState::Sleep:
        DoSleep(false);
        break;
    case eState::SleepEmergency:
        DoSleep(true);
        break;
    case eState::Working:
        ResetSleepIcon();
        m_isWorking = true;
        break;
    case eState::EventStory:
        DoEventStory();
        break;
    default:
        break;
    }
}

void Character::DoHelping()
{
    // The flag set here is what later makes the timer count the request as unanswered;
    // ResetHelpIcon clears it.
    OfficeSound::PlayEffect(eEffectSoundType::HelpIcon);
    m_isHelping = true;
    ShowIcon(helpSprite.Get(), true);
    PlayForward(helpSpriteTS.Get());
    Rewind(helpSpriteTR.Get());
    ResetLook(helpSprite.Get());
}

void Character::DoEmergency()
{
    // In fever time the icon keeps its earlier look and no alarm sounds, but the state is
    // Emergency all the same and its timer runs.
    if (GameManager::Instance().isFeverTime())
        return;
    OfficeSound::PlayEffect(eEffectSoundType::EmergencyIcon);
    if (helpSprite)
        helpSprite->SetColor(kEmergencyHelp);
    // The icon is already visible from DoHelping; only its colour and the running tween change.
    Rewind(helpSpriteTS.Get());
    PlayForward(helpSpriteTR.Get());
    ResetLook(helpSprite.Get());
}

void Character::DoSleep(bool emergency)
{
    OfficeSound::PlayEffect(emergency ? eEffectSoundType::EmergencyIcon : eEffectSoundType::SleepIcon);
    m_isSleep = true;
    // Sleep ends the work, so a story that interrupts a sleeper sends it back to StandBy and not
    // to Working.
    m_isWorking = false;
    if (emergency && sleepSprite)
        sleepSprite->SetColor(kEmergencySleep);
    ShowIcon(sleepSprite.Get(), true);
    if (emergency)
    {
        Rewind(sleepSpriteTA.Get());
        PlayForward(sleepSpriteTR.Get());
    }
    else
    {
        PlayForward(sleepSpriteTA.Get());
        Rewind(sleepSpriteTR.Get());
    }
    ResetLook(sleepSprite.Get());
}

void Character::DoEventStory()
{
    OfficeSound::PlayEffect(eEffectSoundType::EventIcon);
    m_isEventStory = true;
    // Must come before the two resets, which clear the flags it looks at; otherwise the dropped
    // request would go unreported. m_isWorking is left alone, so EndEventStory can return the
    // worker to its work.
    DropRequest();
    ResetHelpIcon();
    ResetSleepIcon();
    ShowIcon(eventSprite.Get(), true);
}

void Character::OnClickCharacter()
{
    const GameManager& gm = GameManager::Instance();
    switch (m_state)
    {
    case eState::Helping:
    case eState::Emergency:
    {
        const GradeData* mine = gm.GetMyGradeData();
        const PlayerInfo* player = gm.myPlayerInfo.get();
        // The same room check as the office's, so both agree on whether the work was taken.
        if (m_isHelping && mine && player && mine->availableWork() >= player->currWorkCount() + workCount)
        {
            // With room for 10 and 8 taken, 2 more fit and the request is closed. 3 do not: the
            // icon stays and the timer runs on.
            ResetHelpIcon();
            m_state = eState::StandBy;
            SetTime();
        }
        // Called whether or not the work fitted, and after the state is settled.
        Call(m_clickHelpCallback, grade, workCount);
        break;
    }
    case eState::Sleep:
    case eState::SleepEmergency:
        if (!m_isSleep)
            break;
        ResetSleepIcon();
        m_state = eState::Working;
        m_isWorking = true;
        SetTime();
        Call(m_clickWakeUpCallback, grade);
        break;
    case eState::Working:
        // m_isClickChar bars another tap until the fire effect has run out.
        if (PlayerGrade() < kSpurFromGrade || m_isClickChar)
            break;
        m_isClickChar = true;
        m_fireTime = FrameTime();
        m_firePassTime = m_fireTime + FIRE_TIME_GAB;
        ShowIcon(fireEffectSprite.Get(), true);
        ShowHardWorkAni();
        OfficeSound::PlayEffect(eEffectSoundType::Burning);
        Call(m_clickHardWorkCallback, grade);
        break;
    case eState::EventStory:
        if (!m_isEventStory || !gm.isEventStory())
            break;
        EndEventStory();
        Call(m_clickEventStoryCallback, m_eventStoryIndex, m_charImgPath);
        break;
    default:
        break;
    }
}

void Character::ChangeEventStroyState(int eventStoryIndex)
{
    m_eventStoryIndex = eventStoryIndex;
    GameManager& gm = GameManager::Instance();
    gm.SetEventStory(true);
    gm.SetEventStoryQuestionerGrade(static_cast<int>(grade));
    // Set before Do and SetTime, which both act on it: Do drops any open request and shows the
    // question, SetTime gives the player 10 s to answer.
    m_state = eState::EventStory;
    Do();
    MoveToMainCharacter();
    SetTime();
}

void Character::EndEventStory()
{
    // Lets callers use it without checking: a worker with no open question keeps its state and its
    // timer.
    if (!m_isEventStory)
        return;
    GameManager& gm = GameManager::Instance();
    gm.SetEventStory(false);
    gm.SetEventStoryQuestionerGrade(static_cast<int>(eGrade::None));
    m_state = m_isWorking ? eState::Working : eState::StandBy;
    ResetEventIcon();
    SetTime();
}

void Character::MoveToMainCharacter()
{
    const int player = PlayerGrade();
    // Grades count from 1, so the last valid one equals the array's size.
    if (player <= 0 || player > static_cast<int>(GameManager::Instance().charPosArr.size()))
        return;
    const engine::Vec3 beside { player == static_cast<int>(eGrade::President) ? -120.0f : 80.0f, 0, 0 };
    GetTransform().SetLocalPosition(OfficeLayout::SeatPosition(player) + beside);
    // In front of the player's desk, so the questioner can be tapped.
    GetTransform().SetDepth(OfficeLayout::PersonDepth(player) + 2);
    // After the move, since the icons are placed by the worker's new world position.
    PlaceIcons();
}

void Character::MoveToMyPosition()
{
    const int own = static_cast<int>(grade);
    if (own <= 0 || own > static_cast<int>(GameManager::Instance().charPosArr.size()))
        return;
    GetTransform().SetLocalPosition(OfficeLayout::SeatPosition(own));
    GetTransform().SetDepth(OfficeLayout::PersonDepth(own));
    PlaceIcons();
}

void Character::PlaceIcons()
{
    const float x = GetTransform().WorldPosition().x;
    for (engine::UISprite* icon : { helpSprite.Get(), sleepSprite.Get(), eventSprite.Get() })
        PlaceIcon(icon, x);
}

void Character::ShowIcon(engine::UISprite* sprite, bool shown)
{
    if (sprite)
        sprite->GetGameObject().SetActive(shown);
}

void Character::DropRequest()
{
    // Reports only a request still open; one answered by a tap has had its flag cleared.
    if (m_isHelping || m_isSleep)
        Call(m_dropRequestCallback);
}

void Character::ResetHelpIcon()
{
    m_isHelping = false;
    if (helpSprite)
        helpSprite->SetColor(kWhite);
    ShowIcon(helpSprite.Get(), false);
    Rewind(helpSpriteTS.Get());
    Rewind(helpSpriteTR.Get());
    ResetLook(helpSprite.Get());
}

void Character::ResetSleepIcon()
{
    // The tweens are left as they are: DoSleep rewinds one and restarts the other when the icon
    // next appears.
    m_isSleep = false;
    if (sleepSprite)
        sleepSprite->SetColor(kWhite);
    ShowIcon(sleepSprite.Get(), false);
}

void Character::ResetEventIcon()
{
    m_isEventStory = false;
    // Clears the flag for the whole game, whether or not this worker was the one asking.
    GameManager::Instance().SetEventStory(false);
    ShowIcon(eventSprite.Get(), false);
    MoveToMyPosition();
}

void Character::ResetFireEffect()
{
    ShowIcon(fireEffectSprite.Get(), false);
}

// Clears the state and the icons but does not draw a new wait: the timer keeps its old values
// until SetTime runs.
void Character::Reset()
{
    m_state = eState::StandBy;
    m_isWorking = false;
    ResetHelpIcon();
    ResetSleepIcon();
    ResetEventIcon();
    ResetFireEffect();
}

// The way out of Working, whose timer is stopped: the worker stands by and a new wait begins.
void Character::SetLowRankCompleteWork()
{
    m_isWorking = false;
    m_state = eState::StandBy;
    SetTime();
}

// Starts a stopped wait once the player's grade allows it: a lower worker idle at player grade 3
// gets 3 to 5 s at grade 4. The rank type is used as it stands.
void Character::SetLowRankSetTime()
{
    SetTime();
}

void Character::StartFeverTime()
{
    const bool asleep = m_state == eState::Sleep || m_state == eState::SleepEmergency;
    // A lower worker keeps its running timer, and while the fever lasts NextOfStandBy holds it in
    // StandBy. The others keep an open help request and otherwise stand by.
    if (m_rankType == eRankType::LowRank)
    {
        if (asleep)
            m_state = eState::StandBy;
    }
    else if (!IsHelpingState())
        m_state = eState::StandBy;
    // A sleeper woken by the fever is a request nobody answered.
    if (m_isSleep)
        Call(m_dropRequestCallback);
    ResetSleepIcon();
    // A pending story ends properly, so its questioner's desk works again.
    EndEventStory();
    // Only after EndEventStory: this clears m_isEventStory, and EndEventStory would then return
    // early and leave the questioner's grade set.
    ResetEventIcon();
    ResetFireEffect();
    // Set before SetTime below, so the next request comes within 4 s. A request already open
    // starts its wait afresh.
    m_helpMinTime = 0.0f;
    m_helpMaxTime = kFeverHelpMaxTime;
    if (m_rankType != eRankType::LowRank)
        SetTime();
    ShowIcon(fireEffectSprite.Get(), true);
}

void Character::EndFeverTime()
{
    // The grade's own range must be back before SetTime draws from it. The state is kept, so an
    // open request gets a whole new wait.
    LoadHelpTimes();
    SetTime();
    ResetFireEffect();
}
