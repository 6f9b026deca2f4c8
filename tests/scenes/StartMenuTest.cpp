/*
 * Drives the title scene through the real harness: its first start, its animation, the back key,
 * the offer of a cloud career and a failed start. Many cases need a past, so they save a career,
 * call NewProcess to drop the singletons while the device save and the cloud folder stay, and
 * enter scene 0 again. The cloud's answer arrives only when the platform is pumped, which Frame,
 * Tap and PressBack do, so the number and order of those calls decide what the title knows.
 */
#include "engine/Resources.h"
#include "engine/ui/UISprite.h"
#include "platform/SoundManager.h"
#include "support/SceneTestSupport.h"
#include "ui/CommonPopup.h"
#include "ui/LoadFromServerPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/NotiPopup.h"

namespace
{

constexpr const char* kCloudKey = "TessalineSaveData";
// The quit question, the cloud offer and the restart question all use this one popup, so the tests
// tell them apart by its title label.
constexpr const char* kPopup = "UI Root/CommonPopup(Clone)";
constexpr const char* kPopupTitle = "UI Root/CommonPopup(Clone)/titleBar/titleLabel";

class StartMenuTest : public SceneTest
{
protected:
    // Looked up afresh at each call, since a scene change replaces the component. The title must
    // be the current scene, as the result is dereferenced unchecked.
    StartMenu& Menu() { return *World().FindComponent<StartMenu>(); }

    static int CountRoots(std::string_view name)
    {
        int count = 0;
        for (std::size_t i = 0; i < World().RootCount(); ++i)
            count += World().Root(i).Name() == name ? 1 : 0;
        return count;
    }

    // A career saved on the device by an earlier run of the program.
    void SaveCareerOnDevice(int level, int money, const std::string& lastVersion = "")
    {
        Enter(0);
        Frame(5);
        // AddLevel and AddMoney take differences, so the target less the current value lands on
        // the target: from level 1, asking for 3 adds 2.
        Player().AddLevel(level - Player().level());
        Player().AddMoney(money - Player().money());
        if (!lastVersion.empty())
            Registry().SetPrevGameVersion(lastVersion);
        // Only what is saved here outlives NewProcess, which renews the registry and its player.
        ASSERT_TRUE(Registry().SaveGameData());
        NewProcess();
    }

    // The cloud document of the device's career with another level and money.
    static std::string CloudDocument(int level, int money)
    {
        // Borrows the live player: raises it to the wanted values, takes the document, then
        // applies the opposite differences. From level 1 to 4 it adds 3 and afterwards -3, so the
        // device's career is unchanged. A player must be loaded first.
        PlayerInfo& p = Player();
        const int oldLevel = p.level();
        const int oldMoney = p.money();
        p.AddLevel(level - oldLevel);
        p.AddMoney(money - oldMoney);
        const std::string document = Registry().GetSaveData();
        p.AddLevel(oldLevel - level);
        p.AddMoney(oldMoney - money);
        return document;
    }

