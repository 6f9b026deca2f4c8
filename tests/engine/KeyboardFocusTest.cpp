/*
 * Drives button focus with NextFocus and Confirm events and checks which button holds the focus,
 * which clicks arrive and what is drawn. The fixture's buttons append their names to a shared
 * list, so a test can compare the order and the number of clicks. A frame is stepped after each
 * key event before the result is read. The last test builds its own world, a clipped list in which
 * the focus has to scroll rows into view.
 */
#include "engine/scene/World.h"
#include "engine/testing/Harness.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using engine::GameObject;
using Type = engine::InputEvent::Type;

// A screen with three buttons in two rows and, on demand, a popup over it: a dim layer that
// covers everything and two buttons of its own.
class FocusFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = &world.CreateObject("UI Root");
        // Created before "left" and placed 5 higher, so neither creation order nor a strict sort
        // by height would put "left" first: the two must count as one row and then go by x.
        AddButton(*root, "right", 100, 300);
        AddButton(*root, "left", -100, 295); // the same row, a little lower
        AddButton(*root, "below", 0, 0);
        harness.Step();
    }

    engine::UIButton& AddButton(GameObject& parent, const std::string& name, float x, float y)
    {
        GameObject& object = parent.AddChild(name);
        object.GetTransform().SetLocalPosition({ x, y, 0 });
        object.AddComponent<engine::BoxCollider>().SetSize(150, 80);
        auto& button = object.AddComponent<engine::UIButton>();
        // The name is captured by copy, because the parameter may refer to a temporary string that
        // is gone when the click arrives.
        button.SetOnClick([this, name] { clicked.push_back(name); });
        return button;
    }

    void OpenPopup()
    {
        GameObject& popup = root->AddChild("Popup(Clone)");
        // A collider without a button: it covers the buttons below but takes no place in the Tab
        // order itself.
        popup.AddChild("dim").AddComponent<engine::BoxCollider>().SetSize(2000, 3000);
        AddButton(popup, "ok", -100, -200).SetDefault(true);
        AddButton(popup, "cancel", 100, -200);
        harness.Step();
    }

    std::string Focused() const
    {
        const GameObject* focused = world.FocusedObject();
        return focused ? focused->Name() : "";
    }

    void Press(Type type)
    {
        harness.Send({ type });
        harness.Step();
    }

    engine::Harness harness;
    // Has to be declared after the harness, since members are initialised in declaration order and
    // this one calls into it.
    engine::World& world = harness.GetWorld();
    GameObject* root = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(FocusFixture, TabWalksTheButtonsInReadingOrderAndWrapsAround)
{
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i)
    {
        Press(Type::NextFocus);
        order.push_back(Focused());
    }
    EXPECT_EQ(order, (std::vector<std::string> { "left", "right", "below", "left" }));
    EXPECT_TRUE(clicked.empty());
}

