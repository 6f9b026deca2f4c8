#pragma once

#include <cstdint>

namespace engine
{

// The frame clock of a world: scaled time drives the game, unscaled time drives what must
// run on while the game's time stands still (UI tweens, real-time waits).
class Time
{
public:
    float DeltaTime() const { return m_delta; }
    float UnscaledDeltaTime() const { return m_unscaledDelta; }
    double ElapsedTime() const { return m_elapsed; }
    double UnscaledElapsedTime() const { return m_unscaledElapsed; }
    float TimeScale() const { return m_scale; }
    // Negative scales count as 0.
    void SetTimeScale(float scale) { m_scale = scale < 0.0f ? 0.0f : scale; }
    std::uint64_t FrameCount() const { return m_frame; }

    // Starts a frame of this many real seconds.
    void Advance(float seconds)
    {
        if (seconds < 0.0f)
            seconds = 0.0f;
        m_unscaledDelta = seconds;
        m_delta = seconds * m_scale;
        m_unscaledElapsed += seconds;
        m_elapsed += m_delta;
        ++m_frame;
    }

private:
    float m_delta = 0.0f;
    float m_unscaledDelta = 0.0f;
    double m_elapsed = 0.0;
    double m_unscaledElapsed = 0.0;
    float m_scale = 1.0f;
    std::uint64_t m_frame = 0;
};

} // namespace engine
