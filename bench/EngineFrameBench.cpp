/*
 * Times one engine frame over a synthetic screen that needs no game data. The benchmark builds the
 * screen once, outside the timed loop; each iteration then rewrites ten labels and steps the
 * harness a single frame. The counters are read from the last draw list, so a result also shows
 * how much was drawn.
 */
#include "engine/testing/Harness.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace
{

constexpr const char* kAtlas = R"({"image": "Bench.png", "sprites": {
    "Desk": {"x": 0, "y": 0, "w": 28, "h": 14}, "Work": {"x": 0, "y": 20, "w": 10, "h": 5}}})";

// A busy screen: 500 sprites, 60 labels of which 10 change each frame, 100 running tweens.
struct BusyScreen
{
    BusyScreen()
    {
        engine::World& world = harness.GetWorld();
        world.AddAtlasJson("Bench", kAtlas);
        engine::GameObject& root = world.CreateObject("UI Root");
        for (int i = 0; i < 500; ++i)
        {
            // Twenty columns 36 units apart; the integer division gives the row, so sprite 499
            // lands at column 19, row 24, which is (324, 600).
            engine::GameObject& object = root.AddChild("sprite" + std::to_string(i));
            object.GetTransform().SetLocalPosition({ (i % 20) * 36.0f - 360.0f, (i / 20) * 50.0f - 600.0f, 0 });
            auto& sprite = object.AddComponent<engine::UISprite>();
            sprite.SetSpriteName(i % 2 ? "Desk" : "Work");
            sprite.SizeToPicture(5.0f);
            if (i < 100)
            {
                auto& tween = object.AddComponent<engine::TweenPosition>();
                // Both ends are read from the transform, so the position must be set before this.
                tween.SetFrom(object.GetTransform().LocalPosition());
                tween.SetTo(object.GetTransform().LocalPosition() + engine::Vec3 { 0, 40, 0 });
                tween.SetStyle(engine::TweenStyle::PingPong);
                tween.SetMethod(engine::Ease::EaseInOut);
            }
        }
        for (int i = 0; i < 60; ++i)
        {
            engine::GameObject& object = root.AddChild("label" + std::to_string(i));
            object.GetTransform().SetLocalPosition({ 0, i * 20.0f - 600.0f, 0 });
            auto& label = object.AddComponent<engine::UILabel>();
            label.SetText("[000000]Money [D53A10]" + std::to_string(i) + "[-][-]");
            labels.push_back(&label);
        }
        // Stepped here so that the first frames' costs stay out of the timing.
        harness.Step(2);
    }

    void Frame()
    {
        // Frame 5 changes labels 50 to 59 and frame 6 wraps to 0, so a label gets a new number
        // every sixth frame.
        for (int i = 0; i < 10; ++i)
            labels[(frame * 10 + i) % labels.size()]->SetText(
                "[000000]Money [D53A10]" + std::to_string(frame) + "[-][-]");
        ++frame;
        harness.Step();
    }

    engine::Harness harness;
    std::vector<engine::UILabel*> labels;
    std::size_t frame = 0;
};

void EngineFrameNullRenderer(benchmark::State& state)
{
    BusyScreen screen;
    for (auto _ : state)
        screen.Frame();
    const auto& list = screen.harness.LastDrawList();
    state.counters["sprites"] = static_cast<double>(list.sprites.size());
    state.counters["labels"] = static_cast<double>(list.texts.size());
}
BENCHMARK(EngineFrameNullRenderer)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
