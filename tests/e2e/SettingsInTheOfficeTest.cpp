// The settings and the test panel over the real office: the cloud load restarts the office
// through the loading scene with the cloud's career, and the panel's commands reach the office.
#include "core/GuardedKeyStore.h"
#include "engine/input/InputEvent.h"
#include "office/Desk.h"
#include "office/GameMain.h"
#include "support/SceneTestSupport.h"
#include "ui/SettingPopup.h"
#include "uikit/PopupManager.h"

namespace
{

constexpr int kTitle = 0;
constexpr int kLoading = 2;
constexpr int kOffice = 3;
const std::string kPopups = "UI Root/Popup/";

class SettingsInTheOfficeTest : public SceneTest
{
protected:
    // The title starts the services and loads the career; then the office.
    void IntoTheOffice()
    {
        Enter(kTitle);
        Frame(5);
        MetTheOffice();
        Enter(kOffice);
        Frame(5);
        ASSERT_EQ(World().CurrentScene(), kOffice);
    }
    // As the top bar opens them: the office paused, resumed when they close.
    void OpenTheSettings()
    {
        Registry().SetGamePause();
        SettingPopup* popup = Popups().Show<SettingPopup>(true);
        ASSERT_NE(popup, nullptr);
        popup->SetCloseCallback([] { GameManager::Instance().SetGameResume(); });
        Frame();
    }
    // From the settings, up to the "LoadSuccess" notice.
    void LoadTheCloudCareer()
    {
        OpenTheSettings();
        ASSERT_TRUE(Tap(kPopups + "SettingPopup(Clone)/btnLoad"));
        ASSERT_TRUE(Tap(kPopups + "CommonPopup(Clone)/btnOne/btnOk"));
        Frame(2);
        ASSERT_TRUE(Tap(kPopups + "LoadFromServerPopup(Clone)/btnConfirm"));
    }
    // A cloud document of this career with another grade.
    static std::string CloudCareerWithGrade(int grade)
    {
        GameManager& g = Registry();
        std::unique_ptr<PlayerInfo> device = std::move(g.myPlayerInfo);
        const PlayerInfo& p = *device;
        g.myPlayerInfo = std::make_unique<PlayerInfo>(PlayerInfo::Start { .level = p.level(),
            .grade = grade,
            .money = p.money(),
            .highMoney = p.highMoney(),
            .hp = 50,
            .hpChargingTime = 1.0f,
            .workSpeed = 1,
            .availableWorkCount = 10,
            .numOfPossibleAdventure = 3,
            .promotionPercent = 10.0f,
            .upgradeAdventureCount = 1,
            .highScoreGrade = grade,
            .touchHPConsume = 1 });
        const std::string document = g.GetSaveData();
        g.myPlayerInfo = std::move(device);
        return document;
    }
};

TEST_F(SettingsInTheOfficeTest, ACloudLoadRestartsTheOfficeUnpausedWithTheCloudCareer)
{
    IntoTheOffice();
    ASSERT_EQ(Player().grade(), 1);
    ASSERT_TRUE(PluginManager::Instance().Services()->Cloud().SetString("TessalineSaveData", CloudCareerWithGrade(3)));
    ASSERT_NO_FATAL_FAILURE(LoadTheCloudCareer());
    ASSERT_TRUE(Tap(kPopups + "CommonPopup(Clone)/btnOne/btnOk"));
    ASSERT_TRUE(RunUntilScene(kLoading, 1.0f));
    ASSERT_TRUE(RunUntilScene(kOffice, 6.0f));
    EXPECT_EQ(Player().grade(), 3);
    EXPECT_FALSE(Registry().isGamePause());
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
}

TEST_F(SettingsInTheOfficeTest, TheOldOfficeSavesNothingIntoTheLoadedCareer)
{
    IntoTheOffice();
    Registry().SetWorkListStr("");
    ASSERT_TRUE(PluginManager::Instance().Services()->Cloud().SetString("TessalineSaveData", CloudCareerWithGrade(3)));
    // The device's office has a pile of its own that the cloud's career does not know.
    GameMain* office = World().FindComponent<GameMain>();
    ASSERT_NE(office, nullptr);
    office->myDesk()->AddWork(eGrade::Intern, 4, -1);
    ASSERT_NO_FATAL_FAILURE(LoadTheCloudCareer());
    ASSERT_TRUE(Shown(kPopups + "CommonPopup(Clone)"));
    // Focus lost and back, and the window closed, under the "LoadSuccess" notice.
    for (const auto type :
        { engine::InputEvent::Type::Pause, engine::InputEvent::Type::Resume, engine::InputEvent::Type::Quit })
    {
        engine::InputEvent event;
        event.type = type;
        World().HandleInput(event);
        Frame();
    }
    EXPECT_EQ(Registry().workListStr(), "");
    EXPECT_EQ(GuardedKeyStore::GetString("workListStr"), "");
    EXPECT_EQ(Player().grade(), 3);
}

TEST_F(SettingsInTheOfficeTest, TheTestPanelShowsOnlyInTestModeAndItsCommandsReachTheOffice)
{
    IntoTheOffice();
    EXPECT_FALSE(Shown("UI Root/KwTest(Clone)"));

    // Test mode shows on the next panel: back into the office the game's way.
    Registry().SetCheckTestMode(true);
    Registry().SetPrevSceneNum(kOffice);
    Registry().SetNextSceneNum(kOffice);
    Popups().Clear();
    Enter(kLoading);
    ASSERT_TRUE(RunUntilScene(kOffice, 6.0f));
    ASSERT_TRUE(Shown("UI Root/KwTest(Clone)"));
    const int money = Player().money();
    ASSERT_TRUE(Tap("UI Root/KwTest(Clone)/btnMoney"));
    EXPECT_EQ(Player().money(), money + 500000);
    const int grade = Player().grade();
    ASSERT_TRUE(Tap("UI Root/KwTest(Clone)/btnGrade up"));
    EXPECT_EQ(Player().grade(), grade + 1);
}

} // namespace
