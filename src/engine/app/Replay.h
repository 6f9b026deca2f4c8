#pragma once

#include "engine/Clock.h"
#include "engine/input/InputEvent.h"
#include "engine/storage/IKeyValueStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

// A session of play as the main loop saw it: the facts it started from (the game's own, the
// store it loaded), then frame by frame the frame time, the wall clock and every input, and
// now and then a digest of the state the frames led to. Played again through the same client
// it leads to the same state.
struct Replay
{
    // The layout of the file; a file of another layout is refused.
    static constexpr int kFormat = 1;

    struct Input
    {
        int frame = 0; // handled before this frame's tick
        InputEvent event;
        bool operator==(const Input&) const = default;
    };
    struct FrameTime
    {
        int frame = 0; // from this frame on
        float seconds = 0.0f;
        bool operator==(const FrameTime&) const = default;
    };
    struct ClockSet
    {
        int frame = 0; // from this frame's tick on the clock runs from here
        std::int64_t seconds = 0; // DateTime::SecondsSinceEpoch
        bool operator==(const ClockSet&) const = default;
    };
    struct ScreenSize
    {
        int frame = 0;
        int width = 0;
        int height = 0;
        bool operator==(const ScreenSize&) const = default;
    };
    struct Check
    {
        int frame = 0; // after this frame's tick
        std::string digest;
        bool operator==(const Check&) const = default;
    };

    int format = kFormat;
    // The game's facts, by name (its version, the seed of its draws, ...), in the order given.
    std::vector<std::pair<std::string, std::string>> facts;
    // The store's entries when the session began.
    std::vector<std::pair<std::string, StoreValue>> store;
    std::vector<FrameTime> frameTimes;
    std::vector<ClockSet> clocks;
    std::vector<ScreenSize> screens;
    std::vector<Input> inputs;
    std::vector<Check> checks;
    int frames = 0; // frames ticked
    std::string finalState; // the state after the last frame, as readable text

    const std::string* Fact(std::string_view name) const;
    bool operator==(const Replay&) const = default;
};

// The replay as text, a line each: a few KB for minutes of play.
std::string WriteReplay(const Replay& replay);
// None, with what is wrong and on which line in error, for a text that is no replay of this
// layout, or is cut short or damaged.
std::optional<Replay> ReadReplay(std::string_view text, std::string& error);

// Every entry of a store, sorted by key; and a store filled with such entries.
std::vector<std::pair<std::string, StoreValue>> StoreEntries(const IKeyValueStore& store);
void FillStore(IKeyValueStore& store, const std::vector<std::pair<std::string, StoreValue>>& entries);

// The wall clock of a replayed session: the last time set, moved on by the frame times since, so
// that a replay need only say when the clock jumped.
class ReplayClock
{
public:
    void Set(std::int64_t seconds)
    {
        m_base = seconds;
        m_baseElapsed = m_elapsed;
    }
    void Advance(float frameTime) { m_elapsed += frameTime; }
    std::int64_t Predicted() const { return m_base + static_cast<std::int64_t>(m_elapsed - m_baseElapsed); }

private:
    std::int64_t m_base = 0;
    double m_elapsed = 0.0;
    double m_baseElapsed = 0.0;
};

// The short digest a replay keeps of a state's text (64-bit FNV-1a, 16 hex digits).
std::string StateDigest(std::string_view state);

} // namespace engine
