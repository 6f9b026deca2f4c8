// Cold start to the first title frame: what the program does between its start and the first
// picture of the title screen, drawn by the software renderer at 720 x 1280. Every
// process-wide object is fresh in each round, so the tables, the texts, the save and the
// atlases are read again and the title scene is built from nothing.
#include "core/GameManager.h"
#include "core/GuardedKeyStore.h"
#include "core/TextLookup.h"
#include "core/XMLManager.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/audio/IAudio.h"
#include "engine/render/IRenderer.h"
#include "engine/scene/World.h"
#include "office/MessageManager.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "scenes/GameSingletons.h"
#include "scenes/StartMenu.h"
#include "uikit/PopupManager.h"

#include <benchmark/benchmark.h>
#include <string>

namespace
{

void ResetProcess()
{
    engine::World::ResetInstance();
    ResetGameSingletons();
    GuardedKeyStore::Reset();
}

void BM_ColdStartToFirstTitleFrame(benchmark::State& state)
{
    const std::string res = ORLUMET_RES_DIR;
    engine::Paths::SetResourceDir(res);
    for (auto _ : state)
    {
        auto renderer = engine::CreateSoftwareRenderer(720, 1280);
        renderer->LoadFont(res + "/Font/FontKorean.ttf");
        auto audio = engine::CreateNullAudio(res);
        engine::World& world = engine::World::Instance();
        world.Attach(*renderer, *audio);
        world.LoadAtlases(res + "/atlas");
        world.LoadScene(0);
        engine::DrawList list;
        // The first frame builds the scene, the second starts it and draws the title.
        for (int frame = 0; frame < 2; ++frame)
        {
            world.Tick(1.0f / 60.0f);
            list.Clear();
            world.BuildDrawList(list, 1280.0f / 720.0f);
            renderer->Draw(list);
        }
        benchmark::DoNotOptimize(list);
        state.PauseTiming();
        ResetProcess();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdStartToFirstTitleFrame)->Unit(benchmark::kMillisecond);

} // namespace
