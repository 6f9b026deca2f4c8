/*
 * Produces reproducible draws from a single 64-bit state. Range and RangeFloat first use up their
 * own queue of scripted values and only then advance the state; Chance draws through Range, so
 * scripted whole numbers steer it too. There is no lock, so threads must not share a generator
 * unguarded.
 */
#include "engine/Random.h"

#include <algorithm>
#include <random>

namespace engine
{
namespace
{
constexpr std::uint64_t kDefaultSeed = 0x0A1B2C3D4E5F6071ULL;
}

Random& Random::Instance()
{
    static Random instance = []
    {
        Random r;
        r.Seed(kDefaultSeed);
        return r;
    }();
    return instance;
}

void Random::ResetInstance()
{
    auto& r = Instance();
    r.Seed(kDefaultSeed);
    r.ClearScript();
}

void Random::Seed(std::uint64_t seed)
{
    // Leaves scripted values waiting; ResetInstance clears them separately.
    m_state = seed;
}

std::uint64_t Random::EntropySeed()
{
    std::random_device device;
    // Each call of the device gives 32 bits, so two fill the seed.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

void Random::Script(std::initializer_list<int> values)
{
    m_script.insert(m_script.end(), values);
}

void Random::ScriptFloat(std::initializer_list<float> values)
{
    m_floatScript.insert(m_floatScript.end(), values);
}

// splitmix64: tiny, fast and the same everywhere.
std::uint64_t Random::Next()
{
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Random::Range(int min, int max)
{
    // An empty range uses up neither a scripted value nor a draw.
    if (max < min)
        return min;
    if (!m_script.empty())
    {
        int value = m_script.front();
        m_script.pop_front();
        return std::clamp(value, min, max);
    }
    // Widened to 64 bits because the full int range has 2^32 values, which would overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    // Rejection keeps the draw uniform.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // The limit is a multiple of span, so every remainder is equally likely below it. A rejected
    // value still advances the state, so one call may take several steps.
    std::uint64_t value;
    do
        value = Next();
    while (value >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(value % span));
}

float Random::RangeFloat(float min, float max)
{
    if (max < min)
        return min;
    if (!m_floatScript.empty())
    {
        const float value = m_floatScript.front();
        m_floatScript.pop_front();
        return std::clamp(value, min, max);
    }
    // The top 53 bits fill a double's precision exactly, giving a unit from 0 up to but not
    // including 1.
    const double unit = static_cast<double>(Next() >> 11) / static_cast<double>(1ULL << 53);
    return static_cast<float>(min + (max - min) * unit);
}

bool Random::Chance(float percent)
{
    // With 25 percent, draws 1 to 250 of 1000 pass. 0 never passes and 100 always does, yet both
    // still take a draw.
    return percent * 10.0f >= static_cast<float>(Range(1, 1000));
}

} // namespace engine
