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
        AutoPlayer player(options);
        const auto start = std::chrono::steady_clock::now();
        if (!player.Run())
            state.SkipWithError(player.error().c_str());
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game += player.gameSeconds();
    }
    state.counters["game_s_per_s"] = wall > 0 ? game / wall : 0.0;
}
BENCHMARK(BM_AutoplayGameSecondsPerSecond)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
