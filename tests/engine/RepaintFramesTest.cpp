#include "engine/app/MainLoop.h"

#include <gtest/gtest.h>

namespace
{

using engine::CountRepaintFrames;
using engine::kWholeFrameTime;

// A page at 60 Hz after the start's long frames: whatever rest those leave, every repaint ticks
// one frame (a rest a quarter frame below zero once made it tick two frames every other repaint).
TEST(RepaintFrames, A60HzPageTicksEveryRepaintWhateverTheRestLeft)
{
    for (const double firstGap : { 0.030, 0.0415, 0.050, 0.1, 0.27 })
    {
        SCOPED_TRACE(firstGap);
        auto whole = CountRepaintFrames(firstGap, 0.0);
        ASSERT_TRUE(whole);
        double carry = whole->carry;
        int frames = 0;
        for (int repaint = 0; repaint < 120; ++repaint)
        {
            whole = CountRepaintFrames(kWholeFrameTime, carry);
            ASSERT_TRUE(whole) << "repaint " << repaint;
            carry = whole->carry;
            frames += whole->frames;
        }
        // Plus at most the frame a rest above zero held.
        EXPECT_GE(frames, 120);
        EXPECT_LE(frames, 121);
    }
}

TEST(RepaintFrames, AFasterDisplayTicksEveryOtherRepaintAndAStallAtMostSixFrames)
{
    EXPECT_FALSE(CountRepaintFrames(kWholeFrameTime / 2, 0.0));
    EXPECT_FALSE(CountRepaintFrames(kWholeFrameTime / 2, kWholeFrameTime / 2));
    ASSERT_TRUE(CountRepaintFrames(kWholeFrameTime, 0.0));
    EXPECT_EQ(CountRepaintFrames(kWholeFrameTime, 0.0)->frames, 1);
    EXPECT_EQ(CountRepaintFrames(2.0, 0.0)->frames, 6);
}

} // namespace
