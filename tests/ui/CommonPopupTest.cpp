/*
 * Exercises the common popup and the alert popup as a player meets them. A test opens the popup
 * through Popups().Show, fills it with Init, usually lets harness.Step run a frame, then reads
 * sprites and labels or taps buttons by their scene path. The paths start at the clone's name
 * under "UI Root", so they hold only while a popup of that type is open. Callbacks write into
 * locals of the test, which shows what ran and in which order.
 */
#include "ui/CommonPopup.h"

#include "UiTestSupport.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "ui/CommonAlertPopup.h"

#include <string>
#include <vector>

namespace
{

constexpr const char* kRoot = "UI Root/CommonPopup(Clone)";

std::string At(const char* root, const std::string& path)
{
    return std::string(root) + "/" + path;
}

class CommonPopupTest : public UiTest
{
protected:
    // An object that is not found reads as hidden, just like an inactive one. ActiveInHierarchy
    // also takes the parents into account, so a child of a hidden group is not shown.
    bool Shown(const std::string& path) const
    {
        const engine::GameObject* obj = harness.Find(At(kRoot, path));
        return obj && obj->ActiveInHierarchy();
    }
    std::string Label(const std::string& path) const { return harness.LabelText(At(kRoot, path)); }
};

TEST_F(CommonPopupTest, TheTemplateIsACentredPanelOverADimLayerWithSlicedButtons)
{
    ASSERT_NE(Popups().Show<CommonPopup>(true), nullptr);
    const auto* dim = harness.Get<engine::UISprite>(At(kRoot, "dim"));
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->SpriteName(), "BlackBack");
    EXPECT_FLOAT_EQ(dim->Alpha(), 0.6f);
    EXPECT_GE(dim->Width(), 720);
    EXPECT_GE(dim->Height(), 1280 * 2); // the tallest screens too

