/*
 * Checks the question shown before leaving the game: its texts, and what its two buttons lead to.
 * Confirm must make the world want to quit and tell the components so, while cancel must close the
 * popup, run the close callback and leave the world running. The scene tests pass no renderer of
 * their own, and a derived fixture brings a software renderer to take a picture.
 */
#include "ui/GameExitPopup.h"

#include "UiTestSupport.h"
#include "support/Screenshots.h"

#include <memory>
#include <string>

namespace
{

constexpr const char* kRoot = "UI Root/GameExitPopup(Clone)";

// Notices the application's quit, as the scenes do to save.
class QuitWatcher : public engine::Component
{
public:
    void OnApplicationQuit() override { ++quits; }
    int quits = 0;
};

class GameExitPopupTest : public UiTest
{
protected:
    explicit GameExitPopupTest(std::unique_ptr<engine::IRenderer> renderer = nullptr)
        : UiTest(std::move(renderer))
    {
    }
    std::string Label(const std::string& path) const { return harness.LabelText(std::string(kRoot) + "/" + path); }
};

TEST_F(GameExitPopupTest, AsksWhetherToGoHome)
{
    ASSERT_NE(Popups().Show<GameExitPopup>(false), nullptr);
    harness.Step();
    EXPECT_EQ(Label("titleBar/titleLabel"), Text("GoHome"));
    EXPECT_EQ(Label("m_desc"), Text("YouWantToGoHome"));
    EXPECT_EQ(Label("btnConfirm/label"), Text("Confirm"));
    EXPECT_EQ(Label("btnCancel/label"), Text("Cancel"));
    EXPECT_EQ(Popups().m_topPopup.Get(), nullptr); // the back key does not close it
}

TEST_F(GameExitPopupTest, ConfirmQuitsTheWayClosingTheWindowDoes)
{
    // The watcher joins the world before the tap, so it is there when the quit is announced. Its
    // count must be exactly 1, as a second announcement would make the components save twice.
    auto& watcher = world.CreateObject("Watcher").AddComponent<QuitWatcher>();
    ASSERT_NE(Popups().Show<GameExitPopup>(false), nullptr);
    harness.Step();
    ASSERT_TRUE(harness.Tap(std::string(kRoot) + "/btnConfirm"));
    EXPECT_TRUE(world.WantsQuit());
    EXPECT_EQ(watcher.quits, 1);
}

TEST_F(GameExitPopupTest, CancelClosesItAndRunsTheOfficesCallback)
{
    GameExitPopup* popup = Popups().Show<GameExitPopup>(false);
    ASSERT_NE(popup, nullptr);
    bool closed = false;
    popup->SetCloseCallback([&] { closed = true; });
    harness.Step();
    ASSERT_TRUE(harness.Tap(std::string(kRoot) + "/btnCancel"));
    harness.Step();
    EXPECT_TRUE(closed);
    // Cancel must not ask for the quit on its way out.
    EXPECT_FALSE(world.WantsQuit());
    EXPECT_EQ(harness.Find(kRoot), nullptr);
}

class GameExitPopupPictureTest : public GameExitPopupTest
{
protected:
    // The picture needs drawn pixels, so this fixture hands a software renderer down to UiTest.
    GameExitPopupPictureTest()
        : GameExitPopupTest(engine::CreateSoftwareRenderer())
    {
    }
};

TEST_F(GameExitPopupPictureTest, Question)
{
    ASSERT_NE(Popups().Show<GameExitPopup>(false), nullptr);
    harness.Step(2);
    SaveTestScreenshot(harness, "GameExitPopup");
}

} // namespace
