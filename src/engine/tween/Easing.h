#pragma once

namespace engine
{

// Motion: arrivals ease out (quick start, soft stop), leaving eases in.
enum class Ease
{
    Linear,
    EaseIn,
    EaseOut,
    EaseInOut,
};

// Maps 0..1 to 0..1 along the curve.
float ApplyEase(Ease ease, float t);

} // namespace engine