    const auto* panel = harness.Get<engine::UISprite>(At(kRoot, "panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Sliced());
    EXPECT_FLOAT_EQ(panel->BorderScale(), 5.0f);
    EXPECT_LE(panel->Width(), 640);
    EXPECT_EQ(panel->GetTransform().WorldPosition(), (engine::Vec3 { 0, 0, 0 }));

    for (const char* path : { "btnOne/btnOk", "btnTwo/btnOk", "btnTwo/btnCancel", "btnClose" })
    {
        SCOPED_TRACE(path);
        const auto* button = harness.Get<engine::UIButton>(At(kRoot, path));
        const auto* face = harness.Get<engine::UISprite>(At(kRoot, path));
        ASSERT_NE(button, nullptr);
        ASSERT_NE(face, nullptr);
        EXPECT_FALSE(face->IsMissing());
        // The pressed art is tied to the face by name alone: a face called X needs a sprite called
        // XPress, and the face's own sprite set must hold it.
        EXPECT_EQ(button->PressedSprite(), face->SpriteName() + "Press");
        EXPECT_TRUE(face->HasSprite(button->PressedSprite()));
    }
    // Everything on the 5-unit grid of the art's pixels.
    for (const char* path : { "panel", "titleBar", "btnOne/btnOk", "btnTwo/btnCancel", "btnClose" })
    {
        const engine::Vec3 at = harness.Find(At(kRoot, path))->GetTransform().WorldPosition();
        // The cast drops the fraction and the remainder keeps the sign, so -15 gives 0 and passes
        // while -13 gives -3 and fails.
        EXPECT_EQ(static_cast<int>(at.x) % 5, 0) << path;
        EXPECT_EQ(static_cast<int>(at.y) % 5, 0) << path;
    }
}

TEST_F(CommonPopupTest, InitChoosesTheDescriptionLayoutAndTheButtons)
{
    using Type = CommonPopup::ButtonType;
    struct Case
    {
        const char* subDesc;
        bool closeBtnEnable;
        Type type;
        bool one, two, close, descOne;
    };
    // An empty sub-description selects the single-text layout and a filled one the two-text
    // layout. The close button follows its own flag, whatever the button type: the third row, with
    // no flag and Type::None, leaves just the description and no button.
    const Case cases[] = {
        { "", true, Type::One, true, false, true, true },
        { "sub ((1))", true, Type::Two, false, true, true, false },
        { "", false, Type::None, false, false, false, true },
        { "sub", false, Type::One, true, false, false, false },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.subDesc + std::to_string(static_cast<int>(c.type)));
        CommonPopup* popup = Popups().Show<CommonPopup>(true);
        ASSERT_NE(popup, nullptr);
        popup->Init("Title", "Desc ((2))", c.subDesc, nullptr, c.closeBtnEnable, c.type);
        harness.Step();
        EXPECT_EQ(Shown("btnOne"), c.one);
        EXPECT_EQ(Shown("btnTwo"), c.two);
        EXPECT_EQ(Shown("btnClose"), c.close);
        EXPECT_EQ(Shown("descOne"), c.descOne);
        // The two layouts exclude each other, so exactly one of them must be visible.
        EXPECT_EQ(Shown("descTwo"), !c.descOne);
        EXPECT_EQ(Label("titleBar/titleLabel"), "Title");
        EXPECT_EQ(Label("btnOne/btnOk/label"), Text("Confirm"));
        EXPECT_EQ(Label("btnTwo/btnOk/label"), Text("Confirm"));
        EXPECT_EQ(Label("btnTwo/btnCancel/label"), Text("Cancel"));
        // The popup is closed and a frame run before the next round, so that the paths then lead
        // to the new popup and not to this one.
        popup->Close();
        harness.Step();
    }
}

TEST_F(CommonPopupTest, DescriptionsShowTheHighlightsInColour)
{
    CommonPopup* popup = Popups().Show<CommonPopup>(true);
    popup->Init("T", "pay ((+10))");
    // The label's own text keeps the colour markup, while harness.LabelText returns what a player
    // reads. Both are checked: the first for the conversion, the second for the brackets being
    // gone.
    EXPECT_EQ(popup->m_descOne->Text(), GameManager::ConvertTextToColor("pay ((+10))"));
    EXPECT_EQ(Label("descOne/desc"), "pay +10");
    // The label itself stays white, so the highlight's colour has to come from the markup in the
    // text.
    EXPECT_EQ(popup->m_descOne->GetColor(), (engine::Color { 1, 1, 1, 1 }));
    // A second Init on the open popup moves it to the two-text layout. The upper text goes through
    // the normal conversion and the lower one through the grey conversion.
    popup->Init("T", "pay ((+10))", "grey ((-5))");
    EXPECT_EQ(popup->m_descTwo->Text(), GameManager::ConvertTextToColor("pay ((+10))"));
    EXPECT_EQ(popup->m_descTwoSub->Text(), GameManager::ConvertTextToColorGray("grey ((-5))"));
}

TEST_F(CommonPopupTest, ButtonsRunTheirCallbackOnceBeforeTheCloseCallback)
{
    struct Case
    {
        CommonPopup::ButtonType type;
        const char* tap;
        std::vector<std::string> expected;
    };
    // The close button runs neither the confirm nor the cancel action, just the close callback.
    const Case cases[] = {
        { CommonPopup::ButtonType::One, "btnOne/btnOk", { "confirm", "closed" } },
        { CommonPopup::ButtonType::Two, "btnTwo/btnOk", { "confirm", "closed" } },
        { CommonPopup::ButtonType::Two, "btnTwo/btnCancel", { "cancel", "closed" } },
        { CommonPopup::ButtonType::Two, "btnClose", { "closed" } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tap);
        std::vector<std::string> seen;
        CommonPopup* popup = Popups().Show<CommonPopup>(true);
        popup->Init(
            "T", "D", "", [&] { seen.push_back("confirm"); }, c.type);
        popup->SetOnClickCancelCallback([&] { seen.push_back("cancel"); });
        popup->SetCloseCallback([&] { seen.push_back("closed"); });
        harness.Step();
        EXPECT_TRUE(harness.Tap(At(kRoot, c.tap)));
        // Comparing whole lists checks order and number together: a callback run twice, or
        // "closed" coming first, would fail.
        EXPECT_EQ(seen, c.expected);
        // No Step follows the tap, so the popup must already have left the scene when Tap returns.
        EXPECT_EQ(harness.Find(kRoot), nullptr);
        EXPECT_FALSE(Popups().IsContainPopup<CommonPopup>());
    }
}

TEST_F(CommonPopupTest, TheDimLayerTakesTheTapsMeantForWhatIsUnderneath)
{
    int underneath = 0;
    engine::GameObject& desk = uiRoot->AddChild("desk");
    desk.AddComponent<engine::UISprite>().SetSize(100, 100);
    desk.AddComponent<engine::BoxCollider>();
    desk.AddComponent<engine::UIButton>().SetOnClick([&] { ++underneath; });
    Popups().Show<CommonPopup>(true)->Init("T", "D");
    harness.Step();
    // Tap reports false because the dim layer receives the touch instead of the desk, and the
    // counter confirms that the desk's action did not run.
    EXPECT_FALSE(harness.Tap("UI Root/desk"));
    EXPECT_EQ(underneath, 0);
}

TEST_F(CommonPopupTest, TheAlertShowsItsTextsAsGivenAndKeepsItsAction)
{
    // The alert lives under its own clone name, so this test passes its own root to At instead of
    // using Shown and Label, which look under the common popup.
    constexpr const char* root = "UI Root/CommonAlertPopup(Clone)";
    int ok = 0;
    CommonAlertPopup* alert = Popups().Show<CommonAlertPopup>(true);
    ASSERT_NE(alert, nullptr);
    alert->Init("Alert", "plain ((text))", "", [&] { ++ok; });
    EXPECT_EQ(harness.Get<engine::UILabel>(At(root, "descOne/desc"))->Text(), "plain ((text))");
    EXPECT_TRUE(alert->descOne->ActiveSelf());
    EXPECT_FALSE(alert->descTwo->ActiveSelf());

    // This second Init reuses the open alert with a lower text, which switches it from descOne to
    // descTwo and shows the two-button group.
    alert->Init(
        "Alert", "upper", "lower", [&] { ++ok; }, CommonAlertPopup::ButtonType::Two);
    harness.Step();
    EXPECT_EQ(harness.LabelText(At(root, "descTwo/desc")), "upper");
    EXPECT_EQ(harness.LabelText(At(root, "descTwo/subDesc")), "lower");
    EXPECT_EQ(harness.LabelText(At(root, "titleBar/titleLabel")), "Alert");
    EXPECT_TRUE(harness.Tap(At(root, "btnTwo/btnOk")));
    // Both Init calls passed an action that raises the same counter. A result of 1 shows that the
    // second action replaced the first; had both been kept, it would be 2.
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(harness.Find(root), nullptr);
}

} // namespace
