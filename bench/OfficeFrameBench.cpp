#include "core/GameManager.h"
#include "core/GuardedKeyStore.h"
#include "core/XMLManager.h"
#include "engine/Paths.h"
#include "engine/render/IRenderer.h"
#include "engine/testing/Harness.h"
#include "office/GameMain.h"
#include "office/GameMainScene.h"
#include "platform/LocalizeManager.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace
{

// The office of a player in the middle of a career, with the shipped tables, texts and art.
struct Office
{
    explicit Office(std::unique_ptr<engine::IRenderer> renderer)
        : harness(Options(std::move(renderer)))
    {
        engine::Paths::SetResourceDir(ORLUMET_RES_DIR);
        engine::Paths::SetDataDir(dataDir.string());
        GuardedKeyStore::Reset();
        XMLManager::Instance().Init();
        LocalizeManager::Instance().Init();
        LocalizeManager::Instance().LoadLocalization();
        GameManager& gm = GameManager::Instance();
        gm.LoadDataFromLocal();
        gm.myPlayerInfo->AddGrade(6);
        RegisterGameMainScene();
        harness.GetWorld().LoadScene(static_cast<int>(eSceneType::GameMain));
        harness.Step(3);
        // Nothing may end the career or pause the office while it is measured.
        gm.myPlayerInfo->AddHP(gm.myPlayerInfo->maxHP());
    }
    ~Office()
    {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    static engine::HarnessOptions Options(std::unique_ptr<engine::IRenderer> renderer)
    {
        engine::HarnessOptions options;
        options.resourceDir = ORLUMET_RES_DIR;
        options.renderer = std::move(renderer);
        return options;
    }

    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "orlumet-bench-office";
    engine::Harness harness;
};

void Report(benchmark::State& state, const Office& office)
{
    const auto& list = office.harness.LastDrawList();
    state.counters["sprites"] = static_cast<double>(list.sprites.size());
    state.counters["labels"] = static_cast<double>(list.texts.size());
}

void OfficeFrameNullRenderer(benchmark::State& state)
{
    Office office(nullptr);
    for (auto _ : state)
        office.harness.Step();
    Report(state, office);
}
BENCHMARK(OfficeFrameNullRenderer)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void OfficeFrameSoftwareRenderer(benchmark::State& state)
{
    Office office(engine::CreateSoftwareRenderer(720, 1280));
    for (auto _ : state)
        office.harness.Step();
    Report(state, office);
}
BENCHMARK(OfficeFrameSoftwareRenderer)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
