/*
 * Moves one weather particle. Init chooses its picture and ResetPosition its drift, then
 * Kw_OnUpdate calls Move whenever CHECK_TIME has passed. Move works on m_pos and copies it to the
 * sprite, and sends a particle that has fallen far enough back to the top. A direction of None
 * keeps the particle still.
 */
#include "office/KwWeatherAnimation.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UISprite.h"
#include "office/UpdateManager.h"

namespace
{

float Draw(float min, float max)
{
    return engine::Random::Instance().RangeFloat(min, max);
}

// The sprite pattern of a falling weather; empty for one that shows nothing.
const char* EffectPattern(eWeatherType type)
{
    switch (type)
    {
    case eWeatherType::YellowDust:
        return "CompanyWeatherYellowDustEffect{0:00}";
    case eWeatherType::Rain:
        return "CompanyWeatherRainEffect{0:00}";
    case eWeatherType::FallFoliage:
        return "CompanyWeatherFallFoliageEffect{0:00}";
    case eWeatherType::Snow:
        return "CompanyWeatherSnowEffect{0:00}";
    case eWeatherType::Blossom:
        return "CompanyWeatherBlossomEffect{0:00}";
    default:
        return "";
    }
}

} // namespace

engine::UISprite* KwWeatherAnimation::Sprite() const
{
    if (engine::UISprite* sprite = m_sprite.Get())
        return sprite;
    // Kept once found: a particle moves at every frame. The handle lets go when the sprite
    // goes, and the next call looks again.
    m_sprite = GetGameObject().GetComponent<engine::UISprite>();
    return m_sprite.Get();
}

void KwWeatherAnimation::OnEnable()
{
    // The registration lasts until OnDestroy, so enabling the object again must not add it a
    // second time.
    if (m_registered)
        return;
    m_registered = true;
    UpdateManager::Instance().AddUpdateableObject(this);
}

// Without this, UpdateManager would keep a pointer to a destroyed object.
void KwWeatherAnimation::OnDestroy()
{
    UpdateManager::Instance().RemoveUpdateableObject(this);
}

void KwWeatherAnimation::Init(eWeatherType type, int seq)
{
    m_weatherType = type;
    m_seq = seq;
    // ResetPosition sets no direction for weathers it has no case for, so clearing it first keeps
    // those particles still.
    m_directionType = eDirectionType::None;
    engine::UISprite* sprite = Sprite();
    // Read before ResetPosition, which measures the sideways limits from this x.
    if (sprite)
        m_pos = sprite->GetTransform().LocalPosition();
    const float dt = GetWorld().GetTime().DeltaTime();
    // Both values start from the same dt, so it cancels out and the wait is CHECK_TIME.
    m_time = dt;
    m_passTime = dt + CHECK_TIME;
    ResetPosition();
    if (!sprite)
        return;
    if (type == eWeatherType::HeatWave)
    {
        sprite->SetEnabled(false);
        return;
    }
    const std::string pattern = EffectPattern(type);
    if (pattern.empty())
        return;
    sprite->SetEnabled(true);
    // Picks picture 1 to 3: seq 3 gives 1, 4 gives 2 and 5 gives 3. Zero and below use 1, as a
    // negative remainder could leave that range: -4 % 3 + 1 is 0.
    sprite->SetSpriteName(engine::Format(pattern, seq <= 0 ? 1 : seq % 3 + 1));
    sprite->SizeToPicture(5.0f);
}

void KwWeatherAnimation::ResetPosition()
{
    switch (m_weatherType)
    {
    case eWeatherType::HeatWave:
        m_directionType = eDirectionType::None;
        m_movePosX = 0.0f;
        m_movePosY = 0.0f;
        break;
    case eWeatherType::Rain:
        m_directionType = eDirectionType::Down;
        m_movePosX = 0.0f;
        m_movePosY = Draw(5.0f, 10.0f);
        break;
    case eWeatherType::YellowDust:
    case eWeatherType::FallFoliage:
    case eWeatherType::Snow:
    case eWeatherType::Blossom:
    {
        // Even and odd numbers start in opposite directions, so neighbours do not sway in step.
        m_directionType = m_seq % 2 == 0 ? eDirectionType::Right : eDirectionType::Left;
        m_movePosX = Draw(MOVE_POS_X_MIN, MOVE_POS_X_MAX);
        m_movePosY = Draw(MOVE_POS_Y_MIN, MOVE_POS_Y_MAX);
        const float width = Draw(MOVE_WIDTH_MIN, MOVE_WIDTH_MAX);
        // The width counts to each side: from x 100 with a width of 30, the particle turns at 130
        // and at 70.
        m_endPosRight = m_pos.x + width;
        m_endPosLeft = m_pos.x - width;
        break;
    }
    default:
        break;
    }
}

void KwWeatherAnimation::Kw_OnUpdate()
{
    // Leaves before any time is added, so after a pause the wait goes on from where it stood.
    if (GameManager::Instance().isGamePause() || m_directionType == eDirectionType::None)
        return;
    m_time += GetWorld().GetTime().DeltaTime();
    if (m_time <= m_passTime)
        return;
    const float dt = GetWorld().GetTime().DeltaTime();
    m_time = dt;
    m_passTime = dt + CHECK_TIME;
    Move();
}

void KwWeatherAnimation::Move()
{
    // No sideways step means a straight fall, as with rain.
    if (m_movePosX == 0.0f)
        m_pos.y -= m_movePosY;
    else if (m_directionType == eDirectionType::Right)
    {
        m_pos.x += m_movePosX;
        m_pos.y -= m_movePosY;
        // Tested after the step, so x can pass the limit by less than one step before it turns
        // back.
        if (m_pos.x >= m_endPosRight)
            m_directionType = eDirectionType::Left;
    }
    else if (m_directionType == eDirectionType::Left)
    {
        m_pos.x -= m_movePosX;
        m_pos.y -= m_movePosY;
        if (m_pos.x <= m_endPosLeft)
            m_directionType = eDirectionType::Right;
    }
    else
        m_pos.y -= m_movePosY;
    if (engine::UISprite* sprite = Sprite())
        sprite->GetTransform().SetLocalPosition(m_pos);
    if (m_pos.y > END_POS_Y)
        return;
    // Fallen out of the window: again from the top, at a new x.
    m_directionType = eDirectionType::None;
    // The new x must be set before ResetPosition, or the sideways limits would still lie around
    // the old one. The sprite itself follows at the next Move.
    m_pos = { Draw(INIT_POS_X_MIN, INIT_POS_X_MAX), INIT_POS_Y, 0.0f };
    ResetPosition();
}
