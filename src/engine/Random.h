#pragma once

#include <cstdint>
#include <deque>

namespace engine
{

// The one source of random draws. Ranges are inclusive at both ends, as the game's
// rules state them. Seeded runs are reproducible on every compiler (no std distributions).
// Tests may script the next results of Range (and, apart, of RangeFloat): a scripted value
// is returned as it is when it lies in the asked range, and clamped into it otherwise.
class Random
{
public:
    // The process's draws: from a fixed seed until the program seeds them (the game at its start,
    // the bot with its seed), so that whatever does not ask stays reproducible.
    static Random& Instance();
    // Back to a fresh generator with the default seed and no script (tests call it).
    static void ResetInstance();

    void Seed(std::uint64_t seed);
    // Where the draws stand: two runs that drew alike stand alike.
    std::uint64_t State() const { return m_state; }
    // A seed from the operating system's entropy, different at every call: the game's draws
    // start from one at every launch unless a seed is asked for.
    static std::uint64_t EntropySeed();
    void Script(std::initializer_list<int> values);
    void ScriptFloat(std::initializer_list<float> values);
    void ClearScript()
    {
        m_script.clear();
        m_floatScript.clear();
    }
    bool HasScript() const { return !m_script.empty() || !m_floatScript.empty(); }

    // A whole number from min to max, both included; min when max < min.
    int Range(int min, int max);
    // A float from min to max.
    float RangeFloat(float min, float max);
    // A chance in percent: passes when percent x 10 is at least a draw from 1 to 1000.
    bool Chance(float percent);

private:
    std::uint64_t Next();

    std::uint64_t m_state = 0;
    std::deque<int> m_script;
    std::deque<float> m_floatScript;
};

} // namespace engine
