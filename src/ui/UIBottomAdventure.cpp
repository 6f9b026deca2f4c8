// The bar's adventure: which popup its button opens, the charge of one adventure, the story
// and the rewards or penalties of its outcome.
#include "core/AdventureOutcome.h"
#include "core/GameManager.h"
#include "engine/Format.h"
#include "office/OfficeSound.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "ui/AdventureChargePopup.h"
#include "ui/AdventureConfirmPopup.h"
#include "ui/AdventurePopup.h"
#include "ui/CommonPopup.h"
#include "ui/UIBottom.h"
#include "uikit/PopupManager.h"

namespace
{
std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}
} // namespace

// Opens one of three popups: a notice for an intern, whatever the stock; the charge popup when no
// adventure is left; otherwise the question whether to go.
void UIBottom::OnClickAdventure()
{
    GameManager& gm = GameManager::Instance();
    const PlayerInfo* player = gm.myPlayerInfo.get();
    // Tested before the pause, because a return after it would leave the office paused with no
    // popup to resume it.
    if (gm.isFeverTime() || !player)
        return;
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    gm.SetGamePause();
    PopupManager& popups = PopupManager::Instance();
    const std::string title = Text("Adventure");
    // Chosen on the stock held now: a charge that fell due is credited by the refresh below.
    UIBase* opened = nullptr;
    if (player->grade() == static_cast<int>(eGrade::Intern))
    {
        if (CommonPopup* notice = popups.Show<CommonPopup>(true))
        {
            notice->Init(title, Text("AdventureNotAvailable"));
            opened = notice;
        }
    }
    else if (player->numOfPossibleAdventure() <= 0)
    {
        if (AdventureChargePopup* charge = popups.Show<AdventureChargePopup>(true))
        {
            charge->Init(
                title, [this] { ClickAdventureAD(); }, [this] { RefreshButtonNewImg(); });
            opened = charge;
        }
    }
    else if (AdventureConfirmPopup* confirm = popups.Show<AdventureConfirmPopup>(true))
    {
        confirm->Init(title, [this] { ShowAdventurePopup(); });
        opened = confirm;
    }
    // Sets the popup's close callback to resume the office, or resumes at once when opened is
    // null. It replaces any close callback set earlier, so none should be set above.
    FinishMenuClick(opened, 5);
}

void UIBottom::ClickAdventureAD()
{
    StartRoutine(ChargeAdventure(), "ChargeAdventure");
}

// Adds one adventure to the stock a frame after the request, then swaps the charge popup for a
// success notice. The stock is raised before RefreshButtonNewImg so that the badge counts it.
engine::Routine UIBottom::ChargeAdventure()
{
    co_await engine::WaitForFrame();
    GameManager& gm = GameManager::Instance();
    gm.SetAdventureADChargeTime();
    gm.SetIsCheckAdventureADTime(true);
    if (gm.myPlayerInfo)
        gm.myPlayerInfo->AddNumOfPossibleAdventure(1);
    PopupManager::Instance().Close<AdventureChargePopup>();
    RefreshButtonNewImg();
    CommonPopup* notice = PopupManager::Instance().Show<CommonPopup>(true);
    // Returning here is fine for the pause: the closed charge popup has already resumed the
    // office.
    if (!notice)
        co_return;
    // The charge popup's close resumed the office; the notice holds it again until it closes.
    gm.SetGamePause();
    notice->Init(Text("AdventureChargingSuccessTitle"), Text("AdventureChargingSuccessDesc"));
    notice->SetCloseCallback([this] { GameResume(); });
}

// Draws a random adventure and opens its story. The stock is reduced and the adventure counted
// only once both the data and the popup exist, so a failure of either uses up no adventure.
void UIBottom::ShowAdventurePopup()
{
    GameManager& gm = GameManager::Instance();
    PlayerInfo* player = gm.myPlayerInfo.get();
    if (!player)
        return;
    gm.SetAdventureChargeTime();
    const AdventureData* data = gm.GetRandomAdventureData();
    if (!data)
        return;
    PopupManager& popups = PopupManager::Instance();
    // False keeps the back key from closing the story, whose end has to go through the callback
    // below.
    AdventurePopup* story = popups.Show<AdventurePopup>(false);
    if (!story)
        return;
    player->MinusNumOfPossibleAdventure(1);
    player->AddAdventureCount(1);
    const int index = data->index();
    // The outcome is settled before the story is told: the popup gets the result in Init, and its
    // callback brings a flag back to choose between success and failure.
    const bool checkGameEnd = gm.CheckGameEnd(eGameEndType::AdventureFail, index);
    // The index is written with two digits into the text keys: 3 reads AdventureTitle03,
    // AdventureDesc01_03 and AdventureDesc02_03.
    story->Init(index, data->retirementIndex(), Text(engine::Format("AdventureTitle{0:00}", index)),
        Text(engine::Format("AdventureDesc01_{0:00}", index)), Text(engine::Format("AdventureDesc02_{0:00}", index)),
        checkGameEnd, [this](int i, bool fails) { CloseAdventurePopup(i, fails); });
    PluginManager::Instance().ReportAchievementAdventure();
}

