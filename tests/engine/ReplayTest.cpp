/*
 * Checks that a recorded run can be written as text, read back and played to the same end state.
 * The file tests compare a sample replay with its own round trip and then damage its text in one
 * place at a time. The client tests record a small game whose state is a log of its inputs, frame
 * times and clock, and play that recording into a fresh game. Recorder and player both pass frames
 * on to the game, which reads the time through the shared engine clock.
 */
#include "engine/app/Replay.h"

#include "engine/Clock.h"
#include "engine/app/ReplayPlayer.h"
#include "engine/app/ReplayRecorder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using engine::InputEvent;
using engine::Replay;

// A client whose state is everything it was given: the taps where they landed and the clock they
// saw, the frame times and the clock each frame saw.
class Tally : public engine::ILoopClient
{
public:
    // The clock is read while the input is handled, so a player that set the clock after
    // delivering the frame's inputs would leave a different state.
    void HandleInput(const InputEvent& event) override
    {
        if (event.type == InputEvent::Type::PointerDown)
            m_state += "tap " + std::to_string(static_cast<int>(event.x)) + " at "
                + std::to_string(engine::Clock::Now().SecondsSinceEpoch()) + ";";
    }
    void Tick(float deltaSeconds) override
    {
        // The sum shows a wrong frame time even where the clock agrees.
        m_time += deltaSeconds;
        m_state += std::to_string(engine::Clock::Now().SecondsSinceEpoch()) + ";";
    }
    void BuildDrawList(engine::DrawList&, float) override { }
    bool WantsQuit() const override { return false; }
    std::string State() const { return m_state + std::to_string(m_time); }

private:
    std::string m_state;
    double m_time = 0.0;
};

// Picks values that are hard to write as text: spaces, a percent sign, a line break, empty
// strings, Korean, and store values of three types. Frame times, clocks and screens are listed by
// the frame from which they hold, and two inputs share frame 3 so that their order counts.
Replay Sample()
{
    Replay r;
    r.facts = { { "version", "1.0.0" }, { "name with spaces", "50% off\nnext line" }, { "empty", "" },
        { "lang", "한국어" } };
    r.store = { { "grade", 3 }, { "hp", 12.5f }, { "workList", "1,2 3" }, { "none", std::string() } };
    r.frames = 120;
    r.frameTimes = { { 0, 1.0f / 60.0f }, { 30, 0.05f } };
    r.clocks = { { 0, 1772442000 }, { 90, 1772445600 } };
    r.screens = { { 0, 720, 1280 } };
    r.inputs = { { 3, { InputEvent::Type::PointerDown, -120.25f, 340.0f } },
        { 3, { InputEvent::Type::PointerUp, -120.25f, 340.0f } }, { 60, { InputEvent::Type::Back } } };
    r.checks = { { 60, "0123456789abcdef" }, { 120, "fedcba9876543210" } };
    r.finalState = "scene 3, money 100";
    return r;
}

TEST(ReplayFileTest, ReadsBackWhatItWrote)
{
    const Replay sample = Sample();
    std::string error;
    const auto read = engine::ReadReplay(engine::WriteReplay(sample), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, sample);
    ASSERT_NE(read->Fact("name with spaces"), nullptr);
    EXPECT_EQ(*read->Fact("name with spaces"), "50% off\nnext line");
}

