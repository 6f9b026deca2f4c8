#pragma once

#include "core/Defines.h"
#include "engine/scene/ObjectRef.h"
#include "office/CharacterBase.h"
#include "office/IUpdateable.h"

#include <functional>
#include <string>

namespace engine
{
class BoxCollider;
class GameObject;
class TweenAlpha;
class TweenRotation;
class TweenScale;
class UISprite;
} // namespace engine

// A coworker at the desk of its grade. It runs a timed state machine: a higher grade than the
// player asks for help, a lower grade falls asleep and can be spurred on, anybody can be
// chosen to ask an event story. It reaches the office only through the callbacks below; a
// callback that is not set is skipped.
class Character : public CharacterBase, public IUpdateable
{
public:
    enum class eState : int
    {
        None = 0,
        StandBy = 1,
        Helping = 2,
        Emergency = 3,
        Sleep = 4,
        SleepEmergency = 5,
        Working = 6,
        EventStory = 7,
        Count = 8,
    };

    using StartHelpCallback = std::function<void()>;
    using ClickHelpCallback = std::function<void(eGrade _grade, int _workCount)>;
    using StartSleepCallback = std::function<void()>;
    using ClickWakeUpCallback = std::function<void(eGrade _grade)>;
    using ClickEventStoryCallback = std::function<void(int _eventStoryIndex, const std::string& _imgPath)>;
    using GameEndCallback = std::function<void(eGameEndType _type, int _index)>;
    using ClickHardWorkCallback = std::function<void(eGrade _grade)>;
    using NotWorkCallback = std::function<void()>;
    // A request (help or sleep) that was dropped without an answer: fever time woke the
    // sleeper, or an event story replaced the request. The office counts it off as if
    // answered (bind it to CheckNoWork), so its count of open requests stays true.
    using DropRequestCallback = std::function<void()>;

    // Seconds that the burning effect shows after a spur.
    static constexpr float FIRE_TIME_GAB = 0.5f;

    // A coworker of the grade under parent, made from "Prefabs/Character" and seated at the
    // grade's desk position with the grade's picture.
    static Character& Create(engine::GameObject& parent, eGrade grade);

    // Set in the scene.
    engine::ObjectRef<engine::UISprite> characterImg;
    engine::ObjectRef<engine::BoxCollider> characterBC;
    engine::ObjectRef<engine::UISprite> helpSprite;
    engine::ObjectRef<engine::UISprite> sleepSprite;
    engine::ObjectRef<engine::UISprite> eventSprite;
    engine::ObjectRef<engine::UISprite> fireEffectSprite;
    engine::ObjectRef<engine::TweenScale> helpSpriteTS;
    engine::ObjectRef<engine::TweenRotation> helpSpriteTR;
    engine::ObjectRef<engine::TweenAlpha> sleepSpriteTA;
    engine::ObjectRef<engine::TweenRotation> sleepSpriteTR;
    int workCount = 1;
    eGrade grade = eGrade::None;
    float randomTime = 0.0f;

    void Init(eState state);
    void Kw_OnUpdate() override;
    // Tap handler of the coworker's tap area.
    void OnClickCharacter();
    void RefreshRankType();
    bool IsHelpingState() const;
    void Reset();
    void SetLowRankCompleteWork();
    void SetLowRankSetTime();
    void StartFeverTime();
    void EndFeverTime();
    void ChangeEventStroyState(int eventStoryIndex);
    void EndEventStory();
    // The dwell time of the current state.
    void SetTime();
    // The entry action of the current state.
    void Do();
    // Where the current state goes when its dwell time is over.
    void SetNextState();
    void MoveToMainCharacter();
    void MoveToMyPosition();
    void ResetHelpIcon();
    // The icons beside the head wherever the person stands.
    void PlaceIcons();
    void ResetSleepIcon();
    void ResetEventIcon();
    void ResetFireEffect();
    void SettingBoxCollider();

    void SetStartHelp(StartHelpCallback callback) { m_startHelpCallback = std::move(callback); }
    void SetClickHelpCallback(ClickHelpCallback callback) { m_clickHelpCallback = std::move(callback); }
    void SetStartSleep(StartSleepCallback callback) { m_startSleepCallback = std::move(callback); }
    void SetClickWakeUpCallback(ClickWakeUpCallback callback) { m_clickWakeUpCallback = std::move(callback); }
    void SetClickEventStoryCallback(ClickEventStoryCallback callback)
    {
        m_clickEventStoryCallback = std::move(callback);
    }
    void SetGameEndCallback(GameEndCallback callback) { m_gameEndCallback = std::move(callback); }
    void SetClickHardWorkCallback(ClickHardWorkCallback callback) { m_clickHardWorkCallback = std::move(callback); }
    void SetNotWorkCallback(NotWorkCallback callback) { m_notWorkCallback = std::move(callback); }
    void SetDropRequestCallback(DropRequestCallback callback) { m_dropRequestCallback = std::move(callback); }

    eState state() const { return m_state; }
    eRankType rankType() const { return m_rankType; }
    bool isHelping() const { return m_isHelping; }
    bool isSleep() const { return m_isSleep; }
    bool isEventStory() const { return m_isEventStory; }
    bool isPassTime() const { return m_isPassTime; }
    bool isWorking() const { return m_isWorking; }
    bool isClickChar() const { return m_isClickChar; }
    int eventStoryIndex() const { return m_eventStoryIndex; }
    float helpMinTime() const { return m_helpMinTime; }
    float helpMaxTime() const { return m_helpMaxTime; }
    // Seconds left of the current dwell time.
    float remainTime() const { return m_passTime - m_time; }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void OnCreate() override;

private:
    void LoadHelpTimes();
    // Counts off a request that is about to be cleared without an answer.
    void DropRequest();
    void ShowIcon(engine::UISprite* sprite, bool shown);
    void DoHelping();
    void DoEmergency();
    void DoSleep(bool emergency);
    void DoEventStory();
    void TickFireEffect(float dt);
    // The next state of a stand-by whose dwell time is over.
    eState NextOfStandBy();
    // Ends a request left unanswered: the career may end, else it counts as not worked.
    void RunOutRequest(eGameEndType type, int index);

    eState m_state = eState::None;
    eRankType m_rankType = eRankType::None;
    bool m_isHelping = false;
    bool m_isSleep = false;
    bool m_isEventStory = false;
    bool m_isPassTime = false;
    bool m_isWorking = false;
    bool m_isClickChar = false;
    int m_eventStoryIndex = 0;
    float m_time = 0.0f;
    float m_passTime = 0.0f;
    float m_fireTime = 0.0f;
    float m_firePassTime = 0.0f;
    float m_helpMinTime = 0.0f;
    float m_helpMaxTime = 0.0f;

    StartHelpCallback m_startHelpCallback;
    ClickHelpCallback m_clickHelpCallback;
    StartSleepCallback m_startSleepCallback;
    ClickWakeUpCallback m_clickWakeUpCallback;
    ClickEventStoryCallback m_clickEventStoryCallback;
    GameEndCallback m_gameEndCallback;
    ClickHardWorkCallback m_clickHardWorkCallback;
    NotWorkCallback m_notWorkCallback;
    DropRequestCallback m_dropRequestCallback;
};
