/*
 * Builds the flying sprites once and reuses them, so starting a flight creates no objects. Create
 * makes each sprite hide itself when its tween ends; Fly takes one from the pool, turns both world
 * points into local ones and plays it. SetTargets has to be called before the first flight, or the
 * sprite heads for the default target.
 */
#include "office/HudFlightPool.h"

#include "engine/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UISprite.h"
#include "office/OfficeLayout.h"

HudFlightPool& HudFlightPool::Create(engine::GameObject& parent, int depth)
{
    engine::GameObject& root = parent.AddChild("HudFlights");
    root.GetTransform().SetDepth(depth);
    auto& pool = root.AddComponent<HudFlightPool>();
    for (int i = 0; i < kSize; ++i)
    {
        engine::GameObject& entry = root.AddChild(engine::Format("flight{0:00}", i));
        entry.AddComponent<engine::UISprite>();
        // Leaving the desk: it eases in and is gone when it reaches the bar.
        auto& flight = entry.AddComponent<engine::TweenPosition>();
        flight.SetDuration(kFlightSeconds);
        flight.SetMethod(engine::Ease::EaseIn);
        flight.SetEnabled(false);
        // The capture refers to the pooled object itself, not to the loop's variable, so it stays
        // valid after this turn.
        flight.SetOnFinished([&entry] { entry.SetActive(false); });
        entry.SetActive(false);
        pool.m_pool.Add(entry);
    }
    return pool;
}

void HudFlightPool::SetTargets(engine::Vec3 money, engine::Vec3 experience)
{
    m_moneyTarget = money;
    m_experienceTarget = experience;
}

void HudFlightPool::Fly(const std::string& sprite, engine::Vec3 from, engine::Vec3 to)
{
    engine::GameObject& entry = m_pool.Take();
    auto& picture = *entry.GetComponent<engine::UISprite>();
    picture.SetSpriteName(sprite);
    picture.SizeToPicture(OfficeLayout::kPixelScale);
    engine::Transform& transform = entry.GetTransform();
    // Placed at the target only to read its local position, since the tween runs in local space.
    transform.SetWorldPosition(to);
    const engine::Vec3 end = transform.LocalPosition();
    transform.SetWorldPosition(from);
    auto& flight = *entry.GetComponent<engine::TweenPosition>();
    flight.SetFrom(transform.LocalPosition());
    flight.SetTo(end);
    flight.ResetToBeginning();
    flight.PlayForward();
}

int HudFlightPool::FlyingCount() const
{
    return m_pool.ShownCount();
}