// Shows the outcome over the story. The story itself is closed later, by FinishAdventure.
void UIBottom::CloseAdventurePopup(int index, bool checkGameEnd)
{
    if (checkGameEnd)
        ShowAdventureFailPopup(index);
    else
        ShowAdventureSuccessPopup(index);
    RefreshButtonNewImg();
}

void UIBottom::ShowAdventureSuccessPopup(int index)
{
    GameManager& gm = GameManager::Instance();
    OfficeSound::PlayEffect(eEffectSoundType::PromotionSuccess);
    if (gm.myPlayerInfo)
        gm.myPlayerInfo->AddTotalAdventureSuccessCount(1);
    CommonPopup* notice = PopupManager::Instance().Show<CommonPopup>(true);
    const AdventureData* data = gm.GetAdventureData(index);
    // The reward is applied even when the notice could not be made; without data there is no
    // reward and the lines stay empty.
    const std::string lines = data ? AdventureOutcome::ApplySuccess(*data, MoneyAdded()) : std::string();
    if (notice)
    {
        notice->Init(Text("AdventureSuccess"), Text("AdventureSuccessDesc"), lines);
        notice->SetCloseCallback([this] { FinishAdventure(true); });
    }
    else
        FinishAdventure(true);
}

// A failure ends the career unless the adventure is the safe one or the player is President; those
// two get a notice and play on.
void UIBottom::ShowAdventureFailPopup(int index)
{
    GameManager& gm = GameManager::Instance();
    PlayerInfo* player = gm.myPlayerInfo.get();
    if (!player)
        return;
    player->AddTotalAdventureFailCount(1);
    const AdventureData* data = gm.GetAdventureData(index);
    // Applied before the cases part, so the penalty also falls on a career that ends below.
    const std::string lines = data ? AdventureOutcome::ApplyFail(*data, MoneyAdded()) : std::string();
    PopupManager& popups = PopupManager::Instance();
    const bool president = player->grade() == static_cast<int>(eGrade::President);
    if (index != AdventurePopup::SAFE_ADVENTURE_INDEX && !president)
    {
        // Closing the question runs its close callback, which resumes the office, so this has to
        // come before the end callback takes over.
        popups.Close<AdventureConfirmPopup>();
        if (m_gameEndCallback)
            m_gameEndCallback(eGameEndType::AdventureFail, index);
        return;
    }
    OfficeSound::PlayEffect(eEffectSoundType::PromotionFail);
    CommonPopup* notice = popups.Show<CommonPopup>(true);
    // The safe adventure has a failure text of its own, found by index, and lists the penalty; a
    // President failing another one gets the general text without lines.
    if (notice && index == AdventurePopup::SAFE_ADVENTURE_INDEX)
        notice->Init(Text("AdventureFail"), Text(engine::Format("AdventureResultFail{0:00}", index)), lines);
    else if (notice)
        notice->Init(Text("AdventureFail"), Text("AdventureFailDesc"));
    if (notice)
        notice->SetCloseCallback([this] { FinishAdventure(false); });
    else
        FinishAdventure(false);
}

// Both outcomes that go on end here, through the notice's close or directly when there is no
// notice. The popups are closed before the office resumes, and the local save follows the applied
// outcome; only a success is also saved at the server.
void UIBottom::FinishAdventure(bool saveAtServer)
{
    PopupManager& popups = PopupManager::Instance();
    popups.Close<AdventurePopup>();
    popups.Close<AdventureConfirmPopup>();
    GameResume();
    GameManager::Instance().SaveGameData();
    if (saveAtServer)
        PluginManager::Instance().SaveDataAtServer(nullptr, false);
    // The top bar shows the outcome, and a promotion it made due is reviewed, only now that
    // the story and its notice are gone: a review opened under them would resume the office
    // with them still open.
    if (m_UITopRefreshCallback)
        m_UITopRefreshCallback();
}

AdventureOutcome::MoneyAddedCallback UIBottom::MoneyAdded()
{
    // The member is tested when money is added, not when this is made, so a callback set in
    // between still counts.
    return [this](int addMoney)
    {
        if (m_checkAddMoneyAchievementCallback)
            m_checkAddMoneyAchievementCallback(addMoney);
    };
}

void UIBottom::GameResume()
{
    GameManager::Instance().SetGameResume();
}
