/*
 * Scrolls a row of sky strips behind a clipped window and plays office sounds at random intervals.
 * The template builder lays out the strips and passes them to SetBackList; Start draws the first
 * waiting times and registers with UpdateManager, which ticks the object until OnDestroy takes it
 * out. A tick moves the strips, and about once a second CheckSounds compares six counters with
 * their drawn limits. While the game is paused or over, strips and counters both stand still.
 */
#include "office/SkyBackground.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "office/UpdateManager.h"
#include "platform/SoundManager.h"

#include <array>

namespace
{

// The window band of the office picture, y 250 to 480: the strips are 230 high.
constexpr float kWindowCenterY = 365.0f;
constexpr float kWindowWidth = 650.0f;
constexpr float kWindowHeight = 230.0f;
// Six strips of three looks, 1490 wide at five times their size, cover the wrap distance.
constexpr int kStripCount = 6;
constexpr float kStripWidth = 1490.0f;
constexpr int kSkyDepth = -20;

void BuildSkyBackground(engine::GameObject& root)
{
    root.GetTransform().SetLocalPosition({ 0.0f, kWindowCenterY, 0.0f });
    root.GetTransform().SetDepth(kSkyDepth);
    // The strips run far past the window on both sides: only the window shows them.
    auto& panel = root.AddComponent<engine::UIPanel>();
    panel.SetClipping(true);
    panel.SetClipRegion({ 0.0f, 0.0f, kWindowWidth, kWindowHeight });
    std::vector<engine::GameObject*> strips;
    for (int i = 0; i < kStripCount; ++i)
    {
        engine::GameObject& strip = root.AddChild(engine::Format("Back{0:00}", i + 1));
        auto& sprite = strip.AddComponent<engine::UISprite>();
        // The looks run 1, 2, 3, 1, 2, 3, so a strip that wraps to the right end still follows the
        // sequence.
        sprite.SetSpriteName(engine::Format("SkyStrip{0:00}", i % 3 + 1));
        sprite.SizeToPicture(5.0f);
        // Positions are centres, hence the half strip: the first is -4470 + 745 = -3725 and the
        // last 3725. The row thus spans -4470 to 4470, exactly the distance a strip jumps when it
        // wraps.
        const float x = -SkyBackground::BACK_WRAP_X + kStripWidth * (static_cast<float>(i) + 0.5f);
        strip.GetTransform().SetLocalPosition({ x, 0.0f, 0.0f });
        strips.push_back(&strip);
    }
    root.AddComponent<SkyBackground>().SetBackList(strips);
}

const engine::TemplateRegistration s_template("Prefabs/SkyBackground", &BuildSkyBackground);

void PlayEffect(eEffectSoundType type)
{
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect(type, false);
}

// The effect of a sound with three variants, by its count at the time it plays.
void PlayByCount(int count, const std::array<eEffectSoundType, 3>& variants)
{
    // The remainder is used as an index, so count must not be negative.
    const eEffectSoundType type = variants[static_cast<std::size_t>(count % 3)];
    if (type != eEffectSoundType::None)
        PlayEffect(type);
}

float Draw(float min, float max)
{
    return engine::Random::Instance().RangeFloat(min, max);
}

} // namespace

void SkyBackground::SetBackList(const std::vector<engine::GameObject*>& strips)
{
    backList.assign(strips.begin(), strips.end());
}

void SkyBackground::Start()
{
    const float dt = GetWorld().GetTime().DeltaTime();
    // Both values start from the same frame time, so the first sound check comes once more than
    // one second has been added to m_time.
    m_time = dt;
    m_passTime = dt + 1.0f;
    m_birdCount = m_penWritingCount = m_chairCount = m_paperTurnCount = m_carHornCount = m_carPassingCount = 0;
    // The first waits are staggered, from 10 to 20 for birds up to 50 to 60 for passing cars, so
    // the sounds do not all start together.
    m_birdRandomTime = Draw(10.0f, 20.0f);
    m_penWritingRandomTime = Draw(15.0f, 25.0f);
    m_chairTime = Draw(25.0f, 35.0f);
    m_paperTurnTime = Draw(35.0f, 40.0f);
    m_carHornTime = Draw(40.0f, 50.0f);
    m_carPassingTime = Draw(50.0f, 60.0f);
    UpdateManager::Instance().AddUpdateableObject(this);
}

void SkyBackground::OnDestroy()
{
    // Without this the manager would keep a null entry and warn about it every frame.
    UpdateManager::Instance().RemoveUpdateableObject(this);
}

