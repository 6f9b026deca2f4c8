// The saved game's costs: the game saves after every significant action, so SaveGameData
// must stay far below a frame (budget 1 ms median).
#include "BuildSettings.h"
#include "core/GameManager.h"
#include "core/GuardedKeyStore.h"
#include "core/XMLManager.h"
#include "engine/Log.h"
#include "engine/Paths.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace
{
// A data folder on the disk the benchmark runs from, removed at the end.
class BenchFolder
{
public:
    BenchFolder()
    {
        std::string pattern = (std::filesystem::current_path() / "save-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~BenchFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// A registry with the shipped tables and a full career in mid-game.
bool SetUpCareer()
{
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    GameManager::ResetInstance();
    XMLManager::ResetInstance();
    engine::Paths::SetResourceDir(ORLUMET_RES_DIR);
    XMLManager& xml = XMLManager::Instance();
    for (const TableLoad& load : { xml.LoadGradeData(), xml.LoadSubGradeData(), xml.LoadRetirementData(),
             xml.LoadInitPlayerData(), xml.LoadUpgradeHPData(), xml.LoadUpgradeWorkData(), xml.LoadUpgradeTalkingData(),
             xml.LoadUpgradeLeaderShpData(), xml.LoadEtcData() })
        if (load.error)
            return false;
    GameManager& g = GameManager::Instance();
    g.LoadDataFromLocal();
    g.myPlayerInfo->AddMoney(123456);
    g.SetMyRetirements("3=True,5=False,7=True,12=False");
    g.SetTutorialCheckList("1=True,2=True,3=True,4=False");
    g.SetMySubGradeList("101=True,103=True");
    g.SetWorkListStr("1:3,2:4,3:5,4:1,5:2,6:6");
    return true;
}

void BM_SaveGameData(benchmark::State& state)
{
    BenchFolder folder;
    if (!SetUpCareer() || GuardedKeyStore::OpenStore(folder.Path()).status != engine::StoreOpenStatus::Opened)
    {
        state.SkipWithError("no tables or no store");
        return;
    }
    GameManager& g = GameManager::Instance();
    for (auto _ : state)
    {
        g.myPlayerInfo->AddMoney(10); // a tap's pay changes the save each time
        g.myPlayerInfo->AddExp(1);
        benchmark::DoNotOptimize(g.SaveGameData());
    }
    GuardedKeyStore::Reset();
}
BENCHMARK(BM_SaveGameData)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadDataFromLocal(benchmark::State& state)
{
    BenchFolder folder;
    if (!SetUpCareer() || GuardedKeyStore::OpenStore(folder.Path()).status != engine::StoreOpenStatus::Opened
        || !GameManager::Instance().SaveGameData())
    {
        state.SkipWithError("no tables or no store");
        return;
    }
    GuardedKeyStore::Reset();
    for (auto _ : state)
    {
        // As at a start of the game: open the store, then read the career from it.
        GuardedKeyStore::OpenStore(folder.Path());
        GameManager::Instance().LoadDataFromLocal();
        state.PauseTiming();
        GuardedKeyStore::Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadDataFromLocal)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GetSaveData(benchmark::State& state)
{
    if (!SetUpCareer())
    {
        state.SkipWithError("no tables");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(GameManager::Instance().GetSaveData());
}
BENCHMARK(BM_GetSaveData)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadDataFromServer(benchmark::State& state)
{
    if (!SetUpCareer())
    {
        state.SkipWithError("no tables");
        return;
    }
    const std::string document = GameManager::Instance().GetSaveData();
    for (auto _ : state)
        benchmark::DoNotOptimize(GameManager::Instance().LoadDataFromServer(document));
}
BENCHMARK(BM_LoadDataFromServer)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace
