#include "office/MyCharacter.h"

#include "core/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/UISprite.h"
#include "office/KwSpriteAnimation.h"
#include "office/OfficeLayout.h"
#include "office/OfficeSound.h"
#include "office/UpdateManager.h"

namespace
{

constexpr const char* kMyCharacterPath = "Prefabs/MyCharacter";
constexpr float kAnimationFrameTime = 0.4f;

const engine::TemplateRegistration s_template(kMyCharacterPath, &MyCharacter::BuildTemplate);

float FrameTime()
{
    return engine::World::Instance().GetTime().DeltaTime();
}

} // namespace

void MyCharacter::BuildTemplate(engine::GameObject& root)
{
    MyCharacter& avatar = root.AddComponent<MyCharacter>();
    avatar.BuildShared(root);

    avatar.fireEffectSprite = &BuildFireEffect(root);
    // The story's icon over the head is its only tap target: taps on the body go to the desk.
    avatar.eventSprite = &BuildIcon(root, "eventSprite", "EventIcon", [&avatar] { avatar.OnClickEventStory(); });
}

MyCharacter& MyCharacter::Create(engine::GameObject& parent)
{
    engine::GameObject* object = parent.GetWorld().Instantiate(kMyCharacterPath, &parent);
    return *object->GetComponent<MyCharacter>();
}

void MyCharacter::OnCreate()
{
    RefreshCharSprite();
    UpdateManager::Instance().AddUpdateableObject(this);
}

void MyCharacter::RefreshCharSprite()
{
    const GameManager& gm = GameManager::Instance();
    const PlayerInfo* player = gm.myPlayerInfo.get();
    m_charImgPath = player ? gm.GetCharacterImgPath(player->grade(), player->subGrade()) : std::string();
    // The old picture's animation would show it again until the new one starts.
    if (m_ani)
        m_ani->StopSpriteAnimation();
    ChangeCharImg(m_charImgPath + "_1");
    Show(eventSprite.Get(), false);
    ScheduleCharacterAnimation();
}

void MyCharacter::StartCharacterAnimation()
{
    if (m_ani)
        m_ani->PlaySpriteAnimation(m_charImgPath, 2, kAnimationFrameTime, true, OfficeLayout::kPixelScale);
}

void MyCharacter::OnClickMyCharacter()
{
    const GameManager& gm = GameManager::Instance();
    if (gm.isGamePause() || gm.isGameEnd() || m_isClickMyChar)
        return;
    m_isClickMyChar = true;
    m_time = FrameTime();
    m_passTime = m_time + FIRE_TIME_GAB;
    Show(fireEffectSprite.Get(), true);
    OfficeSound::PlayEffect(eEffectSoundType::Burning);
}

void MyCharacter::Kw_OnUpdate()
{
    // Not stopped by a pause: the burning effect runs out under a popup.
    const PlayerInfo* player = GameManager::Instance().myPlayerInfo.get();
    if (m_isMyPosition && player && player->currWorkCount() > 0)
        ShowHardWorkAni();
    if (!m_isClickMyChar)
        return;
    if (m_time > m_passTime)
    {
        Show(fireEffectSprite.Get(), false);
        m_isClickMyChar = false;
    }
    else
        m_time += FrameTime();
}

bool MyCharacter::CanMoveTo(int index)
{
    const GameManager& gm = GameManager::Instance();
    return index > 0 && !gm.isGameEnd() && index <= static_cast<int>(gm.charPosArr.size());
}

void MyCharacter::MovePostion(int index)
{
    if (!CanMoveTo(index))
        return;
    m_isMyPosition = false;
    GetTransform().SetLocalPosition(OfficeLayout::SeatPosition(index) + engine::Vec3 { 80, 0, 0 });
    // In front of that coworker's desk.
    GetTransform().SetDepth(OfficeLayout::PersonDepth(index) + 2);
}

void MyCharacter::MoveMyPosition(int index)
{
    if (!CanMoveTo(index))
        return;
    m_isMyPosition = true;
    GetTransform().SetLocalPosition(OfficeLayout::SeatPosition(index));
    GetTransform().SetDepth(OfficeLayout::PersonDepth(index));
}

void MyCharacter::ChangeEventStroyState(int eventStoryIndex)
{
    m_eventStoryIndex = eventStoryIndex;
    GameManager::Instance().SetEventStory(true);
    Show(eventSprite.Get(), true);
}

void MyCharacter::OnClickEventStory()
{
    GameManager& gm = GameManager::Instance();
    if (!gm.isEventStory())
        return;
    gm.SetEventStory(false);
    Show(eventSprite.Get(), false);
    if (m_clickEventStoryCallback)
        m_clickEventStoryCallback(m_eventStoryIndex, m_charImgPath);
}

void MyCharacter::StartFeverTime()
{
    Show(eventSprite.Get(), false);
}

void MyCharacter::Show(engine::UISprite* sprite, bool shown)
{
    if (sprite)
        sprite->GetGameObject().SetActive(shown);
}
