#include "engine/testing/Harness.h"

#include "engine/scene/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using engine::GameObject;

// A list of ten rows, 100 high, in a window 400 x 300 at the centre of the screen.
class ScrollFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.AddAtlasJson("List", R"({"image": "List.png", "sprites": {"Row": {"x": 0, "y": 0, "w": 38, "h": 9}}})");
        GameObject& popup = world.CreateObject("UI Root").AddChild("ListPopup(Clone)");
        GameObject& panel = popup.AddChild("scrollViewPanel");
        auto& clip = panel.AddComponent<engine::UIPanel>();
        clip.SetClipping(true);
        clip.SetClipRegion({ 0, 0, 400, 300 });
        scroll = &panel.AddComponent<engine::UIScrollView>();
        panel.AddComponent<engine::BoxCollider>().SetSize(400, 300); // drags on empty parts
        GameObject& grid = panel.AddChild("grid");
        grid.AddComponent<engine::UIGrid>().SetCellSize(400, 100);
        grid.GetComponent<engine::UIGrid>()->SetMaxPerLine(1);
        for (int i = 0; i < 10; ++i)
        {
            GameObject& row = grid.AddChild("row" + std::to_string(i));
            auto& sprite = row.AddComponent<engine::UISprite>();
            sprite.SetSpriteName("Row");
            sprite.SetSize(380, 90);
            row.AddComponent<engine::BoxCollider>();
            row.AddComponent<engine::UIButton>().SetOnClick([this, i] { clicked.push_back(i); });
            auto& label = row.AddChild("label").AddComponent<engine::UILabel>();
            label.SetText("[D53A10]Row[-] " + std::to_string(i));
            label.SetSize(300, 40);
        }
        harness.Step(); // the grid lays out
        scroll->ResetPosition();
        harness.Step();
    }

    float RowY(int i) const
    {
        return world.Find("UI Root/ListPopup(Clone)/scrollViewPanel/grid/row" + std::to_string(i))
            ->GetTransform()
            .WorldPosition()
            .y;
    }

    engine::Harness harness;
    engine::World& world = harness.GetWorld();
    engine::UIScrollView* scroll = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollFixture, ResetPutsTheFirstRowAtTheTopAndClipsTheRest)
{
    EXPECT_FLOAT_EQ(RowY(0), 105.0f); // its top edge (y + 45) at the window's top, 150
    const auto& sprites = harness.LastDrawList().sprites;
    ASSERT_FALSE(sprites.empty());
    EXPECT_LT(sprites.size(), 10u); // rows far below the window are not drawn
    for (const auto& sprite : sprites)
    {
        ASSERT_TRUE(sprite.clip.has_value());
        EXPECT_EQ(*sprite.clip, (engine::RectF { -200, -150, 400, 300 }));
    }
    for (const auto& text : harness.LastDrawList().texts)
        EXPECT_TRUE(text.clip.has_value());
}

TEST_F(ScrollFixture, DraggingMovesTheContentAndNotTheWindowAndClicksNothing)
{
    harness.Drag(0, 105, 0, 305);
    EXPECT_TRUE(clicked.empty());
    EXPECT_NEAR(RowY(0), 305.0f, 0.01f);
    const auto* panel = world.Find("UI Root/ListPopup(Clone)/scrollViewPanel")->GetComponent<engine::UIPanel>();
    EXPECT_FLOAT_EQ(panel->ClipOffset().y, -305.0f); // the reset moved it by 105 first
    harness.Step();
    EXPECT_EQ(*harness.LastDrawList().sprites.at(0).clip, (engine::RectF { -200, -150, 400, 300 }));

    // Row 0 is now outside the window: a tap there reaches nothing.
    harness.TapAt(0, 305);
    EXPECT_TRUE(clicked.empty());
    EXPECT_TRUE(harness.Tap("UI Root/ListPopup(Clone)/scrollViewPanel/grid/row2"));
    EXPECT_EQ(clicked, (std::vector<int> { 2 }));
}

