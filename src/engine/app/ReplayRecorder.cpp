/*
 * Records a session from the client's place: each input, frame time, screen size and clock setting
 * is written down before the client gets the matching call. Entries carry the count of frames
 * finished so far, so the inputs between two ticks and the tick after them share one number. Frame
 * times, screen sizes and clock settings are stored on change, and an entry holds until the next
 * of its kind.
 */
#include "engine/app/ReplayRecorder.h"

#include "engine/app/Application.h"

namespace engine
{

ReplayRecorder::ReplayRecorder(ILoopClient& client, Replay start, Options options)
    : m_client(client)
    , m_options(std::move(options))
    , m_replay(std::move(start))
{
    m_replay.frames = 0;
    const std::int64_t now = m_options.clockSource().SecondsSinceEpoch();
    m_clock.Set(now);
    // This entry for frame 0 also keeps SetClock from setting the clock a second time before the
    // first tick is over.
    m_replay.clocks.push_back({ 0, now });
    Clock::Set(DateTime::FromSecondsSinceEpoch(now));
}

void ReplayRecorder::HandleInput(const InputEvent& event)
{
    // Closing the window ends the session; it is no input of it.
    if (event.type != InputEvent::Type::Quit)
    {
        // What the input does may read the clock (a cooldown started): it sees the frame's clock.
        SetClock();
        m_replay.inputs.push_back({ m_replay.frames, event });
    }
    m_client.HandleInput(event);
}

void ReplayRecorder::Idle()
{
    Clock::Set(m_options.clockSource());
    m_client.Idle();
    // m_clock stood still while idle, so after a long pause the next SetClock finds the gap and
    // records a new setting.
    Clock::Set(DateTime::FromSecondsSinceEpoch(m_clock.Predicted()));
}

void ReplayRecorder::SetClock()
{
    // One setting a frame, before its inputs: a replay gives the frame's inputs and tick one clock.
    const bool setThisFrame = !m_replay.clocks.empty() && m_replay.clocks.back().frame == m_replay.frames;
    const std::int64_t seen = m_options.clockSource().SecondsSinceEpoch();
    const std::int64_t predicted = m_clock.Predicted();
    // The gap counts both ways, as a clock can also be set back. With a slack of 1, a prediction
    // of 100 stands against a source of 101 and gives way at 102.
    const std::int64_t apart = seen > predicted ? seen - predicted : predicted - seen;
    if (!setThisFrame && apart > m_options.clockSlack)
    {
        m_clock.Set(seen);
        m_replay.clocks.push_back({ m_replay.frames, seen });
    }
    Clock::Set(DateTime::FromSecondsSinceEpoch(m_clock.Predicted()));
}

void ReplayRecorder::Tick(float deltaSeconds)
{
    const int frame = m_replay.frames;
    if (m_replay.frameTimes.empty() || m_replay.frameTimes.back().seconds != deltaSeconds)
        m_replay.frameTimes.push_back({ frame, deltaSeconds });
    const int width = Application::ScreenWidth();
    const int height = Application::ScreenHeight();
    if (width > 0 && height > 0
        && (m_replay.screens.empty() || m_replay.screens.back().width != width
            || m_replay.screens.back().height != height))
        m_replay.screens.push_back({ frame, width, height });
    SetClock();
    m_client.Tick(deltaSeconds);
    // Advances after the client's tick, so that the tick still sees the time its inputs saw.
    m_clock.Advance(deltaSeconds);
    m_replay.frames = frame + 1;
    // Counts the frame just finished: with checkEvery at 60 the first digest belongs to frame 60.
    // Zero or less turns the digests off and never reaches the division.
    if (m_options.state && m_options.checkEvery > 0 && m_replay.frames % m_options.checkEvery == 0)
        m_replay.checks.push_back({ m_replay.frames, StateDigest(m_options.state()) });
}

Replay ReplayRecorder::Finish() const
{
    // Works on a copy, so recording can go on afterwards.
    Replay replay = m_replay;
    if (!m_options.state)
        return replay;
    replay.finalState = m_options.state();
    // With a digest every 60 frames, ending at 120 adds none, while ending at 130 adds one for
    // 130.
    if (replay.checks.empty() || replay.checks.back().frame != replay.frames)
        replay.checks.push_back({ replay.frames, StateDigest(replay.finalState) });
    return replay;
}

} // namespace engine
