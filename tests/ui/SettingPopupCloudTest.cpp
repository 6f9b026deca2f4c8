/*
 * Taps through the settings popup's cloud load and checks three things: the message or summary the
 * player sees, the career the registry holds, and whether the scene is reloaded. The tests build a
 * save document with CloudCareer, put it in the fake cloud or hand it straight to the popup, and
 * then follow the popups that answer. A document that is ahead leads to a summary and a
 * confirmation before the registry changes; the other outcomes end in one message over the open
 * settings. Cloud answers arrive on later frames, so the helpers step the harness before anything
 * is read.
 */
#include "ServicesSceneTestSupport.h"
#include "engine/services/CloudEntryFormat.h"
#include "engine/ui/UISprite.h"
#include "support/ReplacedScene.h"
#include "ui/CommonPopup.h"
#include "ui/LoadFromServerPopup.h"
#include "ui/SettingPopup.h"
#include "ui/WaitingPopup.h"

#include <memory>

namespace
{

const std::string kSetting = "UI Root/SettingPopup(Clone)";
// The confirm question, the notices and the result of the load appear at this one path, so the
// tests tell them apart by title or text.
const std::string kMessage = "UI Root/CommonPopup(Clone)";
const std::string kSummary = "UI Root/LoadFromServerPopup(Clone)";

// The settings opened over a paused office, as the top bar opens them, with the cloud
// synchronised and the loading scene stood in for.
class SettingPopupCloudTest : public ServicesSceneTest
{
protected:
    void SetUp() override
    {
        // The base comes first: it creates the registry and the fake services that the next lines
        // use.
        ServicesSceneTest::SetUp();
        PluginManager::Instance().Init();
        // Completions are delivered frame by frame, so these steps let the start-up's answers
        // arrive before the settings open.
        harness.Step(5);
        Registry().SetGamePause();
        SettingPopup* popup = Popups().Show<SettingPopup>(true);
        ASSERT_NE(popup, nullptr);
        // Pairs with SetGamePause above: closing the settings is what lets the game run on.
        popup->SetCloseCallback([] { GameManager::Instance().SetGameResume(); });
        // Counts the requests for the scene in its loads member, which the tests compare with 0 or
        // 1.
        loading = std::make_unique<ReplacedScene>(2);
    }
    void TearDown() override
    {
        loading.reset();
        ServicesSceneTest::TearDown();
    }

    // A cloud document of a career with these three values and otherwise the device's.
    static std::string CloudCareer(int level, int grade, int money)
    {
        // GetSaveData writes whatever the registry holds, so the device's player is moved out, a
        // made-up one takes its place for the call, and the device's goes back before returning.
        // It is the same object afterwards, so references to it stay valid.
        GameManager& g = Registry();
        std::unique_ptr<PlayerInfo> device = std::move(g.myPlayerInfo);
        // The two high scores follow money and grade, so the record is never behind the current
        // value.
        g.myPlayerInfo = std::make_unique<PlayerInfo>(PlayerInfo::Start { .level = level,
            .grade = grade,
            .money = money,
            .highMoney = money,
            .experience = 10,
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

    // A failed ASSERT here leaves only this helper, and the calling test goes on. The same holds
    // for AskForTheCloudSave.
    void PutInCloud(const std::string& document)
    {
        ASSERT_TRUE(PluginManager::Instance().Services()->Cloud().SetString("TessalineSaveData", document));
        // Gives the pump a frame to deliver the outcome of the write before the load asks for it.
        harness.Step();
    }

    // Load, and its confirm, as the player taps them.
    void AskForTheCloudSave()
    {
        ASSERT_TRUE(harness.Tap(kSetting + "/btnLoad"));
        EXPECT_EQ(harness.LabelText(kMessage + "/titleBar/titleLabel"), Text("Load"));
        ASSERT_TRUE(harness.Tap(kMessage + "/btnOne/btnOk"));
        // Time for the cloud's answer to arrive; the waiting popup has to be gone by then,
        // whatever the answer was.
        harness.Step(3);
        EXPECT_FALSE(Popups().IsContainPopup<WaitingPopup>());
    }

    std::string Message() const { return harness.LabelText(kMessage + "/descOne/desc"); }
    const PlayerInfo& Player() const { return *Registry().myPlayerInfo; }

    std::unique_ptr<ReplacedScene> loading;
};

TEST_F(SettingPopupCloudTest, ACloudSaveAheadInGradeIsOfferedAndLoadingItRestartsTheOfficeUnpaused)
{
    const int level = Player().level();
    // The level is kept at 1 or more: a device at 5 gives 4, one at 1 stays at 1. That leaves
    // grade, 4 against 1, as the one value ahead, and it must be enough for an offer.
    PutInCloud(CloudCareer(level - 1 > 0 ? level - 1 : level, 4, 0)); // behind in number and money
    Registry().SetMyRetirements("3=True"); // the device's, never the cloud's
    // The cloud document was built before the retirement was set, so the text "3=True" is in the
    // device's local save and not in the cloud's.
    ASSERT_TRUE(Registry().SaveGameData());
    AskForTheCloudSave();
    ASSERT_TRUE(Popups().IsContainPopup<LoadFromServerPopup>());
    EXPECT_EQ(Player().grade(), 1); // nothing changes before the player confirms
    // The saved career's player wears the face the office gives them at that rank.
    const engine::GameObject* figure = harness.Find(kSummary + "/character");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(
        figure->GetComponent<engine::UISprite>()->SpriteName(), "Me_" + Registry().GetCharacterImgPath(4, 0) + "_1");

    // Confirming replaces the career at once, but the reload waits for the OK on the success
    // message. Hence loads is still 0 below and becomes 1 after that tap and a frame.
    ASSERT_TRUE(harness.Tap(kSummary + "/btnConfirm"));
    EXPECT_EQ(Player().grade(), 4);
    EXPECT_EQ(harness.LabelText(kMessage + "/titleBar/titleLabel"), Text("LoadSuccess"));
    EXPECT_EQ(loading->loads, 0);
    ASSERT_TRUE(harness.Tap(kMessage + "/btnOne/btnOk"));
    harness.Step();
    EXPECT_EQ(loading->loads, 1);
    // Both numbers are 3, so the loading scene leads back to the scene it was entered from.
    EXPECT_EQ(Registry().prevSceneNum(), 3);
    EXPECT_EQ(Registry().nextSceneNum(), 3);
    EXPECT_FALSE(Registry().isGamePause());
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);

    // The local save holds the cloud's career, without the device's leftovers.
    GameManager::ResetInstance();
    // Fresh instances prove that the values come from the local save and not from memory. The
    // tables are loaded before the save, in the same order as in the fixture's SetUp.
    XMLManager::ResetInstance();
    ASSERT_TRUE(XMLManager::Instance().Init().ok());
    Registry().LoadDataFromLocal();
    EXPECT_EQ(Player().grade(), 4);
    EXPECT_EQ(Registry().GetMyRetirements(), "");
}

TEST_F(SettingPopupCloudTest, TheDeviceUpToDateInAllThreeValuesIsToldSo)
{
    // Equal values count as up to date, so no summary is offered.
    PutInCloud(CloudCareer(Player().level(), Player().grade(), Player().money()));
    AskForTheCloudSave();
    EXPECT_EQ(Message(), Text("LoadFromServer_LastestData"));
    EXPECT_EQ(harness.LabelText(kMessage + "/titleBar/titleLabel"), Text("Load"));
    EXPECT_FALSE(Popups().IsContainPopup<LoadFromServerPopup>());
    ASSERT_TRUE(harness.Tap(kMessage + "/btnOne/btnOk"));
    EXPECT_TRUE(Popups().IsContainPopup<SettingPopup>());
    EXPECT_EQ(loading->loads, 0);
}

TEST_F(SettingPopupCloudTest, CloudTextsThatAreNoSaveEndInTheLoadFailureAndChangeNothing)
{
    struct Case
    {
        const char* what;
        std::string document;
        bool offered; // a summary can be read, so the popup asks first
    };
    // The first text fails before a summary can be made. The second can be read and is ahead in
    // value, so it is offered, and fails only when the confirmed career is applied.
    const Case cases[] = {
        { "not encrypted", "plain text", false },
        { "a grade without a row", CloudCareer(9, 99, 999999), true },
    };
    for (const Case& c : cases)
    {
        // Taken anew for each case because the registry and the open settings carry over from one
        // to the next.
        const int grade = Player().grade();
        // Written under the same cloud key each time, so the second document replaces the first.
        PutInCloud(c.document);
        AskForTheCloudSave();
        if (c.offered)
        {
            ASSERT_TRUE(Popups().IsContainPopup<LoadFromServerPopup>()) << c.what;
            ASSERT_TRUE(harness.Tap(kSummary + "/btnConfirm")) << c.what;
        }
        EXPECT_EQ(Message(), Text("LoadFromServerFail")) << c.what;
        EXPECT_EQ(Player().grade(), grade) << c.what;
        ASSERT_TRUE(harness.Tap(kMessage + "/btnOne/btnOk")) << c.what;
        harness.Step();
        EXPECT_EQ(loading->loads, 0) << c.what;
        EXPECT_TRUE(Popups().IsContainPopup<SettingPopup>()) << c.what;
    }
}

TEST_F(SettingPopupCloudTest, NoCloudSaveAndNoNetworkShowTheirNotices)
{
    AskForTheCloudSave();
    EXPECT_EQ(Message(), Text("LoadFromServerFail_AppStore"));
    EXPECT_FALSE(log.Contains("Already Exist"));
    ASSERT_TRUE(harness.Tap(kMessage + "/btnOne/btnOk"));

    // Reachability changes while the same settings popup stays open, so this load has to look at
    // it again.
    m_fake.cloudFolder->SetReachable(false);
    ASSERT_TRUE(harness.Tap(kSetting + "/btnLoad"));
    ASSERT_TRUE(harness.Tap(kMessage + "/btnOne/btnOk"));
    harness.Step(2);
    EXPECT_FALSE(Popups().IsContainPopup<WaitingPopup>());
    // One notice, the network's.
    EXPECT_EQ(harness.LabelText(kMessage + "/titleBar/titleLabel"), Text("Networks"));
    EXPECT_FALSE(log.Contains("Already Exist"));
    EXPECT_EQ(loading->loads, 0);
}

TEST_F(SettingPopupCloudTest, TheWaitEndsInTheTimeOutNoticeAndALateAnswerIsStillHandled)
{
    auto* setting = world.Find(kSetting)->GetComponent<SettingPopup>();
    WaitingPopup* waiting = Popups().Show<WaitingPopup>(false);
    ASSERT_NE(waiting, nullptr);
    // The wait is opened by hand, with no cloud request behind it that could end it early. The
    // callback holds a plain pointer, which is valid because the settings stay open throughout.
    waiting->Init(Text("Connecting"), Text("ConnectingDesc"), [setting] { setting->TimeOutWaitingPopup(); });
    // The wait's own limit has to fall within these 15.5 seconds.
    harness.RunFor(15.5f);
    EXPECT_FALSE(Popups().IsContainPopup<WaitingPopup>());
    EXPECT_EQ(harness.LabelText(kMessage + "/titleBar/titleLabel"), Text("Timeout"));
    ASSERT_TRUE(harness.Tap(kMessage + "/btnOne/btnOk"));
    // Calls the answer's handler directly, after the notice is closed. The document is far ahead,
    // so being handled means that the summary appears.
    setting->LoadSaveDataFromServerSuccess(eCallBackType::Success, CloudCareer(99, 12, 999999));
    EXPECT_TRUE(Popups().IsContainPopup<LoadFromServerPopup>());
}

// The cloud save carried as a file: an entry as the cloud folder keeps it goes through the cloud
// load's checks and confirmation; anything else is the load's failure and changes nothing.
TEST_F(SettingPopupCloudTest, AnImportedFileIsLoadedAsTheCloudSaveAndAnythingElseIsRefused)
{
    using engine::services::EncodeCloudEntry;
    // The desktop moves its files through its folders: the window row stays, the file row is hidden.
    EXPECT_TRUE(harness.Tap(kSetting + "/btnWindowScale"));
    // Tap returns false for a button that cannot be tapped, which is how the hidden row shows
    // here.
    EXPECT_FALSE(harness.Tap(kSetting + "/btnExportSave"));
    EXPECT_FALSE(harness.Tap(kSetting + "/btnImportSave"));

    auto* setting = world.Find(kSetting)->GetComponent<SettingPopup>();
    const std::string same = EncodeCloudEntry(CloudCareer(Player().level(), Player().grade(), Player().money()));
    std::string damaged = EncodeCloudEntry(CloudCareer(Player().level() + 1, 4, 999999));
    // Flips the lowest bit of the middle byte, for example 0x41 to 0x40. The length stays the
    // same, so only a check of the content can notice it.
    damaged[damaged.size() / 2] ^= 1;
    struct Case
    {
        const char* what;
        std::optional<std::string> file;
        std::string message;
    };
    // The damaged and the bare career are both ahead of the device, so they would be offered if
    // they were accepted: it is their form that is refused. The empty optional stands for a file
    // that gave no content.
    const Case cases[] = {
        { "the device's own career", same, Text("LoadFromServer_LastestData") },
        { "a damaged entry", damaged, Text("LoadFromServerFail") },
        { "a bare document", CloudCareer(Player().level() + 1, 4, 999999), Text("LoadFromServerFail") },
        { "a foreign file", std::string("\x89PNG\r\n"), Text("LoadFromServerFail") },
        { "a file too large to read", std::nullopt, Text("LoadFromServerFail") },
    };
    for (const Case& c : cases)
    {
        const int grade = Player().grade();
        setting->ImportSaveFile(c.file);
        // Read without a frame in between: the import answers within the call, unlike the cloud
        // load.
        EXPECT_EQ(Message(), c.message) << c.what;
        EXPECT_EQ(Player().grade(), grade) << c.what;
        ASSERT_TRUE(harness.Tap(kMessage + "/btnOne/btnOk")) << c.what;
        harness.Step();
        EXPECT_TRUE(Popups().IsContainPopup<SettingPopup>()) << c.what;
    }

    // A career ahead is shown first and taken only on confirmation.
    setting->ImportSaveFile(EncodeCloudEntry(CloudCareer(Player().level(), 4, 0)));
    ASSERT_TRUE(Popups().IsContainPopup<LoadFromServerPopup>());
    EXPECT_EQ(Player().grade(), 1);
    ASSERT_TRUE(harness.Tap(kSummary + "/btnConfirm"));
    EXPECT_EQ(Player().grade(), 4);
    EXPECT_EQ(harness.LabelText(kMessage + "/titleBar/titleLabel"), Text("LoadSuccess"));
    // The reload waits for the message's OK, which this test leaves untapped.
    EXPECT_EQ(loading->loads, 0);
}

} // namespace
