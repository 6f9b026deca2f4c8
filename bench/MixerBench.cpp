// The mixer runs on the sound device's thread: one device buffer of the busiest mix the game
// makes (the office's music under a full pool of effects) must take a small share of its
// 23 ms of sound.
#include "engine/audio/SoftMixer.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace
{

void BM_MixerFillsADeviceBufferOfTheBusiestMix(benchmark::State& state)
{
    engine::SoftMixer mixer(ORLUMET_RES_DIR, 44100);
    for (const char* path :
        { "Sound/BGM/GameMain", "Sound/Effect/Coin1", "Sound/Effect/Coin2", "Sound/Effect/Coin3", "Sound/Effect/Typing",
            "Sound/Effect/PaperTurn1", "Sound/Effect/Chair2", "Sound/Effect/AddWork", "Sound/Effect/MenuClick" })
    {
        const engine::ClipId clip = mixer.LoadClip(path);
        if (clip == engine::kNoClip)
            return state.SkipWithError("the sounds are not built");
        mixer.Play(mixer.CreateVoice(), clip, true);
    }
    std::vector<float> buffer(1024);
    for (auto _ : state)
    {
        mixer.Render(buffer.data(), static_cast<int>(buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_MixerFillsADeviceBufferOfTheBusiestMix);

} // namespace