void SkyBackground::Kw_OnUpdate()
{
    const GameManager& game = GameManager::Instance();
    if (game.isGamePause() || game.isGameEnd())
        return;
    MoveBackList();
    if (m_time > m_passTime)
    {
        const float dt = GetWorld().GetTime().DeltaTime();
        m_time = dt;
        m_passTime = dt + 1.0f;
        CheckSounds();
    }
    else
        m_time += GetWorld().GetTime().DeltaTime();
}

void SkyBackground::MoveBackList()
{
    // A fixed step per frame, as the strips were laid out for.
    for (const auto& ref : backList)
    {
        engine::GameObject* strip = ref.Get();
        if (!strip)
            continue;
        engine::Transform& transform = strip->GetTransform();
        engine::Vec3 position = transform.LocalPosition();
        // The wrap comes before the step, so a strip that jumps to the right end also moves in
        // this frame instead of standing still while its neighbours go on.
        if (position.x < -BACK_WRAP_X)
            position = { BACK_WRAP_X, position.y, 0.0f };
        position.x -= BACK_MOVE_X;
        transform.SetLocalPosition(position);
    }
}

// Counts are compared before they are raised, so a first limit of 10.5 is passed on the twelfth
// call, which sees 11. The counts are calls, each a little over a second apart, not exact seconds.
void SkyBackground::CheckSounds()
{
    if (m_birdRandomTime < static_cast<float>(m_birdCount))
    {
        PlayBirdEffect();
        m_birdCount = 0;
        m_birdRandomTime = Draw(20.0f, 25.0f);
    }
    if (m_penWritingRandomTime < static_cast<float>(m_penWritingCount))
    {
        PlayPenWritingEffect();
        m_penWritingCount = 0;
        m_penWritingRandomTime = Draw(25.0f, 30.0f);
    }
    if (m_chairTime < static_cast<float>(m_chairCount))
    {
        // Played before the reset, because the count picks the variant: a limit of 25.4 is passed
        // at 26, and 26 % 3 = 2 gives Chair3. After a reset it would always be the first variant.
        // Paper, horns and passing cars depend on the same order.
        PlayChairEffect();
        m_chairCount = 0;
        m_chairTime = Draw(30.0f, 35.0f);
    }
    if (m_paperTurnTime < static_cast<float>(m_paperTurnCount))
    {
        PlayPaperTurnEffect();
        m_paperTurnCount = 0;
        m_paperTurnTime = Draw(35.0f, 40.0f);
    }
    if (m_carHornTime < static_cast<float>(m_carHornCount))
    {
        PlayCarHornEffect();
        m_carHornCount = 0;
        m_carHornTime = Draw(50.0f, 55.0f);
    }
    if (m_carPassingTime < static_cast<float>(m_carPassingCount))
    {
        PlayCarPassingEffect();
        m_carPassingCount = 0;
        m_carPassingTime = Draw(60.0f, 65.0f);
    }
    // A counter that was just reset goes to 1 in the same call, so later waits are one call
    // shorter than the first for an equal limit.
    ++m_birdCount;
    ++m_penWritingCount;
    ++m_chairCount;
    ++m_paperTurnCount;
    ++m_carHornCount;
    ++m_carPassingCount;
}

void SkyBackground::PlayBirdEffect()
{
    PlayEffect(eEffectSoundType::MorningBird);
}

void SkyBackground::PlayPenWritingEffect()
{
    PlayEffect(eEffectSoundType::PenWriting);
}

void SkyBackground::PlayChairEffect()
{
    PlayByCount(m_chairCount, { eEffectSoundType::Chair1, eEffectSoundType::Chair2, eEffectSoundType::Chair3 });
}

void SkyBackground::PlayPaperTurnEffect()
{
    PlayByCount(
        m_paperTurnCount, { eEffectSoundType::PaperTurn1, eEffectSoundType::PaperTurn2, eEffectSoundType::PaperTurn3 });
}

void SkyBackground::PlayCarHornEffect()
{
    PlayByCount(m_carHornCount, { eEffectSoundType::CarHorn1, eEffectSoundType::CarHorn2, eEffectSoundType::CarHorn3 });
}

void SkyBackground::PlayCarPassingEffect()
{
    // The None entry makes one case silent: a count of 53 leaves 2, so nothing plays, yet
    // CheckSounds still begins a new wait.
    PlayByCount(
        m_carPassingCount, { eEffectSoundType::CarPassing1, eEffectSoundType::CarPassing2, eEffectSoundType::None });
}
