#include "core/GameManager.h"
#include "core/GuardedKeyStore.h"
#include "core/XMLManager.h"
#include "engine/Paths.h"
#include "engine/render/IRenderer.h"
#include "engine/testing/Harness.h"
#include "office/Desk.h"
#include "office/GameMain.h"
#include "office/MessageManager.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"
#include "scenes/GameMainScene.h"
#include "scenes/GameSingletons.h"
#include "uikit/PopupManager.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace
{

// The office of a player in the middle of a career, with the shipped tables, texts and art, at
// work: no popup over it (a tutorial over a paused office costs a fraction of a frame at work).
// A repetition plays hours of the office's time: the career is held where it starts.
struct Office
{
    static constexpr int kGrade = 7;

    explicit Office(std::unique_ptr<engine::IRenderer> renderer)
        : harness(Options(std::move(renderer)))
    {
        // Each repetition starts as a fresh process: no fever time or ending left by the last.
        ResetGameSingletons();
        engine::Paths::SetResourceDir(ORLUMET_RES_DIR);
        engine::Paths::SetDataDir(dataDir.string());
        GuardedKeyStore::Reset();
        XMLManager::Instance().Init();
        LocalizeManager::Instance().Init();
        LocalizeManager::Instance().LoadLocalization();
        GameManager& gm = GameManager::Instance();
        gm.LoadDataFromLocal();
        if (!gm.myPlayerInfo)
            return;
        ready = true;
        gm.myPlayerInfo->AddGrade(kGrade - gm.myPlayerInfo->grade());
        RegisterGameMainScene();
        harness.GetWorld().LoadScene(static_cast<int>(eSceneType::GameMain));
        harness.Step(3);
        FillPiles();
        // Nothing may end the career while it is measured: every ending is escaped.
        gm.myPlayerInfo->AddHP(gm.myPlayerInfo->maxHP());
        for (const auto& [index, data] : gm.retirementDataList())
            gm.ChangeRetirementPercent(index, 100.0f);
    }
    ~Office()
    {
        UpdateManager::ResetInstance();
        MessageManager::ResetInstance();
        PopupManager::ResetInstance();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // Every desk topped up with as much work as its grade may hold.
    void FillPiles()
    {
        const GameMain* main = harness.GetWorld().FindComponent<GameMain>();
        if (!main)
            return;
        const GameManager& gm = GameManager::Instance();
        for (int grade = 1; grade <= static_cast<int>(eGrade::President); ++grade)
        {
            Desk* desk = main->DeskAt(grade);
            const GradeData* data = gm.GetGradeData(grade);
            if (!desk || !data || desk->workCount() >= data->availableWork())
                continue;
            desk->AddWork(static_cast<eGrade>(std::min(grade + 1, 12)), data->availableWork() - desk->workCount(), -1);
            desk->DoWork();
        }
    }

    // One frame; now and then, outside the measured time, the piles are topped up and the
    // experience the coworkers' work brought is taken back: a promotion review would change
    // the grade, and enough failed ones end the career (no escape chance holds that ending).
    void Frame(benchmark::State& state)
    {
        if (++frame % kRefillFrames == 0)
        {
            state.PauseTiming();
            FillPiles();
            if (PlayerInfo* player = GameManager::Instance().myPlayerInfo.get())
                player->ResetExp();
            state.ResumeTiming();
        }
        harness.Step();
    }

    static engine::HarnessOptions Options(std::unique_ptr<engine::IRenderer> renderer)
    {
        engine::HarnessOptions options;
        options.resourceDir = ORLUMET_RES_DIR;
        options.renderer = std::move(renderer);
        return options;
    }

    static constexpr int kRefillFrames = 30;
    bool ready = false;
    int frame = 0;
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "orlumet-bench-office";
    engine::Harness harness;
};

void Report(benchmark::State& state, const Office& office)
{
    const auto& list = office.harness.LastDrawList();
    state.counters["sprites"] = static_cast<double>(list.sprites.size());
    state.counters["labels"] = static_cast<double>(list.texts.size());
    state.counters["popups"] = PopupManager::Instance().GetCurrentPopupCount();
}

// The measure holds only for the office it names: still the office, at the grade it began,
// its career going on, no popup over it.
bool NotAtWork(benchmark::State& state, const Office& office)
{
    const engine::World& world = office.harness.GetWorld();
    const GameManager& gm = GameManager::Instance();
    const char* error = nullptr;
    if (world.CurrentScene() != static_cast<int>(eSceneType::GameMain) || !world.FindComponent<GameMain>())
        error = "The office is gone: the frames measured were of another scene.";
    else if (gm.isGameEnd() || !gm.myPlayerInfo || gm.myPlayerInfo->grade() != Office::kGrade)
        error = "The career moved on: the frames measured were not of the office it began with.";
    else if (PopupManager::Instance().GetCurrentPopupCount() != 0)
        error = "A popup covers the office: the frame measured would not be the office at work.";
    if (error)
        state.SkipWithError(error);
    return error != nullptr;
}

void OfficeFrameNullRenderer(benchmark::State& state)
{
    Office office(nullptr);
    if (!office.ready)
        return state.SkipWithError("The game's tables are not in the resource folder.");
    for (auto _ : state)
        office.Frame(state);
    if (NotAtWork(state, office))
        return;
    Report(state, office);
}
BENCHMARK(OfficeFrameNullRenderer)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void OfficeFrameSoftwareRenderer(benchmark::State& state)
{
    Office office(engine::CreateSoftwareRenderer(720, 1280));
    if (!office.ready)
        return state.SkipWithError("The game's tables are not in the resource folder.");
    for (auto _ : state)
        office.Frame(state);
    if (NotAtWork(state, office))
        return;
    Report(state, office);
}
BENCHMARK(OfficeFrameSoftwareRenderer)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
