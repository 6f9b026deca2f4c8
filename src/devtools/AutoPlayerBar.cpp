// The bot at the bottom bar: which button it takes, and how it goes through each screen.
#include "core/GameManager.h"
#include "core/UpgradeLadder.h"
#include "devtools/AutoPlayer.h"
#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/scene/World.h"
#include "ui/UIBottom.h"
#include "ui/UpgradePopup.h"
#include "uikit/PopupManager.h"

namespace
{
// How often a player looks at the collection, in game seconds.
constexpr double kCollectionSeconds = 600.0;
// Taps (and drags of the list) before a purchase is given up.
constexpr int kUpgradeTries = 8;

// The order settles ties: AffordableFamily replaces its choice only for a strictly lower price, so
// of two equally cheap rows the family listed first here wins.
constexpr eUpgradeButtonType kFamilies[] = { eUpgradeButtonType::Adventure, eUpgradeButtonType::Work,
    eUpgradeButtonType::Talking, eUpgradeButtonType::Health, eUpgradeButtonType::LeaderShip };

// Gives the name of the family's button on UpgradePopup, for TapActive to look up. None would also
// fall into the default, so ActOnBarPopup tests for None before it calls this.
const char* FamilyButton(eUpgradeButtonType family)
{
    switch (family)
    {
    case eUpgradeButtonType::Adventure:
        return "btnAdventure";
    case eUpgradeButtonType::Work:
        return "btnWork";
    case eUpgradeButtonType::Talking:
        return "btnTalking";
    case eUpgradeButtonType::Health:
        return "btnHealth";
    default:
        return "btnLeaderShip";
    }
}

// A running total over the families. BeginBar keeps it as a baseline and ObserveBar counts
// purchases from its growth.
int UpgradesBought()
{
    int total = 0;
    for (eUpgradeButtonType family : kFamilies)
        total += UpgradeLadder::BoughtCount(family);
    return total;
}

// The cheapest next row the player can pay for now; None when there is none.
eUpgradeButtonType AffordableFamily(const PlayerInfo& player, int& index)
{
    // index is written only together with best, so the caller may use it only when the result is
    // not None.
    eUpgradeButtonType best = eUpgradeButtonType::None;
    int bestPrice = 0;
    for (eUpgradeButtonType family : kFamilies)
    {
        if (family == eUpgradeButtonType::LeaderShip && player.highScoreGrade() <= UpgradePopup::LEADERSHIP_GRADE)
            continue;
        const int next = UpgradeLadder::NextIndex(family);
        // Rows count up to and including RowCount, so a next index beyond it means the family is
        // bought out.
        if (next > UpgradeLadder::RowCount(family))
            continue;
        const auto row = UpgradeLadder::GetRow(family, next);
        // With 500 money and next rows at 300, 200 and 200, the first is taken, the second
        // replaces it and the third does not. A row at 600 is never considered.
        if (row && row->price <= player.money() && (best == eUpgradeButtonType::None || row->price < bestPrice))
        {
            best = family;
            bestPrice = row->price;
            index = next;
        }
    }
    return best;
}
} // namespace

// Tries one button per call in a fixed order of preference: job, adventure, upgrade, collection.
// False means that nothing was tapped, either because the bar is not usable now or because no
// button applies.
bool AutoPlayer::ActBar()
{
    const GameManager& g = GameManager::Instance();
    UIBottom* bar = engine::World::Instance().FindComponent(m_bar);
    if (!bar || g.isFeverTime() || !g.myPlayerInfo)
        return false;
    const PlayerInfo& p = *g.myPlayerInfo;
    const bool jobOffered = !g.isCheckPartTimeJobTime() || g.partTimeJobChargeTime() <= engine::Clock::Now();
    if (jobOffered && bar->btnPartTimeJob)
        return TapObject(bar->btnPartTimeJob->GetGameObject());
    if (p.grade() > static_cast<int>(eGrade::Intern) && p.numOfPossibleAdventure() > 0 && bar->btnAdventure)
        return TapObject(bar->btnAdventure->GetGameObject());
    int index = 0;
    if (const eUpgradeButtonType family = AffordableFamily(p, index);
        family != eUpgradeButtonType::None && bar->btnUpgrade)
    {
        // The choice is stored before the tap because the screens that open next read it:
        // ActOnBarPopup picks the family's button and ActOnUpgradeList finds the row.
        m_upgradeFamily = family;
        m_upgradeIndex = index;
        m_upgradeTries = 0;
        return TapObject(bar->btnUpgrade->GetGameObject());
    }
    if (m_gameSeconds >= m_nextCollection && bar->btnCollection)
    {
        // The next visit is set before the tap, so a tap that fails also waits the full 600
        // seconds.
        m_nextCollection = m_gameSeconds + kCollectionSeconds;
        return TapObject(bar->btnCollection->GetGameObject());
    }
    return false;
}