    // The device holds level 1 with 5,000; the cloud holds that career with these values.
    void StartWithCloudCareer(int level, int money)
    {
        SaveCareerOnDevice(1, 5000);
        // The device's career has to be loaded before CloudDocument can build on it. The second
        // NewProcess then lets the title meet both careers as a fresh start would.
        Enter(0);
        cloud->Put(kCloudKey, CloudDocument(level, money));
        NewProcess();
        Enter(0);
        Frame(5);
    }
};

TEST_F(StartMenuTest, TheFirstTitleBringsTheServicesUpOnceAndLaterTitlesDoNot)
{
    EXPECT_TRUE(Registry().checkFirstConnect());
    Enter(0);
    EXPECT_FALSE(Registry().checkFirstConnect());
    ASSERT_NE(SoundManager::Instance(), nullptr);
    EXPECT_EQ(CountRoots("SoundManager(Clone)"), 1);
    ASSERT_NE(Registry().myPlayerInfo, nullptr);
    EXPECT_EQ(Player().level(), 1);
    const std::size_t grades = Registry().gradeDataList().size();
    EXPECT_GT(grades, 0u);

    // Back to the title through the loading scene, as after a cloud load.
    Registry().SetPrevSceneNum(0);
    // With 0 as the next scene, the loading scene leads back to the title instead of onward.
    Registry().SetNextSceneNum(0);
    World().LoadScene(2);
    ASSERT_TRUE(RunUntilScene(2, 1.0f));
    ASSERT_TRUE(RunUntilScene(0, 6.0f));
    Frame();
    // A second title must neither add another sound manager nor append the grade table to itself.
    EXPECT_EQ(CountRoots("SoundManager(Clone)"), 1);
    EXPECT_EQ(Registry().gradeDataList().size(), grades);
    EXPECT_NE(World().FindComponent<StartMenu>(), nullptr);
}

TEST_F(StartMenuTest, TheTitlePlaysItsTimeline)
{
    Enter(0);
    // The checks fall between the steps of the timeline, at about 0.5, 1.1, 1.6 and 2.1 s, so each
    // sees one more piece shown than the last.
    RunFor(0.5f);
    EXPECT_FALSE(Shown("UI Root/titleText01Group/titleText01"));
    EXPECT_FALSE(Shown("UI Root/btnStart"));
    EXPECT_TRUE(Shown("UI Root/characterGroup"));
    RunFor(0.6f);
    EXPECT_TRUE(Shown("UI Root/titleText01Group/titleText01"));
    EXPECT_FALSE(Shown("UI Root/titleText02Group/titleText02"));
    EXPECT_EQ(harness.SpriteName("UI Root/titleText01Group/titleText01"), "TitleText01_en");
    RunFor(0.5f);
    EXPECT_TRUE(Shown("UI Root/titleText02Group/titleText02"));
    EXPECT_EQ(harness.SpriteName("UI Root/titleText02Group/titleText02"), "TitleText02_en");
    RunFor(0.5f);
    ASSERT_TRUE(Shown("UI Root/btnStart"));
    EXPECT_EQ(harness.SpriteName("UI Root/btnStart"), "BtnStart_en");
    RunFor(1.0f);
    // Slid in from the right to its place; the title texts fit the frame.
    EXPECT_EQ(World().Find("UI Root/btnStart")->GetTransform().LocalPosition(), (engine::Vec3 { 0, -360, 0 }));
    for (const auto& text : Menu().titleTextList)
        EXPECT_LE(text->Width(), 650);
    EXPECT_EQ(World().Find("UI Root/titleText01Group/titleText01")->GetTransform().LocalPosition().x, -240.0f);
    // The sparkles take turns every 0.3 s.
    const int index = Menu().titleEffectIndex();
    // Just over one 0.3 s period, so a change falls inside it wherever the current turn began.
    RunFor(0.31f);
    EXPECT_NE(Menu().titleEffectIndex(), index);
}

TEST_F(StartMenuTest, CloudsDriftLeftAndComeBackFromTheRight)
{
    Enter(0);
    StartMenu& menu = Menu();
    ASSERT_FALSE(menu.cloudList.empty());
    ASSERT_EQ(menu.cloudSpeed().size(), menu.cloudList.size());
    for (float speed : menu.cloudSpeed())
    {
        EXPECT_GE(speed, 0.1f);
        EXPECT_LE(speed, 0.2f);
    }
    EXPECT_EQ(menu.buildingSpeed(), (std::vector<float> { 0.05f, 0.2f, 0.4f }));
    engine::Transform& cloud0 = menu.cloudList[0]->GetTransform();
    const float x = cloud0.LocalPosition().x;
    Frame(10);
    EXPECT_LT(cloud0.LocalPosition().x, x);

    // Put just past the left limit so that the wrap comes within a few frames. The check allows
    // 490 because the cloud goes on drifting left after it reappears.
    cloud0.SetLocalPosition({ -500.01f, 300, 0 });
    Frame(4);
    EXPECT_GT(cloud0.LocalPosition().x, 490.0f);
    // The near row drifts right and wraps by its own width, a little overlapped.
    engine::UISprite& tile = *menu.buildingList03[0];
    tile.GetTransform().SetLocalPosition({ tile.Width() + 0.1f, 0, 0 });
    Frame(4);
    EXPECT_LT(tile.GetTransform().LocalPosition().x, 0.0f);
}

TEST_F(StartMenuTest, TheBackKeyAsksWhetherToQuitAndClosesThatQuestionAgain)
{
    Enter(0);
    Frame(5); // the cloud's answer closes the loading notice
    PressBack();
    ASSERT_TRUE(Shown(kPopup));
    EXPECT_EQ(harness.LabelText(kPopupTitle), Text("GameExit"));
    EXPECT_TRUE(Registry().isGamePause());
    PressBack();
    Frame();
    EXPECT_FALSE(Shown(kPopup));
    EXPECT_FALSE(Registry().isGamePause());

    // Opens the question once more, this time to answer it with OK.
    PressBack();
    ASSERT_TRUE(Tap("UI Root/CommonPopup(Clone)/btnOne/btnOk"));
    EXPECT_TRUE(World().WantsQuit());
}

TEST_F(StartMenuTest, PlayWithThePassedInterviewGoesThroughTheLoadingSceneToTheOffice)
{
    Enter(0);
    // With the opening marked as skipped, play heads for scene 3, the office.
    Registry().SetIsSkipOpening(true);
    // Long enough for the start button to appear and slide into place before it is tapped.
    RunFor(2.6f);
    ASSERT_TRUE(Tap("UI Root/btnStart"));
    Frame();
    EXPECT_EQ(World().CurrentScene(), 2);
    EXPECT_EQ(Registry().prevSceneNum(), 0);
    EXPECT_EQ(Registry().nextSceneNum(), 3);
    EXPECT_TRUE(Registry().isNewGame());
}

TEST_F(StartMenuTest, TheVersionNoticeShowsOncePerVersionAndOnlyAfterTheFirstCareer)
{
    // An older version alone is not enough: at level 1 the notice stays away, at level 3 it shows.
    SaveCareerOnDevice(1, 0, "v.0.9.0");
    Enter(0);
    EXPECT_FALSE(Popups().IsContainPopup<NotiPopup>());
    NewProcess();

    SaveCareerOnDevice(3, 0, "v.0.9.0");
    Enter(0);
    ASSERT_TRUE(Popups().IsContainPopup<NotiPopup>());
    // After the first career there is no waiting for the cloud.
    EXPECT_FALSE(Popups().IsContainPopup<LoadingPopup>());
    ASSERT_TRUE(Tap("UI Root/NotiPopup(Clone)/btnTwo/btnOk"));
    EXPECT_EQ(links->OpenedUrls().size(), 1u);
    // The version already seen has to be in the save, or the next process would show the notice
    // again.
    ASSERT_TRUE(Registry().SaveGameData());

    NewProcess();
    Enter(0);
    EXPECT_FALSE(Popups().IsContainPopup<NotiPopup>());
}

TEST_F(StartMenuTest, TheCloudCareerIsOfferedOnlyWhenAheadInLevelAndMoney)
{
    struct Case
    {
        int level;
        int money;
        bool offered;
    };
    // The device holds level 1 and 5,000, and both values must be strictly higher: 2 with 5,000
    // ties on money, 1 with 9,000 ties on level, and 5 with 100 is poorer.
    const Case cases[] = { { 2, 6000, true }, { 2, 5000, false }, { 1, 9000, false }, { 5, 100, false } };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "cloud level " << c.level << ", money " << c.money);
        // Each case starts without the device save of the case before.
        GuardedKeyStore::Reset();
        StartWithCloudCareer(c.level, c.money);
        EXPECT_FALSE(Popups().IsContainPopup<LoadingPopup>());
        EXPECT_EQ(Shown(kPopup), c.offered);
        if (c.offered)
        {
            EXPECT_EQ(harness.LabelText(kPopupTitle), Text("LoadFromServer"));
        }
        // An offer by itself loads nothing; the device's career stays in play.
        EXPECT_EQ(Player().level(), 1);
        // Otherwise the next case would meet this career while it is still preparing its device
        // save.
        cloud->Remove(kCloudKey);
        NewProcess();
    }
}

