#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "office/IUpdateable.h"

#include <vector>

namespace engine
{
class GameObject;
}

// The sky behind the office window: its strips scroll left and wrap around, and the office
// sounds (birds, pens, chairs, paper, car horns, passing cars) play at random intervals.
// Made from "Prefabs/SkyBackground"; ticked through UpdateManager from its first frame.
class SkyBackground : public engine::Component, public IUpdateable
{
public:
    static constexpr float BACK_WRAP_X = 4470.0f;
    static constexpr float BACK_MOVE_X = 0.4f;

    void SetBackList(const std::vector<engine::GameObject*>& strips);

    void PlayBirdEffect();
    void PlayPenWritingEffect();
    void PlayChairEffect();
    void PlayPaperTurnEffect();
    void PlayCarHornEffect();
    void PlayCarPassingEffect();

    void Start() override;
    void OnDestroy() override;
    void Kw_OnUpdate() override;

private:
    void MoveBackList();
    void CheckSounds();

    std::vector<engine::ObjectRef<engine::GameObject>> backList;
    int m_birdCount = 0;
    int m_penWritingCount = 0;
    int m_chairCount = 0;
    int m_paperTurnCount = 0;
    int m_carHornCount = 0;
    int m_carPassingCount = 0;
    float m_birdRandomTime = 0.0f;
    float m_penWritingRandomTime = 0.0f;
    float m_chairTime = 0.0f;
    float m_paperTurnTime = 0.0f;
    float m_carHornTime = 0.0f;
    float m_carPassingTime = 0.0f;
    float m_time = 0.0f;
    float m_passTime = 0.0f;
};
