/*
 * Compares each pool player's serial with the highest one seen, to log newly started effects.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "platform/SoundManager.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The effect sounds a SoundManager started, by name ("Coin1"), in order. Poll before a player
// is used twice (every frame will do).
class EffectLog
{
public:
    explicit EffectLog(SoundManager& sound)
        : m_sound(sound)
    {
        // Starts from the highest serial so that sounds played earlier stay out of the log.
        for (int i = 0; i < SoundManager::EFFECT_POOL_SIZE; ++i)
            m_seen = std::max(m_seen, sound.EffectSerial(i));
    }

    void Poll()
    {
        constexpr std::string_view kPrefix = "Sound/Effect/";
        std::vector<std::pair<std::uint64_t, int>> started;
        for (int i = 0; i < SoundManager::EFFECT_POOL_SIZE; ++i)
            if (m_sound.EffectSerial(i) > m_seen)
                started.emplace_back(m_sound.EffectSerial(i), i);
        // Pool order is not play order: serial 7 in player 1 goes before serial 8 in player 0.
        std::sort(started.begin(), started.end());
        for (const auto& [serial, index] : started)
        {
            // Cuts the folder off, so the clip path must begin with it.
            m_played.push_back(m_sound.EffectSource(index)->ClipPath().substr(kPrefix.size()));
            m_seen = serial;
        }
    }
    const std::vector<std::string>& Played()
    {
        Poll();
        return m_played;
    }
    void Clear()
    {
        // Marks sounds already started as seen, or they would turn up after the clearing.
        Poll();
        m_played.clear();
    }

private:
    SoundManager& m_sound;
    std::uint64_t m_seen = 0;
    std::vector<std::string> m_played;
};
