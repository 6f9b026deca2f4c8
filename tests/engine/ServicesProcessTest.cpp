#include "engine/services/ICommandRunner.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace engine::services;

namespace
{

TEST(ServicesProcess, ArgumentsReachTheProgramAsTheyAre)
{
    auto runner = CreateProcessRunner(2000);
    // The shell here is only the program under test: it checks that its first argument arrived
    // whole, quotes, semicolons and "$(...)" included, with nothing run from it.
    const std::string tricky = "a b; touch /tmp/never-made \"q\" $(id) `id` *";
    EXPECT_EQ(runner->Run({ "sh", "-c", "test \"$1\" = \"$2\"", "sh", tricky, tricky }), 0);
    EXPECT_EQ(runner->Run({ "sh", "-c", "exit 3" }), 3);
    EXPECT_EQ(runner->Run({ "no-such-program-anywhere" }), -1);
    EXPECT_EQ(runner->Run({}), -1);
}

TEST(ServicesProcess, AProgramThatHangsIsStoppedAfterTheTimeout)
{
    auto runner = CreateProcessRunner(100);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runner->Run({ "sleep", "10" }), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

} // namespace