TEST_F(StartMenuTest, ACloudTextThatDoesNotDecryptIsNoOffer)
{
    SaveCareerOnDevice(1, 5000);
    cloud->Put(kCloudKey, "not a saved career");
    Enter(0);
    Frame(5);
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
    EXPECT_EQ(Player().money(), 5000);
}

TEST_F(StartMenuTest, LoadingTheOfferedCareerRestartsTheTitleThroughTheLoadingScene)
{
    StartWithCloudCareer(4, 80000);
    ASSERT_TRUE(Tap("UI Root/CommonPopup(Clone)/btnTwo/btnOk"));
    ASSERT_TRUE(Shown("UI Root/LoadFromServerPopup(Clone)"));
    EXPECT_NE(harness.LabelText("UI Root/LoadFromServerPopup(Clone)/information").find("Lv. : 4"), std::string::npos);
    ASSERT_TRUE(Tap("UI Root/LoadFromServerPopup(Clone)/btnConfirm"));
    Frame();
    EXPECT_EQ(World().CurrentScene(), 2);
    // Both numbers are 0 because the title is where the trip through the loading scene starts and
    // ends.
    EXPECT_EQ(Registry().prevSceneNum(), 0);
    EXPECT_EQ(Registry().nextSceneNum(), 0);
    ASSERT_TRUE(RunUntilScene(0, 6.0f));
    Frame();
    EXPECT_EQ(Player().level(), 4);
    EXPECT_EQ(Player().money(), 80000);
    // It is the device's career from now on.
    cloud->Remove(kCloudKey);
    // With the cloud copy gone, level 4 can only come from the device save.
    NewProcess();
    Enter(0);
    EXPECT_EQ(Player().level(), 4);
}