TEST_F(ScrollFixture, ReleasedPastTheEndTheContentSpringsBack)
{
    // Pulls the first row down, away from the top.
    harness.Send({ engine::InputEvent::Type::PointerDown, 0, 0 });
    harness.Send({ engine::InputEvent::Type::PointerMove, 0, -200 });
    harness.Send({ engine::InputEvent::Type::PointerUp, 0, -200 });
    EXPECT_NEAR(RowY(0), -95.0f, 0.01f);
    harness.Step(60);
    EXPECT_NEAR(RowY(0), 105.0f, 0.6f);
    harness.Drag(0, 0, 0, 2000); // far past the last row
    harness.Step(60);
    EXPECT_NEAR(RowY(9), -105.0f, 0.6f); // the last row's bottom at the window's bottom
}

TEST_F(ScrollFixture, HarnessReadsLabelsAndSpritesByPath)
{
    EXPECT_EQ(harness.LabelText("UI Root/ListPopup(Clone)/scrollViewPanel/grid/row3/label"), "Row 3");
    EXPECT_EQ(harness.SpriteName("UI Root/ListPopup(Clone)/scrollViewPanel/grid/row3"), "Row");
    EXPECT_EQ(harness.LabelText("UI Root/Nothing"), "");
    EXPECT_FALSE(harness.Tap("UI Root/Nothing"));
    EXPECT_FALSE(harness.Tap("UI Root/ListPopup(Clone)/scrollViewPanel/grid/row8")); // clipped away
}

class KeyListener : public engine::Component
{
public:
    std::vector<engine::InputEvent::Type> heard;
    int pauses = 0;
    int quits = 0;
    bool backInTick = false;
    void Awake() override
    {
        GetWorld().AddListener(*this, [this](engine::InputEvent::Type t) { heard.push_back(t); });
    }
    void Update() override { backInTick = backInTick || GetWorld().WasPressed(engine::InputEvent::Type::Back); }
    void OnApplicationPause(bool paused) override { pauses += paused ? 1 : -1; }
    void OnApplicationQuit() override { ++quits; }
};

TEST(Harness, ForwardsKeysAndApplicationEvents)
{
    engine::Harness harness;
    engine::World& world = harness.GetWorld();
    GameObject& object = world.CreateObject("Listener");
    auto& listener = object.AddComponent<KeyListener>();
    harness.Step();
    harness.PressBack();
    EXPECT_TRUE(listener.backInTick);
    EXPECT_FALSE(world.WasPressed(engine::InputEvent::Type::Back)); // only for its frame

    harness.Send({ engine::InputEvent::Type::Pause });
    EXPECT_EQ(listener.pauses, 1);
    harness.Send({ engine::InputEvent::Type::Resume });
    EXPECT_EQ(listener.pauses, 0);
    EXPECT_FALSE(world.WantsQuit());
    harness.Send({ engine::InputEvent::Type::Quit });
    EXPECT_EQ(listener.quits, 1);
    EXPECT_TRUE(world.WantsQuit());
    EXPECT_EQ(listener.heard,
        (std::vector<engine::InputEvent::Type> { engine::InputEvent::Type::Back, engine::InputEvent::Type::Pause,
            engine::InputEvent::Type::Resume, engine::InputEvent::Type::Quit }));

    world.Destroy(object); // a destroyed owner's listener goes with it
    harness.Step();
    harness.PressBack();
}

// A test that replaces its harness makes the new one before the old one goes: the old one must
// not take the new one's world (its renderer and atlases) with it.
TEST(Harness, AnOlderHarnessGoingLeavesTheNewerOnesWorld)
{
    auto older = std::make_unique<engine::Harness>();
    engine::Harness newer;
    newer.GetWorld().CreateObject("Desk");
    older.reset();
    EXPECT_EQ(&newer.GetWorld().Renderer(), &newer.Renderer());
    EXPECT_NE(newer.Find("Desk"), nullptr);
}

} // namespace
