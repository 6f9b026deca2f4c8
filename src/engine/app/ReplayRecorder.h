#pragma once

#include "engine/app/ILoopClient.h"
#include "engine/app/Replay.h"

#include <functional>

namespace engine
{

// Stands between the main loop and its client and writes down what the client is given: every
// input with its frame, the frame times, the wall clock (which it sets for the client, so that
// the client sees only what can be given again) and now and then a digest of the client's state.
// It keeps a few numbers a frame in memory: it costs nothing a player could see.
class ReplayRecorder : public ILoopClient
{
public:
    struct Options
    {
        // The client's state as text, for the digests and the end.
        std::function<std::string()> state;
        int checkEvery = 60;
        // The clock of the frames runs with their frame times; it is set again from the source only
        // when the two part by more than this many seconds (a pause, a stall, a clock set by hand).
        std::int64_t clockSlack = 1;
        std::function<DateTime()> clockSource = Clock::SystemNow;
    };

    // start holds the facts and the store the session begins with. The clock is set at once: what
    // runs before the first frame sees the recorded time too.
    ReplayRecorder(ILoopClient& client, Replay start, Options options);

    void Attach(IRenderer& renderer, IAudio& audio) override { m_client.Attach(renderer, audio); }
    void Detach() override { m_client.Detach(); }
    void HandleInput(const InputEvent& event) override;
    // While paused nothing plays: the services then see the clock as it is (reminders fall due).
    void Idle() override;
    void Tick(float deltaSeconds) override;
    void BuildDrawList(DrawList& list, float outputAspect) override { m_client.BuildDrawList(list, outputAspect); }
    bool WantsQuit() const override { return m_client.WantsQuit(); }

    int Frames() const { return m_replay.frames; }
    // The session so far, ending with the state after its last frame.
    Replay Finish() const;

private:
    void SetClock();

    ILoopClient& m_client;
    Options m_options;
    Replay m_replay;
    ReplayClock m_clock;
};

} // namespace engine
