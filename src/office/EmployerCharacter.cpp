/*
 * Takes the boss through one visit: he walks in from the left, stands and speaks, then walks back
 * out. Kw_OnUpdate looks at the current state and either lets time run or moves on through
 * ChangeState, which sets the pictures, the timers and the text. Walking goes in separate steps
 * timed by m_time and m_passTime, and the same two fields time the stand. Back at his starting
 * place he gets the state None, and the finish action is called. A paused game halts all of this.
 */
#include "office/EmployerCharacter.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/KwSpriteAnimation.h"
#include "office/OfficeLayout.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"

namespace
{

constexpr const char* kEmployerPath = "Prefabs/EmployerCharacter";
constexpr const char* kWalkPicture = "Character_walk_01_09";
constexpr const char* kStandPicture = "Character_01_09";
constexpr float kFrameTime = 0.4f;
// The boss walks along the back wall to the president's desk and stands in front of it.
constexpr float kWalkY = 150.0f;
constexpr int kPresident = 12;
// The walk turns at the president's desk; the boss is drawn this far left of his walk, beside
// the desk instead of over whoever sits at it. The walk keeps its length: fever time lasts as long.
const engine::Vec3 kBesideDesk { -180, 0, 0 };
// The line floats over the head of a figure 30 art pixels tall.
const engine::Vec3 kTextFrom = kBesideDesk + engine::Vec3 { 0, 95, 0 };
const engine::Vec3 kTextTo = kBesideDesk + engine::Vec3 { 0, 110, 0 };

// Registered during static initialization, so that Create can ask for the boss by path alone.
const engine::TemplateRegistration s_template(kEmployerPath, &EmployerCharacter::BuildTemplate);

float FrameTime()
{
    return engine::World::Instance().GetTime().DeltaTime();
}

// Switching the tween off keeps it from moving on. The sample at 0 then puts the line back to its
// starting place or alpha for the next visit.
void Rewind(engine::UITweener* tween)
{
    if (!tween)
        return;
    tween->SetEnabled(false);
    tween->Sample(0.0f, false);
}

} // namespace

void EmployerCharacter::BuildTemplate(engine::GameObject& root)
{
    EmployerCharacter& boss = root.AddComponent<EmployerCharacter>();
    root.GetTransform().SetLocalPosition({ 0, kWalkY, 0 });
    root.GetTransform().SetDepth(OfficeLayout::PersonDepth(kPresident) + 2);

    engine::GameObject& body = root.AddChild("sprite");
    // Only the picture and the line are shifted sideways. The root keeps the coordinates of the
    // walk, which Kw_OnUpdate compares with both ends.
    body.GetTransform().SetLocalPosition(kBesideDesk);
    auto& sprite = body.AddComponent<engine::UISprite>();
    sprite.SetSpriteName(std::string(kStandPicture) + "_1");
    boss.m_sprite = &sprite;
    boss.m_ani = &body.AddComponent<KwSpriteAnimation>();

    auto& label = OfficeLayout::AddSpeechLine(root, kTextFrom, kTextTo, { 1, 1, 1, 1 });
    label.SetWrapWidth(360.0f);
    boss.m_text = &label;
}

EmployerCharacter& EmployerCharacter::Create(engine::GameObject& parent)
{
    engine::GameObject* object = parent.GetWorld().Instantiate(kEmployerPath, &parent);
    // A new boss stays hidden until his object is switched on.
    object->SetActive(false);
    return *object->GetComponent<EmployerCharacter>();
}

void EmployerCharacter::Awake()
{
    if (m_sprite)
        m_sprite->SizeToPicture(OfficeLayout::kPixelScale);
    engine::Vec3 position = GetTransform().LocalPosition();
    // The left end of the walk. It is kept in m_fromPos, because walking out ends once x is back
    // at it or below.
    position.x = -500.0f;
    GetTransform().SetLocalPosition(position);
    m_fromPos = position;
    m_movePos = 200.0f;
    if (m_text)
    {
        m_tp = m_text->GetGameObject().GetComponent<engine::TweenPosition>();
        m_ta = m_text->GetGameObject().GetComponent<engine::TweenAlpha>();
        m_text->GetGameObject().SetActive(false);
    }
    UpdateManager::Instance().AddUpdateableObject(this);
}

