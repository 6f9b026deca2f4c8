#include "engine/services/CloudStore.h"
#include "engine/services/LocalGameServices.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace engine::services;

namespace
{

std::filesystem::path BenchDir(const char* name)
{
    auto dir = std::filesystem::temp_directory_path() / ("orlumet-bench-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A cloud save as the game makes it after a promotion: one ~3 KB document set, then a
// synchronisation (atomic write with fsync, then a read of the folder), inside one frame.
void BM_CloudSaveAndSynchronize(benchmark::State& state)
{
    const auto dir = BenchDir("cloud");
    ServiceQueue queue;
    CloudStore store(queue, CreateDirectoryCloudFolder((dir / "cloud").string(), true));
    const std::string document(3000, 'x');
    for (auto _ : state)
    {
        store.SetString("SaveData", document);
        store.Synchronize();
        queue.Pump();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CloudSaveAndSynchronize)->Unit(benchmark::kMillisecond);

// A synchronisation with nothing to write: what a load request costs.
void BM_CloudSynchronizeUnchanged(benchmark::State& state)
{
    const auto dir = BenchDir("cloud-read");
    ServiceQueue queue;
    CloudStore store(queue, CreateDirectoryCloudFolder((dir / "cloud").string(), true));
    store.SetString("SaveData", std::string(3000, 'x'));
    store.Synchronize();
    for (auto _ : state)
    {
        store.Synchronize();
        queue.Pump();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CloudSynchronizeUnchanged)->Unit(benchmark::kMicrosecond);

// A career's end reports two scores; each is one SQLite upsert.
void BM_ReportScore(benchmark::State& state)
{
    const auto dir = BenchDir("game");
    ServiceQueue queue;
    LocalGameServices services(queue, (dir / "game.sqlite").string());
    services.SetCatalogue({}, { { "board", "Board" } });
    services.Authenticate();
    queue.Pump();
    std::int64_t score = 0;
    for (auto _ : state)
    {
        services.ReportScore("board", ++score, nullptr);
        queue.Pump();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReportScore)->Unit(benchmark::kMicrosecond);

} // namespace
