/*
 * Builds a grid of test buttons from a table and connects each one to a KwTest handler. A handler
 * either changes the player or the game's managers directly, or sends a test message through
 * MessageManager to the opening, loading or office receiver. Handlers that change the player's
 * values then ask the top bar to refresh. The panel sets its own visibility from the test mode
 * when it is first enabled, and its Update delivers a requested event story once the office is
 * listening.
 */
#include "devtools/KwTest.h"

#include "core/GameManager.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "office/MessageManager.h"
#include "platform/PluginManager.h"
#include "ui/ButtonBinding.h"
#include "ui/PopupLayout.h"
#include "uikit/PopupManager.h"

#include <string>

namespace
{
// Registers the builder under the template path during static initialization, before main code
// asks for the template.
const engine::TemplateRegistration s_template(KwTest::kTemplatePath, &KwTest::BuildTemplate);

// Three small columns over the left of the office's window band, where they hide the least.
constexpr int kColumns = 3;
constexpr int kButtonWidth = 116;
constexpr int kButtonHeight = 40;
constexpr float kLeftX = -295.0f;
constexpr float kTopY = 465.0f;

void Send(eMessageReceiver receiver, eMessageType type, const std::string& value = "")
{
    MessageManager::Instance().SendMessage(receiver, type, value);
}

void RefreshTopBar()
{
    Send(eMessageReceiver::UITop, eMessageType::Refresh);
}

// Null while there is no player, so each caller tests the result first.
PlayerInfo* Player()
{
    return GameManager::Instance().myPlayerInfo.get();
}

// Messages carry text, so the rank travels as the decimal number of its enum value.
void StartSubGrade(eSubGrade subGrade)
{
    Send(eMessageReceiver::GameMain, eMessageType::Test_StartSubGrade, std::to_string(static_cast<int>(subGrade)));
}

// One row of the panel: the caption and the member function its click calls on the panel's
// component.
struct TestButton
{
    // Developer captions: the panel is never shown to players.
    const char* caption;
    void (KwTest::*handler)();
};
// The position in this table is the position on the panel, filled row by row: Clear, Test off and
// Reload form the top row. A new entry needs no other layout change, but one put in the middle
// shifts those after it.
constexpr TestButton kButtons[] = {
    { "Clear", &KwTest::OnClickClear },
    { "Test off", &KwTest::DisableTest },
    { "Reload", &KwTest::ReloadScene },
    { "Plugin", &KwTest::OnClickPluginInit },
    { "Pass 100", &KwTest::OnClickPercentUP },
    { "Pass 0", &KwTest::OnClickPercentZero },
    { "Story +", &KwTest::OnClickAddOpeningText },
    { "Tip +", &KwTest::OnClickAddLoadingText },
    { "HP", &KwTest::OnClickResetHP },
    { "Money", &KwTest::OnClickBuyMoney },
    { "Adv.", &KwTest::OnClickResetAdventure },
    { "Grade up", &KwTest::OnClickUpgradeGrade },
    { "Fever", &KwTest::OnClickStartFeverTime },
    { "Save", &KwTest::OnClickSaveData },
    { "Thief", &KwTest::OnClickThief },
    { "Angel", &KwTest::OnClickAngel },
    { "Devil", &KwTest::OnClickDevel },
    { "PT King", &KwTest::OnClickPartTimeJobKing },
    { "Event", &KwTest::OnClickStartEventStory },
};
} // namespace

void KwTest::BuildTemplate(engine::GameObject& root)
{
    auto& test = root.AddComponent<KwTest>();
    test.m_test = &PopupLayout::AddLabel(
        root, "m_test", PopupLayout::kTextSize, PopupLayout::kWhite, { kLeftX, kTopY + 40.0f, 0.0f });
    for (std::size_t i = 0; i < std::size(kButtons); ++i)
    {
        // The steps are 122 across and 46 down, the button size plus a gap of 6. Button 4 is in
        // column 1 of row 1, so it lands at x = -295 + 122 = -173 and y = 465 - 46 = 419. The row
        // relies on integer division.
        const float x = kLeftX + static_cast<float>(i % kColumns) * (kButtonWidth + 6);
        const float y = kTopY - static_cast<float>(i / kColumns) * (kButtonHeight + 6);
        // The object's name is made from the caption, so changing a caption also renames the
        // object.
        engine::UIButton& button = PopupLayout::AddButton(
            root, std::string("btn") + kButtons[i].caption, "Btn_Grey", kButtonWidth, kButtonHeight, { x, y, 0.0f });
        PopupLayout::ButtonLabel(button).SetText(kButtons[i].caption);
        BindClick(button, test, kButtons[i].handler);
    }
}

