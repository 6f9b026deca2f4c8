// The autoplay bot's simulated-time speed: game seconds played per wall-clock second, over
// whole careers of the real scenes with a null renderer.
#include "core/GameManager.h"
#include "core/GuardedKeyStore.h"
#include "core/TextLookup.h"
#include "core/XMLManager.h"
#include "devtools/AutoPlayer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "office/MessageManager.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "scenes/GameSingletons.h"
#include "uikit/PopupManager.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace
{

void ResetProcess()
{
    ResetGameSingletons();
    GuardedKeyStore::Reset();
}

// Recording what the bot plays, as the window records every session: the frame's inputs, its time
// and clock, and a digest of the career once a second.
void Record(AutoPlayer::Options& options)
{
    options.replayStart = [] { return engine::Replay {}; };
    options.replayState = []
    {
        const GameManager& g = GameManager::Instance();
        const PlayerInfo* p = g.myPlayerInfo.get();
        return std::to_string(engine::Random::Instance().State()) + ", grade " + std::to_string(p ? p->grade() : 0)
            + ", money " + std::to_string(p ? p->money() : 0) + ", HP " + std::to_string(p ? p->hp() : 0);
    };
}

// Arguments: careers, and whether the play is recorded.
void BM_AutoplayGameSecondsPerSecond(benchmark::State& state)
{
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    double game = 0.0;
    double wall = 0.0;
    for (auto _ : state)
    {
        ResetProcess();
        AutoPlayer::Options options;
        options.careers = static_cast<int>(state.range(0));
        options.seed = 1;
        options.resourceDir = ORLUMET_RES_DIR;
        if (state.range(1) != 0)
            Record(options);
        AutoPlayer player(options);
        const auto start = std::chrono::steady_clock::now();
        if (!player.Run())
            state.SkipWithError(player.error().c_str());
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game += player.gameSeconds();
    }
    state.counters["game_s_per_s"] = wall > 0 ? game / wall : 0.0;
}
BENCHMARK(BM_AutoplayGameSecondsPerSecond)
    ->Args({ 10, 0 })
    ->Args({ 10, 1 })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
