/*
 * Builds the player's avatar from a registered template and runs its picture, place and effects.
 * OnCreate chooses the picture and signs up with UpdateManager; from then on Kw_OnUpdate drives
 * the work animation, the sweat drop and the end of the burning effect. RefreshCharSprite sets
 * m_charImgPath, the base name that the animation and the event story callback both use.
 * m_isMyPosition tells sitting at the player's desk from visiting a coworker, and the two move
 * methods keep it up to date.
 */
#include "office/MyCharacter.h"

#include "core/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UISprite.h"
#include "office/KwSpriteAnimation.h"
#include "office/OfficeLayout.h"
#include "office/OfficeSound.h"
#include "office/UpdateManager.h"

#include <string>

namespace
{

constexpr const char* kMyCharacterPath = "Prefabs/MyCharacter";
constexpr float kAnimationFrameTime = 0.4f;
constexpr const char* kOwnPicturePrefix = "Me_";
// Beside the face, on the side away from the monitor.
constexpr engine::Vec3 kSweatFrom { 30, 35, 0 };
constexpr engine::Vec3 kSweatTo { 30, 10, 0 };
constexpr float kSweatSeconds = 0.8f;

// Create instantiates by this same path and expects the MyCharacter that BuildTemplate adds.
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

    engine::GameObject& sweat = root.AddChild("sweatSprite");
    sweat.GetTransform().SetDepth(3);
    sweat.GetTransform().SetLocalPosition(kSweatFrom);
    auto& drop = sweat.AddComponent<engine::UISprite>();
    drop.SetSpriteName("SweatDrop");
    drop.SizeToPicture(OfficeLayout::kPixelScale);
    // It runs down and starts again: leaving, so it eases in.
    auto& run = sweat.AddComponent<engine::TweenPosition>();
    run.SetFrom(kSweatFrom);
    run.SetTo(kSweatTo);
    run.SetDuration(kSweatSeconds);
    run.SetMethod(engine::Ease::EaseIn);
    run.SetStyle(engine::TweenStyle::Loop);
    // Tween and object both stay off until RefreshSweat finds HP low.
    run.SetEnabled(false);
    sweat.SetActive(false);
    avatar.sweatSprite = &drop;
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
    // Kept without a frame suffix, since the animation takes the bare name while the still picture
    // below needs "_1".
    m_charImgPath = m_charSprite ? OwnPicture(*m_charSprite) : std::string();
    // The old picture's animation would show it again until the new one starts.
    if (m_ani)
        m_ani->StopSpriteAnimation();
    ChangeCharImg(m_charImgPath + "_1");
    Show(eventSprite.Get(), false);
    ScheduleCharacterAnimation();
}

std::string MyCharacter::OwnPicture(const engine::UISprite& sprite)
{
    const PlayerInfo* player = GameManager::Instance().myPlayerInfo.get();
    return player ? OwnPicture(sprite, player->grade(), player->subGrade()) : std::string();
}

std::string MyCharacter::OwnPicture(const engine::UISprite& sprite, int grade, int subGrade)
{
    const std::string table = GameManager::Instance().GetCharacterImgPath(grade, subGrade);
    // The player keeps one face through the ranks: their own picture of the rank where one is
    // drawn, else the table's (the coworker's) picture.
    const std::string own = kOwnPicturePrefix + table;
    // Only the first frame is looked up, so own art must include "_1" to be chosen: table name "X"
    // becomes "Me_X" if the atlas has "Me_X_1". An empty table name is returned as it is, never as
    // the bare prefix.
    return !table.empty() && sprite.HasSprite(own + "_1") ? own : table;
}

void MyCharacter::StartCharacterAnimation()
{
    if (m_ani)
        m_ani->PlaySpriteAnimation(m_charImgPath, 2, kAnimationFrameTime, true, OfficeLayout::kPixelScale);
}

void MyCharacter::OnClickMyCharacter()
{
    const GameManager& gm = GameManager::Instance();
    // Taps while the effect is already burning are ignored, so they neither prolong it nor repeat
    // the sound.
    if (gm.isGamePause() || gm.isGameEnd() || m_isClickMyChar)
        return;
    m_isClickMyChar = true;
    // Only the gap between the two values counts. With frames of 0.2 s, m_time starts at 0.2 and
    // the limit is 0.7; three updates raise it to 0.8, and the fourth hides the effect.
    m_time = FrameTime();
    m_passTime = m_time + FIRE_TIME_GAB;
    Show(fireEffectSprite.Get(), true);
    OfficeSound::PlayEffect(eEffectSoundType::Burning);
}

void MyCharacter::Kw_OnUpdate()
{
    // Not stopped by a pause: the burning effect runs out under a popup.
    const PlayerInfo* player = GameManager::Instance().myPlayerInfo.get();
    // The work animation needs the avatar at its own desk; MovePostion clears the flag for a
    // visit.
    if (m_isMyPosition && player && player->currWorkCount() > 0)
        ShowHardWorkAni();
    RefreshSweat(player && player->IsHPLow() && !GameManager::Instance().isGameEnd());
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

void MyCharacter::RefreshSweat(bool low)
{
    // Called on every update, so it acts only on a change. Without this test the tween would
    // restart each time and the drop would never run down.
    if (!sweatSprite || sweatSprite->GetGameObject().ActiveSelf() == low)
        return;
    engine::GameObject& sweat = sweatSprite->GetGameObject();
    sweat.SetActive(low);
    if (auto* run = sweat.GetComponent<engine::TweenPosition>(); run && low)
    {
        // Rewound first, so the drop starts at the brow and not where it was when last hidden.
        run->ResetToBeginning();
        run->PlayForward();
    }
}

bool MyCharacter::CanMoveTo(int index)
{
    const GameManager& gm = GameManager::Instance();
    // Grades count from 1, so an index equal to the array's size is still valid.
    return index > 0 && !gm.isGameEnd() && index <= static_cast<int>(gm.charPosArr.size());
}

void MyCharacter::MovePostion(int index)
{
    if (!CanMoveTo(index))
        return;
    m_isMyPosition = false;
    // Stands 80 units to the right of the coworker's seat, which stays occupied.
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
    // Back to the plain person depth, so the desk covers the avatar again after a visit in front
    // of one.
    GetTransform().SetDepth(OfficeLayout::PersonDepth(index));
}

void MyCharacter::ChangeEventStroyState(int eventStoryIndex)
{
    // Only remembered here; the story itself starts when OnClickEventStory passes the index on.
    m_eventStoryIndex = eventStoryIndex;
    GameManager::Instance().SetEventStory(true);
    Show(eventSprite.Get(), true);
}

void MyCharacter::OnClickEventStory()
{
    GameManager& gm = GameManager::Instance();
    if (!gm.isEventStory())
        return;
    // Flag and icon are cleared before the callback, so a second tap does nothing and a new story
    // raised by the callback is not wiped out.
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
