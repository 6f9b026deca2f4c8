#pragma once

#include "core/Defines.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
class UISprite;
} // namespace engine

// One item on a desk's pile, made from the template "Prefabs/Work". Its rewards come from the
// grade that handed it over.
class Work : public engine::Component
{
public:
    // remainHP -1 gives a fresh item: the senior grade's HP, or its lower-rank HP when the
    // player hands it down.
    void Init(int index, eGrade ownerGrade, eGrade seniorGrade, int remainHP);
    // True when the hit was more than the item had left; the HP never drops below 0.
    bool Attack(int attack);
    // A hit squashes the item for a moment, so every tap and every coworker's stroke shows on
    // the pile; StopHit puts it back at once (the desk does before it places the item).
    void ShowHit();
    void StopHit();

    engine::UISprite* Sprite() const;

    int index() const { return m_index; }
    int HP() const { return m_HP; }
    // A fresh item's HP (or more, for a saved item that had more): the full length of its bar.
    int maxHP() const { return m_maxHP; }
    int rewardMoney() const { return m_rewardMoney; }
    int rewardExp() const { return m_rewardExp; }
    eGrade ownerGrade() const { return m_ownerGrade; }
    eGrade seniorGrade() const { return m_seniorGrade; }

    static void BuildTemplate(engine::GameObject& root);

private:
    int m_index = 0;
    int m_HP = 0;
    int m_maxHP = 0;
    int m_rewardMoney = 0;
    int m_rewardExp = 0;
    eGrade m_ownerGrade = eGrade::None;
    eGrade m_seniorGrade = eGrade::None;
};