TEST_F(FocusFixture, EnterClicksTheFocusedButtonOnce)
{
    Press(Type::NextFocus);
    Press(Type::NextFocus);
    Press(Type::Confirm);
    EXPECT_EQ(clicked, (std::vector<std::string> { "right" }));
    // Without a focus and without a default button Enter does nothing.
    Press(Type::Confirm);
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(FocusFixture, APopupKeepsTheFocusInsideItAndEnterClicksItsDefaultButton)
{
    Press(Type::NextFocus); // "left", under the popup to come
    OpenPopup();
    Press(Type::Confirm); // the old focus is covered now: the default button answers
    EXPECT_EQ(clicked, (std::vector<std::string> { "ok" }));
    std::vector<std::string> order;
    // The walk starts at "ok" and returns to it after "cancel", so the three buttons under the
    // popup stay out of the cycle.
    for (int i = 0; i < 3; ++i)
    {
        Press(Type::NextFocus);
        order.push_back(Focused());
    }
    EXPECT_EQ(order, (std::vector<std::string> { "ok", "cancel", "ok" }));
}

TEST_F(FocusFixture, HiddenAndDisabledButtonsAreSkippedAndATapClearsTheFocus)
{
    world.Find("UI Root/left")->SetActive(false);
    world.Find("UI Root/right")->GetComponent<engine::UIButton>()->SetIsEnabled(false);
    Press(Type::NextFocus);
    EXPECT_EQ(Focused(), "below");
    Press(Type::NextFocus);
    EXPECT_EQ(Focused(), "below");
    harness.TapAt(500, -500); // nothing there
    EXPECT_EQ(Focused(), "");
}

TEST_F(FocusFixture, TheFocusShowsAsAFrameAroundTheButton)
{
    // The fixture's buttons have no sprites of their own, so the white ones in the draw list can
    // only come from the focus frame.
    const auto frameSprites = [this]
    {
        int count = 0;
        for (const auto& sprite : harness.LastDrawList().sprites)
            count += sprite.texture == engine::kWhiteTexture ? 1 : 0;
        return count;
    };
    EXPECT_EQ(frameSprites(), 0);
    Press(Type::NextFocus);
    ASSERT_EQ(frameSprites(), 4);
    float left = 1e9f, right = -1e9f;
    for (const auto& sprite : harness.LastDrawList().sprites)
    {
        left = std::min(left, sprite.centerX - sprite.width * 0.5f);
        right = std::max(right, sprite.centerX + sprite.width * 0.5f);
    }
    // The focus is on "left", centred at -100 with a collider 150 wide, from -175 to -25. The
    // frame's outer edges lie 5 further out, at -180 and -20.
    EXPECT_FLOAT_EQ(left, -100 - 75 - 5);
    EXPECT_FLOAT_EQ(right, -100 + 75 + 5);
}

TEST(FocusInAList, TabReachesTheRowsOutOfSightAndScrollsThemIntoTheWindow)
{
    engine::Harness harness;
    engine::World& world = harness.GetWorld();
    // Ten rows of 100 in a window 300 high: three show at a time.
    GameObject& window = world.CreateObject("UI Root").AddChild("scrollViewPanel");
    auto& panel = window.AddComponent<engine::UIPanel>();
    panel.SetClipping(true);
    panel.SetClipRegion({ 0, 0, 400, 300 });
    auto& scroll = window.AddComponent<engine::UIScrollView>();
    scroll.SetMovement(engine::ScrollMovement::Vertical);
    GameObject& grid = window.AddChild("grid");
    grid.AddComponent<engine::UIGrid>().SetCellSize(400, 100);
    grid.GetComponent<engine::UIGrid>()->SetMaxPerLine(1);
    std::vector<std::string> clicked;
    for (int i = 0; i < 10; ++i)
    {
        GameObject& row = grid.AddChild("row" + std::to_string(i));
        row.AddComponent<engine::BoxCollider>().SetSize(380, 90);
        row.AddComponent<engine::UIButton>().SetOnClick([&clicked, i] { clicked.push_back(std::to_string(i)); });
    }
    harness.Step();
    scroll.ResetPosition();
    harness.Step();

    // The first press takes row 0, so six presses end at row 5, below the three rows that show at
    // first.
    for (int i = 0; i < 6; ++i)
    {
        harness.Send({ Type::NextFocus });
        harness.Step();
    }
    ASSERT_NE(world.FocusedObject(), nullptr);
    EXPECT_EQ(world.FocusedObject()->Name(), "row5");
    // Its whole collider is inside the window now.
    const float y = world.FocusedObject()->GetTransform().WorldPosition().y;
    // The row is 90 high and the window reaches from -150 to 150, so both y + 45 and y - 45 must
    // lie in that range; 0.01 allows for rounding.
    EXPECT_LE(y + 45.0f, 150.01f);
    EXPECT_GE(y - 45.0f, -150.01f);
    harness.Send({ Type::Confirm });
    harness.Step();
    EXPECT_EQ(clicked, (std::vector<std::string> { "5" }));
}

} // namespace
