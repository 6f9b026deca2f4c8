/*
 * Plays a recorded session into a client in place of live time and input. Each step sets the
 * frame's clock and screen size, hands over its inputs, ticks the client, then compares a digest
 * of the state. The cursors into the replay's lists only move forward, so each list must be sorted
 * by frame.
 */
#include "engine/app/ReplayPlayer.h"

#include "engine/app/Application.h"

#include <algorithm>

namespace engine
{

ReplayPlayer::ReplayPlayer(ILoopClient& client, const Replay& replay, Options options)
    : m_client(client)
    , m_replay(replay)
    , m_options(std::move(options))
{
    m_options.speed = std::max(m_options.speed, 1);
    if (!m_replay.clocks.empty() && m_replay.clocks.front().frame == 0)
    {
        m_clock.Set(m_replay.clocks.front().seconds);
        m_nextClock = 1;
    }
    Clock::Set(DateTime::FromSecondsSinceEpoch(m_clock.Predicted()));
}

// The caller's frame time is ignored; one call plays up to speed recorded frames.
void ReplayPlayer::Tick(float)
{
    for (int i = 0; i < m_options.speed && !Done(); ++i)
        Step();
}

void ReplayPlayer::Step()
{
    const auto& r = m_replay;
    // The frame's clock first: its inputs see it too, as they did when it was recorded.
    while (m_nextClock < r.clocks.size() && r.clocks[m_nextClock].frame == m_frame)
        m_clock.Set(r.clocks[m_nextClock++].seconds);
    Clock::Set(DateTime::FromSecondsSinceEpoch(m_clock.Predicted()));
    while (m_nextScreen < r.screens.size() && r.screens[m_nextScreen].frame == m_frame)
        ++m_nextScreen;
    // The loop's own picture may have set another size: the recorded one holds.
    if (m_nextScreen > 0)
        Application::SetScreenSize(r.screens[m_nextScreen - 1].width, r.screens[m_nextScreen - 1].height);
    while (m_nextInput < r.inputs.size() && r.inputs[m_nextInput].frame == m_frame)
        m_client.HandleInput(r.inputs[m_nextInput++].event);
    // An entry holds until the next one, so frames without an entry reuse the last time.
    while (m_nextTime < r.frameTimes.size() && r.frameTimes[m_nextTime].frame == m_frame)
        m_frameTime = r.frameTimes[m_nextTime++].seconds;
    m_client.Tick(m_frameTime);
    m_clock.Advance(m_frameTime);
    ++m_frame;
    Compare();
}

void ReplayPlayer::Compare()
{
    // m_frame is already counted up here: a check at frame 1 tests the state after frame 0's tick.
    // Only the first mismatch is kept, with the last match before it.
    const auto& checks = m_replay.checks;
    if (m_nextCheck >= checks.size() || checks[m_nextCheck].frame != m_frame)
        return;
    const std::string played = StateDigest(State());
    if (played == checks[m_nextCheck].digest)
        m_lastMatch = m_frame;
    else if (!m_parting)
        m_parting = Parting { m_frame, m_lastMatch };
    ++m_nextCheck;
}

} // namespace engine
