// Random taps and back keys over the real scenes, restarting the game whenever it is quit: no
// crash, no picture missing, no popup opened over another of its kind. It reaches the screens
// and orders of events that no scripted test walks.
#include "engine/Log.h"
#include "support/SceneTestSupport.h"

#include <random>
#include <string>

namespace
{

class RandomTapsTest : public SceneTest
{
};

TEST_F(RandomTapsTest, TheGameSurvivesThousandsOfRandomTaps)
{
    const char* const kFaults[] = { "is not in any atlas", "popup is null", "is Already Exist" };
    // About half of the frames are spent in the office, the rest in the title, the opening
    // and the loading scene.
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> x(-360.0f, 360.0f);
    std::uniform_real_distribution<float> y(-640.0f, 640.0f);
    std::uniform_real_distribution<float> chance(0.0f, 1.0f);
    engine::LogCapture log;
    Enter(0);
    for (int frame = 0; frame < 20000; ++frame)
    {
        const float roll = chance(rng);
        if (roll < 0.5f)
        {
            PluginManager::Instance().Pump();
            harness.TapAt(x(rng), y(rng));
        }
        else if (roll < 0.503f)
            PressBack();
        else
            Frame();
        if (World().WantsQuit())
        {
            NewProcess();
            Enter(0);
        }
    }
    for (const std::string& warning : log.Warnings())
        for (const char* fault : kFaults)
            EXPECT_EQ(warning.find(fault), std::string::npos) << warning;
}

} // namespace
