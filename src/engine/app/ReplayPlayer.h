#pragma once

#include "engine/app/ILoopClient.h"
#include "engine/app/Replay.h"

#include <functional>
#include <optional>

namespace engine
{

// Plays a recorded session into a client: each frame gets the recorded inputs, clock, screen
// size and frame time, whatever the loop around measures, and the state is compared with the
// recorded digests. Inputs of the loop itself are not passed on.
class ReplayPlayer : public ILoopClient
{
public:
    struct Options
    {
        std::function<std::string()> state;
        // Recorded frames played per frame of the loop.
        int speed = 1;
    };

    // The clock is set at once, as the recording set it.
    ReplayPlayer(ILoopClient& client, const Replay& replay, Options options);

    void Attach(IRenderer& renderer, IAudio& audio) override { m_client.Attach(renderer, audio); }
    void Detach() override { m_client.Detach(); }
    void HandleInput(const InputEvent&) override { }
    void Idle() override { m_client.Idle(); }
    void Tick(float deltaSeconds) override;
    void BuildDrawList(DrawList& list, float outputAspect) override { m_client.BuildDrawList(list, outputAspect); }
    bool WantsQuit() const override { return Done() || m_client.WantsQuit(); }

    // Every recorded frame was played.
    bool Done() const { return m_frame >= m_replay.frames; }
    int Frame() const { return m_frame; }
    // The first recorded digest that the played state did not match: its frame, and the frame of
    // the last one that matched (0 for the start).
    struct Parting
    {
        int frame = 0;
        int lastMatch = 0;
    };
    const std::optional<Parting>& FirstParting() const { return m_parting; }
    std::string State() const { return m_options.state ? m_options.state() : std::string(); }

private:
    void Step();
    void Compare();

    ILoopClient& m_client;
    const Replay& m_replay;
    Options m_options;
    ReplayClock m_clock;
    int m_frame = 0;
    float m_frameTime = 1.0f / 60.0f;
    std::size_t m_nextTime = 0;
    std::size_t m_nextClock = 0;
    std::size_t m_nextScreen = 0;
    std::size_t m_nextInput = 0;
    std::size_t m_nextCheck = 0;
    int m_lastMatch = 0;
    std::optional<Parting> m_parting;
};

} // namespace engine
