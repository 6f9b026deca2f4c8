#pragma once

#include "core/Defines.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "office/FloatingTextPool.h"
#include "office/IUpdateable.h"
#include "office/WorkListStr.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{
class BoxCollider;
class GameObject;
class UIButton;
class TweenPosition;
class UILabel;
class UISprite;
} // namespace engine
class HudFlightPool;
class Work;

// One grade's desk and its pile of work. A coworker's desk works the pile off on a timer; the
// player's desk does the same and takes a hit on the top item per tap. Every item removed is
// paid out through the office's callback. The player's desk shows what it does: a bar of the
// top item's remaining work, a rising "+N" for every hit, the pay of a finished item, and a
// shake with a hint when it is tapped empty.
class Desk : public engine::Component, public IUpdateable
{
public:
    // Fits a rank name onto the plate: a longer one gets a smaller font.
    static void FitPlate(engine::UILabel& label);
    using ClickMyDeskCallback = std::function<void()>;
    using RemoveWorkCallback
        = std::function<void(eGrade _grade, int _workCount, int _remainWorkCount, int _rewardMoney, int _rewardExp)>;

    // A desk object for the grade under parent, built like the office scene builds them.
    static Desk& Create(engine::GameObject& parent, eGrade ownerGrade);

    // Set in the scene.
    eGrade ownerGrade = eGrade::None;
    engine::ObjectRef<engine::GameObject> workGroup;
    engine::ObjectRef<engine::UILabel> gradeLabel;
    engine::ObjectRef<engine::GameObject> myDeskMark;
    engine::ObjectRef<engine::UIButton> deskBtn;
    engine::ObjectRef<engine::BoxCollider> deskBoxCollider;
    engine::ObjectRef<engine::GameObject> workBar;
    engine::ObjectRef<engine::UISprite> workBarFill;
    engine::ObjectRef<engine::TweenPosition> shakeTween;
    // The office's floating texts; without them (a desk alone) nothing floats.
    engine::ObjectRef<FloatingTextPool> floatingTexts;
    // The finished item's coin and experience fly from here to the top bar.
    engine::ObjectRef<HudFlightPool> hudFlights;

    void SetClickMyDeskCallback(ClickMyDeskCallback callback) { m_clickMyDeskCallback = std::move(callback); }
    void SetRemoveWorkCallback(RemoveWorkCallback callback) { m_removeWorkCallback = std::move(callback); }

    void OnClickMyDesk();
    void DoWork();
    void AttackWork(int attack);
    void HardWorkLowRank();
    // remainHP -1: fresh items.
    void AddWork(eGrade seniorGrade, int count, int remainHP);
    void RemoveWork(int count);
    void RemoveAllWork();
    void Clear();
    void StartFeverTime();
    void EndFeverTime();
    std::string GetWorkListStr() const;
    // Rebuilds items from a desk entry of the work-list string; its grade is not looked at.
    void SetWorkListStr(const std::string& str);
    // The items of a read entry, each keeping its HP.
    void AddWorkItems(const std::vector<WorkListStr::Item>& items);
    void EnableMyDeskObj(bool isMyDeskObj);
    // The pay of a finished item, rising over the pile.
    void ShowReward(int money, int exp);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Kw_OnUpdate() override;

    int workCount() const { return m_workCount; }
    bool isDoWork() const { return m_isDoWork; }
    float workSpeed() const { return m_workSpeed; }
    engine::Vec3 nextPosition() const { return m_nextPosition; }
    // The item at a pile position (active or kept for reuse); null past the pool.
    Work* WorkAt(int index) const;
    int WorkObjectCount() const { return static_cast<int>(m_workList.size()); }

private:
    float PileScale() const;
    void FitPile();
    bool IsMyDesk() const;
    void ResetTimer();
    Work* CreateWorkObj();
    void PlaceWork(Work& work, int position);
    void RefreshWorkBar();
    // A point just over the pile, in the world.
    engine::Vec3 PileTop() const;
    // Where this desk's floating texts may be: its own row, clear of the plates.
    FloatingTextPool::Band TextBand() const;
    void ShowEmptyDesk();

    int m_workCount = 0;
    bool m_isDoWork = false;
    float m_time = 0.0f;
    float m_passTime = 0.0f;
    float m_workSpeed = 0.0f;
    engine::Vec3 m_nextPosition;
    std::vector<engine::ObjectRef<Work>> m_workList;
    ClickMyDeskCallback m_clickMyDeskCallback;
    RemoveWorkCallback m_removeWorkCallback;
    bool m_isRegistered = false;
    engine::Vec3 m_restPosition;
    engine::ObjectRef<engine::GameObject> m_hint;
};
