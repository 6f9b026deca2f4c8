#pragma once

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "office/RoundRobinPool.h"

#include <string>

// A finished item's coin and experience flying from the desk to the top bar's money and
// experience, where the numbers then count up: a few sprites taken in turn, each hidden when
// it arrives.
class HudFlightPool : public engine::Component
{
public:
    static constexpr int kSize = 6;
    static constexpr float kFlightSeconds = 0.6f;

    // The pool object under parent, its sprites hidden.
    static HudFlightPool& Create(engine::GameObject& parent, int depth);

    // Where the money and the experience of the top bar are, in the world.
    void SetTargets(engine::Vec3 money, engine::Vec3 experience);
    void FlyMoney(engine::Vec3 from) { Fly(kCoin, from, m_moneyTarget); }
    void FlyExperience(engine::Vec3 from) { Fly(kExperience, from, m_experienceTarget); }
    // Sprites still flying (tests).
    int FlyingCount() const;

private:
    static constexpr const char* kCoin = "GoldIcon_1";
    static constexpr const char* kExperience = "ExpIcon";
    void Fly(const std::string& sprite, engine::Vec3 from, engine::Vec3 to);

    RoundRobinPool m_pool;
    engine::Vec3 m_moneyTarget {};
    engine::Vec3 m_experienceTarget {};
};