// Three answers: nullopt when the popup is not one of the bar's, false when it is but nothing was
// done, true when the bot acted.
std::optional<bool> AutoPlayer::ActOnBarPopup(const std::string& type, engine::GameObject& popup)
{
    if (type == "AdventurePopup")
        return TapActive(popup, "blackBack"); // every tap moves the story on
    if (type == "AdventureConfirmPopup")
    {
        // It waits under the story until the outcome closes it.
        if (PopupManager::Instance().IsContainPopup("AdventurePopup"))
            return false;
        return TapActive(popup, "btnOk");
    }
    if (type == "UpgradePopup")
        return TapActive(
            popup, m_upgradeFamily == eUpgradeButtonType::None ? "btnClose" : FamilyButton(m_upgradeFamily));
    if (type == "UpgradeViewPopup")
        return ActOnUpgradeList(popup);
    return std::nullopt;
}

bool AutoPlayer::ActOnUpgradeList(engine::GameObject& list)
{
    if (m_upgradeFamily == eUpgradeButtonType::None)
        return TapActive(list, "btnClose");
    engine::GameObject* buy = list.Find(engine::Format("scrollView/grid/scrollViewItem{0:00}/btnBuy", m_upgradeIndex));
    // The count goes up on each call, so calls one to eight may tap or drag and the ninth gives
    // up. Dropping the family makes the later calls close the screens.
    if (++m_upgradeTries > kUpgradeTries || !buy || !buy->ActiveInHierarchy())
    {
        m_upgradeFamily = eUpgradeButtonType::None;
        return TapActive(list, "btnClose");
    }
    if (TapObject(*buy))
    {
        // Once the buy button is tapped the family is cleared, so the next call closes the list
        // instead of buying again.
        m_upgradeFamily = eUpgradeButtonType::None;
        return true;
    }
    // The row lies below the window: drag the list up by most of its height, as a finger would.
    m_harness->Drag(0.0f, -300.0f, 0.0f, 300.0f);
    m_gameSeconds += engine::Harness::kFrameTime;
    m_clockSeconds += engine::Harness::kFrameTime;
    return true;
}

void AutoPlayer::BeginBar()
{
    const PlayerInfo& p = *GameManager::Instance().myPlayerInfo;
    m_lastUpgrades = UpgradesBought();
    m_lastAdventuresWon = p.totalAdventureSuccessCount();
    m_lastAdventuresLost = p.totalAdventureFailCount();
    m_lastPartTimeJobs = p.partTimeJobCount();
}

void AutoPlayer::ObserveBar()
{
    const PlayerInfo& p = *GameManager::Instance().myPlayerInfo;
    const int upgrades = UpgradesBought();
    // Only growth counts: from 5 to 7 adds 2, while a counter that fell from 5 to 0 adds 0 instead
    // of taking 5 away.
    m_current.upgradesBought += std::max(upgrades - m_lastUpgrades, 0);
    m_current.adventuresWon += std::max(p.totalAdventureSuccessCount() - m_lastAdventuresWon, 0);
    m_current.adventuresLost += std::max(p.totalAdventureFailCount() - m_lastAdventuresLost, 0);
    m_current.partTimeJobs += std::max(p.partTimeJobCount() - m_lastPartTimeJobs, 0);
    // Takes new baselines, so that the same purchase or adventure is not added again at the next
    // call.
    BeginBar();
}
