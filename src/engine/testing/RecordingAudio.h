#pragma once

#include "engine/audio/SoftMixer.h"

#include <vector>

namespace engine
{

// The real mixer with a tape instead of a device: each Update mixes that many seconds of
// sound and keeps them, for tests that listen to what a player would hear.
class RecordingAudio : public SoftMixer
{
public:
    explicit RecordingAudio(const std::string& resourceRoot, int rate = 44100)
        : SoftMixer(resourceRoot, rate)
    {
    }

    void Update(float deltaSeconds) override
    {
        m_owed += static_cast<double>(deltaSeconds) * OutputRate();
        const auto frames = static_cast<std::size_t>(m_owed);
        m_owed -= static_cast<double>(frames);
        m_tape.resize(m_tape.size() + frames);
        Render(m_tape.data() + m_tape.size() - frames, static_cast<int>(frames));
        SoftMixer::Update(deltaSeconds);
    }
    const std::vector<float>& Tape() const { return m_tape; }

private:
    double m_owed = 0;
    std::vector<float> m_tape;
};

} // namespace engine
