#pragma once

#include "engine/audio/AudioSource.h"
#include "platform/SoundManager.h"

#include <string>
#include <string_view>
#include <vector>

// The effect sounds a SoundManager started, by name ("Coin1"), in order. Poll at least once per
// pool's worth of effects (every frame will do).
class EffectLog
{
public:
    explicit EffectLog(SoundManager& sound)
        : m_sound(sound)
        , m_index(sound.effectIndex())
    {
    }

    void Poll()
    {
        constexpr std::string_view kPrefix = "Sound/Effect/";
        for (; m_index != m_sound.effectIndex(); m_index = (m_index + 1) % SoundManager::EFFECT_POOL_SIZE)
            m_played.push_back(m_sound.EffectSource(m_index)->ClipPath().substr(kPrefix.size()));
    }
    const std::vector<std::string>& Played()
    {
        Poll();
        return m_played;
    }
    void Clear()
    {
        Poll();
        m_played.clear();
    }

private:
    SoundManager& m_sound;
    int m_index;
    std::vector<std::string> m_played;
};