TEST_F(StartMenuTest, DecliningTheOfferTwiceComesBackToItAndConfirmingKeepsTheDeviceCareer)
{
    StartWithCloudCareer(3, 9000);
    // Kept as a copy, to show later that going to the restart question and back does not lose or
    // alter the offered document.
    const std::string offered = Menu().tempGameData();
    EXPECT_FALSE(offered.empty());
    ASSERT_TRUE(Tap("UI Root/CommonPopup(Clone)/btnTwo/btnCancel")); // not now?
    Frame();
    EXPECT_EQ(harness.LabelText(kPopupTitle), Text("LoadFromServerRestart"));
    // Each question is the registry's own, so the back key reaches it.
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 1);
    ASSERT_TRUE(Tap("UI Root/CommonPopup(Clone)/btnTwo/btnCancel")); // back to the offer
    Frame();
    EXPECT_EQ(harness.LabelText(kPopupTitle), Text("LoadFromServer"));
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 1);
    EXPECT_EQ(Menu().tempGameData(), offered);
    ASSERT_TRUE(Tap("UI Root/CommonPopup(Clone)/btnTwo/btnCancel"));
    Frame();
    ASSERT_TRUE(Tap("UI Root/CommonPopup(Clone)/btnTwo/btnOk")); // start afresh on this device
    Frame();
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
    EXPECT_EQ(Player().level(), 1);
    EXPECT_EQ(World().CurrentScene(), 0);
}

TEST_F(StartMenuTest, TheBackKeyDismissesTheOfferWithoutLoading)
{
    StartWithCloudCareer(3, 9000);
    ASSERT_TRUE(Shown(kPopup));
    // Unlike the cancel button, the back key does not lead on to the restart question: no popup is
    // left.
    PressBack();
    Frame();
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
    EXPECT_EQ(Player().level(), 1);
}

TEST_F(StartMenuTest, AnAnswerThatComesAfterPlayReachesNobody)
{
    SaveCareerOnDevice(1, 5000);
    Enter(0);
    cloud->Put(kCloudKey, CloudDocument(4, 80000));
    NewProcess();
    // Enter is avoided here because its frames pump the platform and would deliver the answer
    // before play is pressed.
    World().LoadScene(0);
    harness.Step(2); // the title starts and asks; the answer waits in the queue
    Registry().SetIsSkipOpening(true);
    // Called directly, since Tap pumps first. The answer is then delivered by the first Frame
    // below, when play has already been chosen.
    Menu().OnClickPlayGame();
    Frame(5);
    EXPECT_EQ(World().CurrentScene(), 2);
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
    EXPECT_EQ(Player().level(), 1);
}

TEST_F(StartMenuTest, ATableThatDoesNotLoadStopsTheStartWithItsName)
{
    // Set before the title starts, because that is when the tables are read. Only the grades are
    // replaced, with an index that is not a number; other paths still read the shipped files.
    XMLManager::Instance().SetResourceReader(
        [](std::string_view path) -> std::optional<std::string>
        {
            if (path == "XML/Grades")
                return std::string("<grades><grade><index>x</index></grade></grades>");
            return engine::Resources::ReadText(path);
        });
    Enter(0);
    ASSERT_TRUE(StartMenu::StartupError().has_value());
    // The error has to name the table that failed, and the program asks to quit rather than run
    // without it.
    EXPECT_NE(StartMenu::StartupError()->find("Grades"), std::string::npos);
    EXPECT_TRUE(World().WantsQuit());
}

} // namespace
