// A busy office frame drawn by the software renderer at 720 x 1280: 500 sprites from one
// atlas texture and 60 labels, 10 of them changing every frame. With the argument 1 the view
// also moves by a pixel every frame, so the whole frame is drawn, not only where labels changed.
#include "engine/render/IRenderer.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{

using namespace engine;

// Makes an atlas page the way the art tools would: a 256 x 256 picture of coloured blocks.
TextureId MakeAtlas(IRenderer& renderer)
{
    auto painter = CreateSoftwareRenderer(256, 256);
    DrawList list;
    list.viewHeight = 256 * 1280.0f / 720.0f; // one world unit per pixel in a 256 wide frame
    for (int i = 0; i < 16; ++i)
    {
        SpriteCommand block;
        block.texture = kWhiteTexture;
        block.width = 64;
        block.height = 64;
        block.centerX = -96.0f + 64.0f * (i % 4);
        block.centerY = 96.0f - 64.0f * (i / 4);
        block.color = Color::FromRgb(static_cast<std::uint8_t>(40 * (i % 4)), static_cast<std::uint8_t>(30 * i), 200);
        list.Add(block);
    }
    painter->Draw(list);
    const auto file = std::filesystem::temp_directory_path() / ("render-bench-" + std::to_string(::getpid()) + ".png");
    painter->SaveScreenshot(file.string());
    const TextureId id = renderer.LoadTexture(file.string());
    std::filesystem::remove(file);
    return id;
}

void AddSprites(DrawList& list, TextureId atlas, int count, IntRect source, float w, float h, int seed)
{
    for (int i = 0; i < count; ++i)
    {
        SpriteCommand s;
        s.texture = atlas;
        s.source = source;
        s.width = w;
        s.height = h;
        s.centerX = static_cast<float>((i * 37 + seed * 101) % 640 - 320);
        s.centerY = static_cast<float>((i * 53 + seed * 211) % 1100 - 550);
        list.Add(s);
    }
}

void BM_SoftwareFrame(benchmark::State& state)
{
    auto renderer = CreateSoftwareRenderer(720, 1280);
    renderer->LoadFont(std::string(ORLUMET_RES_DIR) + "/Font/FontKorean.ttf");
    // The office's own atlas when the art is built, with its transparent pixels; else blocks.
    const std::string office = std::string(ORLUMET_RES_DIR) + "/atlas/Office.png";
    const TextureId atlas = std::filesystem::exists(office) ? renderer->LoadTexture(office) : MakeAtlas(*renderer);
    state.SetLabel(std::filesystem::exists(office) ? "Office atlas" : "generated atlas");

    DrawList list;
    AddSprites(list, atlas, 1, { 0, 0, 144, 256 }, 720, 1280, 0); // the office background
    AddSprites(list, atlas, 12, { 0, 0, 28, 14 }, 140, 70, 1); // desks
    AddSprites(list, atlas, 24, { 64, 0, 14, 18 }, 70, 90, 2); // people
    AddSprites(list, atlas, 440, { 128, 0, 10, 5 }, 50, 25, 3); // work items
    for (int i = 0; i < 23; ++i) // buttons and panels, 9-sliced
    {
        SpriteCommand panel;
        panel.texture = atlas;
        panel.source = { 192, 0, 15, 15 };
        panel.border = { 5, 5, 5, 5 };
        panel.borderScale = 3;
        panel.width = 170;
        panel.height = 100;
        panel.centerX = -255.0f + 170.0f * (i % 4);
        panel.centerY = 500.0f - 110.0f * static_cast<float>(i / 4);
        list.Add(panel);
    }
    for (int i = 0; i < 60; ++i)
    {
        TextCommand label;
        label.cacheKey = static_cast<std::uint64_t>(i + 1);
        label.runs = { { "직원 " + std::to_string(i) + " 12,000원", Color {} } };
        label.centerX = static_cast<float>((i % 3) * 220 - 220);
        label.centerY = static_cast<float>(600 - (i / 3) * 60);
        label.outline = i % 2 == 0;
        list.Add(label);
    }
    std::uint64_t frame = 0;
    for (auto _ : state)
    {
        ++frame;
        for (int i = 0; i < 10; ++i) // the money, timers and counters of the top bar
        {
            TextCommand& label = list.texts[static_cast<std::size_t>(i)];
            label.revision = frame;
            label.runs[0].text = std::to_string(frame * 1000 + static_cast<std::uint64_t>(i)) + "원";
        }
        if (state.range(0) != 0)
            list.viewCenterY = static_cast<float>(frame % 2);
        renderer->Draw(list);
    }
    state.counters["textRenders/frame"] = static_cast<double>(renderer->Stats().textRenders) / (frame + 1);
}
BENCHMARK(BM_SoftwareFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
