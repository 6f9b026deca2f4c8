// The office window's share of a frame: six sky strips scrolling, the sound timer and 36 rain
// particles falling, ticked through UpdateManager; with the null renderer and drawn by SDL's
// software renderer at 720 x 1280.
#include "core/GameManager.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/render/IRenderer.h"
#include "engine/testing/Harness.h"
#include "office/CompanyWeather.h"
#include "office/SkyBackground.h"
#include "office/UpdateManager.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace
{

// Holds the sky and the rain in a world of their own, with no office around them. The singletons
// are reset before the prefabs are instantiated, so these start against new ones.
struct OfficeWindow
{
    explicit OfficeWindow(std::unique_ptr<engine::IRenderer> renderer)
        : harness(Options(std::move(renderer)))
    {
        GameManager::ResetInstance();
        UpdateManager::ResetInstance();
        engine::World& world = harness.GetWorld();
        sky = world.Instantiate("Prefabs/SkyBackground")->GetComponent<SkyBackground>();
        CompanyWeather& weather = *world.Instantiate("Prefabs/CompanyWeather")->GetComponent<CompanyWeather>();
        // Rain falls from March to November.
        engine::Clock::Set(*engine::DateTime::FromCivil(2026, 6, 10, 9, 0, 0));
        // A scripted value instead of a random one, so that the weather chosen does not vary
        // between runs.
        engine::Random::Instance().Script({ 2 });
        weather.RefreshCompanyWeather();
        // The fixed June date is needed only while the weather is chosen; afterwards the clock
        // runs normally again.
        engine::Clock::UseSystemClock();
        // One frame passes here, before the timed loop begins.
        Frame();
    }
    ~OfficeWindow()
    {
        UpdateManager::ResetInstance();
        GameManager::ResetInstance();
    }

    void Frame()
    {
        harness.Step();
        UpdateManager::Instance().Kw_OnUpdate();
    }

    // Static because it is called in the initializer list, before the harness exists.
    static engine::HarnessOptions Options(std::unique_ptr<engine::IRenderer> renderer)
    {
        engine::HarnessOptions options;
        options.resourceDir = ORLUMET_RES_DIR;
        options.renderer = std::move(renderer);
        return options;
    }

    engine::Harness harness;
    SkyBackground* sky = nullptr;
};

void BM_SkyAndRainLogic(benchmark::State& state)
{
    OfficeWindow window(engine::CreateNullRenderer());
    for (auto _ : state)
        window.Frame();
}
BENCHMARK(BM_SkyAndRainLogic)->Unit(benchmark::kMicrosecond);

// Runs the same frames as the logic benchmark with only the renderer changed, so the difference
// between the two results is roughly the cost of drawing.
void BM_SkyAndRainDrawn(benchmark::State& state)
{
    OfficeWindow window(engine::CreateSoftwareRenderer());
    for (auto _ : state)
        window.Frame();
}
BENCHMARK(BM_SkyAndRainDrawn)->Unit(benchmark::kMicrosecond);

} // namespace
