// Loading every game-data table, as the start menu does at the first start.
#include "core/GameManager.h"
#include "core/XMLManager.h"
#include "engine/Log.h"
#include "engine/Paths.h"

#include <benchmark/benchmark.h>

static void BM_LoadAllTables(benchmark::State& state)
{
    engine::Paths::SetResourceDir(ORLUMET_RES_DIR);
    for (auto _ : state)
    {
        const DataLoadResult result = XMLManager::Instance().Init();
        if (!result.ok())
        {
            state.SkipWithError(result.error->Describe().c_str());
            break;
        }
        benchmark::DoNotOptimize(GameManager::Instance().gradeDataList().size());
    }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);
