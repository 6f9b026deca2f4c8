#include "ui/GameServicesViewPopup.h"

#include "engine/Format.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "platform/LocalizeManager.h"
#include "ui/AchievementViewItem.h"
#include "ui/LeaderboardViewItem.h"
#include "ui/PopupLayout.h"
#include "ui/PopupManager.h"
#include "ui/ScrollListLayout.h"

#include <algorithm>

namespace
{
const engine::TemplateRegistration s_template("Prefabs/GameServicesViewPopup", &GameServicesViewPopup::BuildTemplate);

constexpr int kPanelHeight = 1120;
constexpr int kListWidth = 590;
constexpr int kListHeight = 910;
constexpr float kListY = -65.0f;
constexpr float kSummaryY = 425.0f;

constexpr engine::Color kGrey { 0x56 / 255.0f, 0x6c / 255.0f, 0x86 / 255.0f, 1.0f };

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}

ScrollListLayout::List AddList(engine::GameObject& root, const std::string& name, int rowHeight)
{
    const ScrollListLayout::List list = ScrollListLayout::AddList(
        root, kListWidth, kListHeight, { 0.0f, kListY, 0.0f }, kListWidth, static_cast<float>(rowHeight), 1);
    list.scrollView->GetGameObject().SetName(name);
    return list;
}
} // namespace

void GameServicesViewPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<GameServicesViewPopup>();
    AddDim(root);
    popup.titleLabel = AddPanel(root, kPanelWidth, kPanelHeight);
    popup.summaryLabel = AddLabel(root, "summaryLabel", kTextSize, kInk, { 0.0f, kSummaryY, 0.0f }, 560);

    const ScrollListLayout::List achievements = AddList(root, "achievementList", AchievementViewItem::kRowHeight);
    popup.achievementScrollView = achievements.scrollView;
    popup.achievementGrid = achievements.grid;
    const ScrollListLayout::List leaderboards = AddList(root, "leaderboardList", LeaderboardViewItem::kRowHeight);
    popup.leaderboardScrollView = leaderboards.scrollView;
    popup.leaderboardGrid = leaderboards.grid;

    popup.emptyLabel = AddLabel(root, "emptyLabel", kTextSize, kGrey, { 0.0f, kListY, 0.0f }, 520);
    AddCloseButton(root, kPanelWidth, kPanelHeight).SetOnClick([&popup] { popup.Close(); });
}

void GameServicesViewPopup::Show()
{
    m_coveredPopup = PopupManager::Instance().m_topPopup;
}

void GameServicesViewPopup::Init(const engine::services::GameViewRequest& request)
{
    PlayEffect(eEffectSoundType::PopupOpen);
    m_view = request.view;
    const bool achievements = m_view == engine::services::GameView::Achievements;
    achievementScrollView->GetGameObject().SetActive(achievements);
    leaderboardScrollView->GetGameObject().SetActive(!achievements);
    titleLabel->SetText(Text(achievements ? "AchievementViewTitle" : "LeaderBoardViewTitle"));
    if (achievements)
        BuildAchievementRows(request.achievements);
    else
        BuildLeaderboardRows(request.leaderboards);
    emptyLabel->GetGameObject().SetActive(m_rowCount == 0);
    emptyLabel->SetText(Text(achievements ? "AchievementViewEmpty" : "LeaderBoardViewEmpty"));
}

void GameServicesViewPopup::BuildAchievementRows(const std::vector<engine::services::AchievementRow>& rows)
{
    // Earned ones first, the most recent on top; the rest in the table's order.
    std::vector<const engine::services::AchievementRow*> order;
    for (const auto& row : rows)
        order.push_back(&row);
    std::stable_sort(order.begin(), order.end(),
        [](const auto* a, const auto* b)
        {
            if (a->earned != b->earned)
                return a->earned;
            return a->earned && a->earnedAt > b->earnedAt;
        });
    for (const auto* row : order)
        AddRow<AchievementViewItem>(*achievementGrid).Init(*row);
    const auto earned = std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.earned; });
    summaryLabel->SetText(
        engine::Format(Text("AchievementViewEarnedCount"), static_cast<int>(earned), static_cast<int>(rows.size())));
    summaryLabel->GetGameObject().SetActive(!rows.empty());
    ScrollListLayout::Refresh({ achievementScrollView->Panel(), achievementScrollView.Get(), achievementGrid.Get() });
}

void GameServicesViewPopup::BuildLeaderboardRows(const std::vector<engine::services::Leaderboard>& boards)
{
    for (const auto& board : boards)
        AddRow<LeaderboardViewItem>(*leaderboardGrid).Init(board);
    summaryLabel->SetText(Text("LeaderBoardViewDesc"));
    summaryLabel->GetGameObject().SetActive(!boards.empty());
    ScrollListLayout::Refresh({ leaderboardScrollView->Panel(), leaderboardScrollView.Get(), leaderboardGrid.Get() });
}

template <typename Item> Item& GameServicesViewPopup::AddRow(engine::UIGrid& list)
{
    engine::GameObject& row = GetWorld().Instantiate(
        &Item::BuildTemplate, engine::Format("scrollViewItem{0:00}", ++m_rowCount), &list.GetGameObject());
    return *row.GetComponent<Item>();
}

void GameServicesViewPopup::Close()
{
    if (GetGameObject().IsDestroying())
        return;
    const engine::ObjectRef<engine::GameObject> covered = m_coveredPopup;
    UIBase::Close();
    PopupManager& popups = PopupManager::Instance();
    if (covered && !covered->IsDestroying() && covered->ActiveInHierarchy() && !popups.m_topPopup)
        popups.m_topPopup = covered;
}