TEST(ReplayFileTest, DamagedTextsAreRefusedNamingTheLine)
{
    const std::string good = engine::WriteReplay(Sample());
    // Damages the first match only. If the wanted text is missing, replace throws on the npos
    // position, so a case cannot pass on undamaged text by accident.
    const auto replaced = [&good](const std::string& from, const std::string& to)
    {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The expected message is looked for as a part of the error, so a case may leave out the line
    // number. Frames count from 0, which makes 119 the last of 120 and an input at 120 too late.
    const struct
    {
        std::string text;
        std::string error;
    } cases[] = {
        { "", "the file is empty" },
        { "\x89PNG\r\n\x1a\n", "line 1: not a replay" },
        { replaced("replay 1", "replay 0"), "line 1: a replay of layout 0, this program reads layout 1" },
        { good.substr(0, good.size() / 2), "cut short" },
        { replaced("end\n", "end\nmore\n"), "text after the end" },
        { replaced("frames 120", "frames -1"), "a bad frame count" },
        { replaced("i 3 0", "i 3 42"), "a bad input" },
        { replaced("i 3 0 -120.25", "i 3 0 nan"), "a bad input" },
        { replaced("i 60", "i 2"), "a bad input" }, // before the frame of the line above
        { replaced("i 60", "i 120"), "a bad input" }, // after the last frame
        { replaced("t 30 0.05", "t 30 -1"), "a bad frame time" },
        { replaced("d 60 0123456789abcdef", "d 60 0123"), "a bad state digest" },
        { replaced("fact :empty :", "fact :empty :%G1"), "a damaged fact" },
        { replaced("store i :grade 3", "store i :grade three"), "a damaged store entry" },
        { replaced("frames 120", "frames 120 121"), "an unknown line: frames" },
    };
    for (const auto& c : cases)
    {
        std::string error;
        EXPECT_FALSE(engine::ReadReplay(c.text, error)) << c.error;
        EXPECT_NE(error.find(c.error), std::string::npos) << "wanted: " << c.error << "\ngot: " << error;
    }
}

class ReplayClientsTest : public ::testing::Test
{
protected:
    // Recording and playing put the engine's shared clock under their control; later tests need
    // the system clock back.
    ~ReplayClientsTest() override { engine::Clock::UseSystemClock(); }

    // Ninety frames of a minute-long clock that jumps an hour at frame 50, three taps.
    Replay Record()
    {
        Tally game;
        std::int64_t now = 1772442000;
        // The clock function below holds references to these two, so it sees the frame the loop is
        // on. The loop must use this variable and not declare its own.
        int frame = 0;
        // The state is digested every 20 frames, which decides where a difference can first be
        // noticed.
        engine::ReplayRecorder::Options options { [&game] { return game.State(); }, 20, 1,
            [&now, &frame] { return engine::DateTime::FromSecondsSinceEpoch(now + (frame == 50 ? 3600 : 0)); } };
        engine::ReplayRecorder recorder(game, {}, options);
        for (frame = 0; frame < 90; ++frame)
        {
            // Taps fall on frames 5, 35 and 65. They are given before the tick, so they belong to
            // the frame that is about to run.
            if (frame % 30 == 5)
                recorder.HandleInput({ InputEvent::Type::PointerDown, static_cast<float>(frame), 0.0f });
            recorder.Tick(frame < 40 ? 1.0f / 60.0f : 0.5f);
            // Between frames, as the bot moves its clock: ahead of the frames' own by half a second a
            // frame, and the next frame's inputs see it.
            if (frame > 50)
                now += 1;
        }
        m_recorded = game.State();
        return recorder.Finish();
    }

    std::string m_recorded;
};

TEST_F(ReplayClientsTest, APlayedRecordingEndsInTheSameState)
{
    const Replay replay = Record();
    EXPECT_EQ(replay.frames, 90);
    EXPECT_EQ(replay.finalState, m_recorded);
    EXPECT_EQ(replay.inputs.size(), 3u);
    // One entry at frame 0 for 1/60 and one at frame 40 for 0.5.
    EXPECT_EQ(replay.frameTimes.size(), 2u); // only where the frame time changed
    EXPECT_GT(replay.clocks.size(), 2u); // the jump, and the clock running ahead now and then
    Tally game;
    engine::ReplayPlayer player(game, replay, { [&game] { return game.State(); }, 7 });
    while (!player.Done())
        player.Tick(1.0f); // the loop's own frame time does not count
    // An empty result means that no digest differed along the way; the state comparison then
    // covers the frames up to the end.
    EXPECT_FALSE(player.FirstParting());
    EXPECT_EQ(game.State(), m_recorded);
}

TEST_F(ReplayClientsTest, AChangedInputIsNamedAtTheFirstDigestAfterIt)
{
    Replay replay = Record();
    // The second tap sits between the digests of frames 20 and 40, and the expectations below
    // depend on that.
    ASSERT_EQ(replay.inputs[1].frame, 35);
    replay.inputs[1].event.x = 999.0f;
    Tally game;
    engine::ReplayPlayer player(game, replay, { [&game] { return game.State(); }, 1 });
    while (!player.Done())
        player.Tick(0.0f);
    ASSERT_TRUE(player.FirstParting());
    // The state differs from frame 35 on, but the digest at 20 still agrees and the one at 40 is
    // the first to show it.
    EXPECT_EQ(player.FirstParting()->frame, 40);
    EXPECT_EQ(player.FirstParting()->lastMatch, 20);
}

} // namespace
