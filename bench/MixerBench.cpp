// The mixer runs on the sound device's thread: one device buffer of the busiest mix the game
// makes (the office's music under a full pool of effects) must take a small share of its
// 23 ms of sound.
#include "engine/audio/SoftMixer.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace
{

void BM_MixerFillsADeviceBufferOfTheBusiestMix(benchmark::State& state)
{
    engine::SoftMixer mixer(ORLUMET_RES_DIR, 44100);
    const engine::VoiceId music = mixer.CreateVoice();
    mixer.Play(music, mixer.LoadClip("Sound/BGM/GameMain"), true);
    for (const char* name : { "Coin1", "Coin2", "Coin3", "Typing", "PaperTurn1", "Chair2", "AddWork", "MenuClick" })
        mixer.Play(mixer.CreateVoice(), mixer.LoadClip(std::string("Sound/Effect/") + name), true);
    std::vector<float> buffer(1024);
    for (auto _ : state)
    {
        mixer.Render(buffer.data(), static_cast<int>(buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_MixerFillsADeviceBufferOfTheBusiestMix);

} // namespace
