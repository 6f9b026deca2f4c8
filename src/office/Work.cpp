/*
 * Holds one work item's HP and rewards and squashes its picture when it is hit. Init takes the
 * numbers from the senior grade's data, or zeros when there is none. Attack changes only the HP;
 * ShowHit and StopHit drive the scale tween that BuildTemplate adds, so a caller that wants both
 * must call both.
 */
#include "office/Work.h"

#include "core/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UISprite.h"

#include <algorithm>

namespace
{
const engine::TemplateRegistration s_template("Prefabs/Work", &Work::BuildTemplate);

constexpr float kHitWidth = 1.08f;
constexpr float kHitHeight = 0.9f;
constexpr float kHitTime = 0.12f;
} // namespace

void Work::BuildTemplate(engine::GameObject& root)
{
    // The desk names and sizes the picture when it places the item.
    root.AddComponent<engine::UISprite>();
    root.AddComponent<Work>();
    auto& hit = root.AddComponent<engine::TweenScale>();
    hit.SetDuration(kHitTime);
    hit.SetMethod(engine::Ease::EaseOut);
    hit.SetEnabled(false);
}

void Work::Init(int index, eGrade ownerGrade, eGrade seniorGrade, int remainHP)
{
    m_index = index;
    m_ownerGrade = ownerGrade;
    m_seniorGrade = seniorGrade;
    const GameManager& gm = GameManager::Instance();
    const GradeData* data = gm.GetGradeData(seniorGrade);
    m_rewardMoney = data ? data->rewardMoney() : 0;
    m_rewardExp = data ? data->rewardExp() : 0;
    const bool handedDown = gm.myPlayerInfo && static_cast<int>(seniorGrade) == gm.myPlayerInfo->grade();
    const int freshHP = data ? (handedDown ? data->lowRankWorkHP() : data->workHP()) : 0;
    m_HP = remainHP == -1 ? freshHP : remainHP;
    // With a fresh HP of 10, a saved 4 gives 4 of 10 and a saved 15 gives 15 of 15, so the HP
    // never exceeds its maximum.
    m_maxHP = std::max(freshHP, m_HP);
}

bool Work::Attack(int attack)
{
    // An item with 5 HP that is hit for 5 stays at 0 and is not yet removed; a hit for 6 removes
    // it at once.
    const bool removed = m_HP - attack < 0;
    m_HP = std::max(0, m_HP - attack);
    return removed;
}

void Work::ShowHit()
{
    auto* hit = GetGameObject().GetComponent<engine::TweenScale>();
    if (!hit)
        return;
    // Mirrored items of the zig-zag keep their side.
    const float side = GetTransform().LocalScale().x < 0.0f ? -1.0f : 1.0f;
    // Both ends are built from the sign alone, not the current scale, so hits during a squash do
    // not add up. A mirrored item goes from -1.08 to -1.
    hit->SetFrom({ side * kHitWidth, kHitHeight, 1.0f });
    hit->SetTo({ side, 1.0f, 1.0f });
    hit->ResetToBeginning();
    hit->PlayForward();
}

void Work::StopHit()
{
    if (auto* hit = GetGameObject().GetComponent<engine::TweenScale>(); hit && hit->Enabled())
    {
        // Sampling the end restores the full scale; disabling alone would leave the item half
        // squashed.
        hit->Sample(1.0f, true);
        hit->SetEnabled(false);
    }
}

engine::UISprite* Work::Sprite() const
{
    return GetGameObject().GetComponent<engine::UISprite>();
}
