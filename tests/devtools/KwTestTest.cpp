/*
 * Drives the test panel by tapping its buttons by caption and checks what each tap sets off. Some
 * buttons send commands through MessageManager, and Recorder components attached as the receivers
 * write these into one shared list. Others change the player, the test mode, the scene or the
 * cloud save, which the tests read back directly. Test mode has to be set before the panel is
 * created, because a panel made without it is hidden.
 */
#include "devtools/KwTest.h"

#include "office/IMessageable.h"
#include "office/MessageManager.h"
#include "support/ReplacedScene.h"
#include "ui/ServicesSceneTestSupport.h"

#include <functional>

namespace
{

// Stands in for the scene controllers and the top bar: records every command.
class Recorder : public engine::Component, public IMessageable
{
public:
    struct Message
    {
        eMessageReceiver receiver;
        eMessageType type;
        std::string value;
        bool operator==(const Message&) const = default;
    };
    // OnMessage is not told whom a message was for, so each recorder carries its own receiver and
    // adds it to the entry.
    eMessageReceiver receiver = eMessageReceiver::None;
    // Must point at a list before the first message arrives, since OnMessage does not check it.
    std::vector<Message>* log = nullptr;
    void OnMessage(eMessageType msgType, const std::string& msgValue) override
    {
        log->push_back({ receiver, msgType, msgValue });
    }
};

class KwTestTest : public ServicesSceneTest
{
protected:
    engine::GameObject* Panel()
    {
        engine::GameObject* panel = world.Instantiate(KwTest::kTemplatePath, uiRoot);
        harness.Step();
        return panel;
    }

    // Attaches one recorder for each of four receivers, all writing to the same list. A command
    // sent to the wrong one of them is therefore seen as well.
    void ListenAsEveryReceiver()
    {
        for (const eMessageReceiver receiver : { eMessageReceiver::Opening, eMessageReceiver::Loading,
                 eMessageReceiver::GameMain, eMessageReceiver::UITop })
        {
            auto& recorder = world.CreateObject("receiver").AddComponent<Recorder>();
            recorder.receiver = receiver;
            recorder.log = &messages;
            MessageManager::Instance().AttachListener(receiver, &recorder);
        }
    }

    void TapButton(const std::string& caption)
    {
        // A failed assertion leaves only this helper, not the test that called it. The caption is
        // part of the object's path, blanks and signs included.
        ASSERT_TRUE(harness.Tap("UI Root/KwTest(Clone)/btn" + caption)) << caption;
    }

    std::vector<Recorder::Message> messages;
};

TEST_F(KwTestTest, IsHiddenWithoutTestModeAndShownWithIt)
{
    ASSERT_FALSE(Registry().checkTestMode());
    EXPECT_FALSE(Panel()->ActiveSelf());
    // Removes the hidden panel, and the step lets that take effect before a second one is made
    // under the same name.
    world.Destroy(*world.Find("UI Root/KwTest(Clone)"));
    harness.Step();
    Registry().SetCheckTestMode(true);
    EXPECT_TRUE(Panel()->ActiveSelf());
}

TEST_F(KwTestTest, TheCommandButtonsSendWhatTheySay)
{
    using M = Recorder::Message;
    using R = eMessageReceiver;
    using T = eMessageType;
    Registry().SetCheckTestMode(true);
    Panel();
    ListenAsEveryReceiver();
    // Numbers travel as text. The four sub-grade buttons share one message type and differ only in
    // the value, 101 to 104.
    const std::pair<const char*, M> cases[] = {
        { "Pass 100", { R::Opening, T::Test_OnClickSkip, "100" } },
        { "Pass 0", { R::Opening, T::Test_OnClickSkip, "0" } },
        { "Story +", { R::Opening, T::Test_AddOpeningText, "" } },
        { "Tip +", { R::Loading, T::Test_AddLoadingText, "" } },
        { "Grade up", { R::GameMain, T::Test_UpgrdaeGrade, "" } },
        { "Fever", { R::GameMain, T::Test_StartFeverTime, "" } },
        { "Thief", { R::GameMain, T::Test_StartSubGrade, "101" } },
        { "Angel", { R::GameMain, T::Test_StartSubGrade, "102" } },
        { "Devil", { R::GameMain, T::Test_StartSubGrade, "103" } },
        { "PT King", { R::GameMain, T::Test_StartSubGrade, "104" } },
        { "Event", { R::GameMain, T::Test_StartEventStory, "" } },
    };
    for (const auto& [caption, expected] : cases)
    {
        // Emptied before each tap, so the count of 1 shows that a button sends its command once
        // and nothing else.
        messages.clear();
        TapButton(caption);
        ASSERT_EQ(messages.size(), 1u) << caption;
        EXPECT_EQ(messages[0], expected) << caption;
    }
}

TEST_F(KwTestTest, ThePlayerButtonsChangeThePlayerAndRefreshTheTopBar)
{
    Registry().SetCheckTestMode(true);
    Panel();
    ListenAsEveryReceiver();
    PlayerInfo& player = *Registry().myPlayerInfo;
    const int money = player.money();
    TapButton("Money");
    EXPECT_EQ(player.money(), money + 500000);
    // Brings the HP down to 0, so that any gain from the button shows.
    player.AddHP(-player.hp());
    TapButton("HP");
    EXPECT_GT(player.hp(), 0);
    TapButton("Adv.");
    // Three taps, three messages, and the loop below finds them all addressed to the top bar.
    EXPECT_EQ(messages.size(), 3u);
    for (const auto& m : messages)
        EXPECT_EQ(m.receiver, eMessageReceiver::UITop);
}

TEST_F(KwTestTest, ClearStartsTheCareerAgainAndTestOffHidesTheNextPanel)
{
    Registry().SetCheckTestMode(true);
    Panel();
    Registry().myPlayerInfo->AddMoney(777);
    // Saves the extra 777 as well, so Clear faces a stored career and not just a changed player in
    // memory.
    ASSERT_TRUE(Registry().SaveGameData());
    TapButton("Clear");
    EXPECT_EQ(Registry().myPlayerInfo->money(), Registry().initPlayerData()->money());
    TapButton("Test off");
    EXPECT_FALSE(Registry().checkTestMode());
    EXPECT_TRUE(world.Find("UI Root/KwTest(Clone)")->ActiveSelf()); // this one stays
}

TEST_F(KwTestTest, ReloadGoesToTheStartMenuThroughTheLoadingScene)
{
    Registry().SetCheckTestMode(true);
    Panel();
    // Stands in for scene 2, the loading scene, and counts how often it is loaded.
    ReplacedScene loading(2);
    TapButton("Reload");
    harness.Step();
    EXPECT_EQ(loading.loads, 1);
    // The target is handed over through the registry: the loading scene comes up first, and 0 is
    // the start menu it goes on to.
    EXPECT_EQ(Registry().prevSceneNum(), 0);
    EXPECT_EQ(Registry().nextSceneNum(), 0);
}

TEST_F(KwTestTest, SaveSendsTheCareerToTheCloud)
{
    Registry().SetCheckTestMode(true);
    Panel();
    PluginManager::Instance().Init();
    harness.Step(5);
    TapButton("Save");
    harness.Step(3);
    // A missing key is turned into an empty text, so the check fails both when nothing was stored
    // and when the stored text is empty.
    EXPECT_FALSE(PluginManager::Instance().Services()->Cloud().GetString("TessalineSaveData").value_or("").empty());
}

} // namespace