void EmployerCharacter::StartStep()
{
    // The limit is counted from the value m_time starts with, so a step falls due once more than
    // ANI_TAB has been added after this call.
    m_time = FrameTime();
    m_passTime = m_time + ANI_TAB;
}

void EmployerCharacter::Face(bool right)
{
    // The picture turns about its vertical axis; the line above stays readable.
    if (m_sprite)
        m_sprite->GetTransform().SetLocalScale({ right ? 1.0f : -1.0f, 1, 1 });
}

void EmployerCharacter::ChangeState(eState state)
{
    switch (state)
    {
    case eState::WalkIn:
        StartStep();
        if (m_ani)
            m_ani->PlaySpriteAnimation(kWalkPicture, 2, kFrameTime, true, OfficeLayout::kPixelScale);
        Face(true);
        break;
    case eState::StandBy:
    {
        if (m_ani)
            m_ani->PlaySpriteAnimation(kStandPicture, 2, kFrameTime, true, OfficeLayout::kPixelScale);
        // From here the limit applies to the whole stand and no longer to a single step.
        m_passTime = FrameTime() + FEVER_TIME;
        const EtcData* etc = GameManager::Instance().etcData().get();
        const int count = etc ? etc->employerTextCount() : 0;
        // One of the lines 1 up to, not including, the count.
        const int line = engine::Random::Instance().Range(1, count - 1);
        if (m_text)
        {
            m_text->SetText(LocalizeManager::Instance().Get(engine::Format("EmployerText{0:00}", line)));
            m_text->GetGameObject().SetActive(true);
        }
        if (m_tp)
            m_tp->PlayForward();
        if (m_ta)
            m_ta->PlayForward();
        break;
    }
    case eState::WalkOut:
        if (m_ani)
            m_ani->PlaySpriteAnimation(kWalkPicture, 2, kFrameTime, true, OfficeLayout::kPixelScale);
        Face(false);
        StartStep();
        Rewind(m_tp.Get());
        Rewind(m_ta.Get());
        if (m_text)
            m_text->GetGameObject().SetActive(false);
        break;
    default:
        break;
    }
    // Stored after the switch for all cases alike, so a state without a case of its own is taken
    // over with no other effect.
    m_state = state;
}

void EmployerCharacter::Step(float direction)
{
    if (m_time > m_passTime)
    {
        engine::Vec3 position = GetTransform().LocalPosition();
        // The distance comes from the one frame in which the step falls: with a frame time of 0.02
        // it is 200 x 0.02 = 4 units. In the frames between steps he does not move.
        position.x += direction * m_movePos * FrameTime();
        GetTransform().SetLocalPosition(position);
        StartStep();
    }
    else
        m_time += FrameTime();
}

void EmployerCharacter::Kw_OnUpdate()
{
    if (GameManager::Instance().isGamePause())
        return;
    const float x = GetTransform().LocalPosition().x;
    switch (m_state)
    {
    case eState::WalkIn:
        // A step need not land exactly on the target, so the test is for at or past it: a step of
        // 4 taken 2 units short ends 2 units beyond. The way out is tested in the same manner.
        if (x >= m_toPos.x)
            ChangeState(eState::StandBy);
        else
            Step(1.0f);
        break;
    case eState::StandBy:
        if (m_time > m_passTime)
            ChangeState(eState::WalkOut);
        else
            m_time += FrameTime();
        break;
    case eState::WalkOut:
        if (x <= m_fromPos.x)
        {
            // The state is cleared before the call, so an action that starts the next visit at
            // once does not have its new state overwritten with None.
            m_state = eState::None;
            if (m_finishAction)
                m_finishAction();
        }
        else
            Step(-1.0f);
        break;
    default:
        break;
    }
}