void KwTest::OnEnable()
{
    // Only the first enabling consults the test mode. Without this guard, activating the panel
    // later would run the check again and could hide it at once.
    if (m_wasEnabled)
        return;
    m_wasEnabled = true;
    GetGameObject().SetActive(GameManager::Instance().checkTestMode());
}

void KwTest::Update()
{
    // The request is static and outlives a scene change, so it can be made before the office
    // exists and waits here until GameMain is attached.
    if (!s_openEventStory || !MessageManager::Instance().IsAttached(eMessageReceiver::GameMain))
        return;
    // Cleared before sending, so one request opens one story and not one per frame.
    s_openEventStory = false;
    Send(eMessageReceiver::GameMain, eMessageType::Test_StartEventStory, "1");
}

void KwTest::OnClickClear()
{
    GameManager& g = GameManager::Instance();
    g.ClearSaveData();
    // Loading again after the clear replaces the data still held in memory.
    g.LoadDataFromLocal();
}

void KwTest::DisableTest()
{
    GameManager::Instance().DisableTestMode();
}

void KwTest::ReloadScene()
{
    GameManager& g = GameManager::Instance();
    // Both scene numbers name StartMenu, while the scene loaded below is Loading.
    g.SetPrevSceneNum(static_cast<int>(eSceneType::StartMenu));
    g.SetNextSceneNum(static_cast<int>(eSceneType::StartMenu));
    // The scene change destroys the popups without closing them.
    PopupManager::Instance().Clear();
    GetWorld().LoadScene(static_cast<int>(eSceneType::Loading));
}

void KwTest::OnClickPluginInit()
{
    PluginManager::Instance().Init();
}

void KwTest::OnClickPercentUP()
{
    // The same message serves both Pass buttons; the text value, 100 or 0, is the only difference.
    Send(eMessageReceiver::Opening, eMessageType::Test_OnClickSkip, "100");
}

void KwTest::OnClickPercentZero()
{
    Send(eMessageReceiver::Opening, eMessageType::Test_OnClickSkip, "0");
}

void KwTest::OnClickAddOpeningText()
{
    Send(eMessageReceiver::Opening, eMessageType::Test_AddOpeningText);
}

void KwTest::OnClickAddLoadingText()
{
    Send(eMessageReceiver::Loading, eMessageType::Test_AddLoadingText);
}

void KwTest::OnClickResetHP()
{
    // Without a player nothing is added, but the top bar is still refreshed.
    if (PlayerInfo* player = Player())
        player->AddHP(300);
    RefreshTopBar();
}

void KwTest::OnClickBuyMoney()
{
    if (PlayerInfo* player = Player())
        player->AddMoney(500000);
    RefreshTopBar();
}

void KwTest::OnClickResetAdventure()
{
    if (PlayerInfo* player = Player())
        player->ResetNumOfPossibleAdventure();
    RefreshTopBar();
}

void KwTest::OnClickUpgradeGrade()
{
    Send(eMessageReceiver::GameMain, eMessageType::Test_UpgrdaeGrade);
}

void KwTest::OnClickStartFeverTime()
{
    Send(eMessageReceiver::GameMain, eMessageType::Test_StartFeverTime);
}

void KwTest::OnClickSaveData()
{
    PluginManager::Instance().SaveDataAtServer(nullptr, false);
}

void KwTest::OnClickThief()
{
    StartSubGrade(eSubGrade::SalaryThief);
}

void KwTest::OnClickAngel()
{
    StartSubGrade(eSubGrade::Angel);
}

void KwTest::OnClickDevel()
{
    StartSubGrade(eSubGrade::Devil);
}

void KwTest::OnClickPartTimeJobKing()
{
    StartSubGrade(eSubGrade::PartTimeJobKing);
}

void KwTest::OnClickStartEventStory()
{
    // Sends an empty value, unlike Update, which sends "1" with the same message.
    Send(eMessageReceiver::GameMain, eMessageType::Test_StartEventStory);
}
