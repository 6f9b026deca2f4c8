/*
 * Bends linear progress along parts of a sine wave that keep 0 at 0 and 1 at 1; at t 0.5, EaseIn
 * gives about 0.29 and EaseOut about 0.71.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace engine
{

float ApplyEase(Ease ease, float t)
{
    constexpr float halfPi = std::numbers::pi_v<float> * 0.5f;
    switch (ease)
    {
    case Ease::EaseIn:
        return 1.0f - std::sin(halfPi * (1.0f - t));
    case Ease::EaseOut:
        return std::sin(halfPi * t);
    case Ease::EaseInOut:
        return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
    case Ease::Linear:
        break;
    }
    return t;
}

} // namespace engine
