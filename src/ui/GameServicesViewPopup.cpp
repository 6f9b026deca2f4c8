/*
 * Shows either the achievements or the leaderboards in one popup. The template builds a complete
 * frame for each view, and Init switches on the one the request names, adds a row per entry and
 * ends in FinishFrame, which chooses between the summary line and the empty note. Both paths share
 * m_rowCount: AddRow raises it and FinishFrame reads it, so the rows must be in place before the
 * frame is finished.
 */
#include "ui/GameServicesViewPopup.h"

#include "engine/Format.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "platform/LocalizeManager.h"
#include "ui/AchievementViewItem.h"
#include "ui/LeaderboardViewItem.h"
#include "ui/PopupLayout.h"
#include "ui/ScrollListLayout.h"

#include <algorithm>

namespace
{
const engine::TemplateRegistration s_template("Prefabs/GameServicesViewPopup", &GameServicesViewPopup::BuildTemplate);

constexpr int kListWidth = 590;
// The achievements fill the screen and scroll; the two leaderboards fit a shorter panel.
constexpr int kAchievementPanelHeight = 1130;
constexpr int kAchievementListHeight = 900;
constexpr int kLeaderboardPanelHeight = 710;
// Two rows of 240 make 480, so both boards fit without scrolling.
constexpr int kLeaderboardListHeight = 2 * LeaderboardViewItem::kRowHeight;

constexpr engine::Color kGrey { 0x56 / 255.0f, 0x6c / 255.0f, 0x86 / 255.0f, 1.0f };
// The empty list's trophy, still to be won.
constexpr engine::Color kSilhouette { 0.3f, 0.33f, 0.4f, 0.5f };

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}

// Builds one view's panel under its own group, so that Init can show or hide the whole view with a
// single switch.
GameServicesViewPopup::Frame BuildFrame(GameServicesViewPopup& popup, engine::GameObject& root, const std::string& name,
    int panelHeight, int listHeight, int rowHeight)
{
    using namespace PopupLayout;
    GameServicesViewPopup::Frame frame;
    engine::GameObject& group = root.AddChild(name);
    frame.group = group;
    frame.titleLabel = AddPanel(group, kPanelWidth, panelHeight);
    const float top = panelHeight * 0.5f;
    frame.summaryLabel = AddLabel(group, "summaryLabel", kTextSize, kInk, { 0.0f, top - 135.0f, 0.0f }, 560);
    // Places the list by its centre so that its upper edge lies 185 below the panel's. For
    // achievements that is 565 - 185 - 450 = -70, and for leaderboards 355 - 185 - 240 = -70; in
    // both the list ends 45 above the panel's lower edge.
    const float listY = top - 185.0f - listHeight * 0.5f;
    const ScrollListLayout::List list = ScrollListLayout::AddList(
        group, kListWidth, listHeight, { 0.0f, listY, 0.0f }, kListWidth, static_cast<float>(rowHeight), 1);
    frame.scrollView = list.scrollView;
    frame.grid = list.grid;

    engine::GameObject& empty = group.AddChild("empty");
    empty.GetTransform().SetLocalPosition({ 0.0f, listY, 0.0f });
    frame.emptyGroup = empty;
    engine::GameObject& icon = empty.AddChild("icon");
    icon.GetTransform().SetLocalPosition({ 0.0f, 70.0f, 0.0f });
    auto& trophy = icon.AddComponent<engine::UISprite>();
    trophy.SetSpriteName("IconRanking");
    trophy.SizeToPicture(8.0f);
    trophy.SetColor(kSilhouette);
    frame.emptyLabel = AddLabel(empty, "emptyLabel", kTextSize, kGrey, { 0.0f, -30.0f, 0.0f }, 520);

    AddCloseButton(group, kPanelWidth, panelHeight).SetOnClick([&popup] { popup.Close(); });
    return frame;
}
} // namespace

void GameServicesViewPopup::BuildTemplate(engine::GameObject& root)
{
    auto& popup = root.AddComponent<GameServicesViewPopup>();
    PopupLayout::AddDim(root);
    popup.achievementFrame = BuildFrame(popup, root, "achievementView", kAchievementPanelHeight, kAchievementListHeight,
        AchievementViewItem::kRowHeight);
    popup.leaderboardFrame = BuildFrame(popup, root, "leaderboardView", kLeaderboardPanelHeight, kLeaderboardListHeight,
        LeaderboardViewItem::kRowHeight);
}

// Expects a newly built popup: rows are appended to the grid and the row count goes on from its
// last value. Any view other than achievements is shown as leaderboards.
void GameServicesViewPopup::Init(const engine::services::GameViewRequest& request)
{
    PlaySound(PopupSound::Open);
    m_view = request.view;
    const bool achievements = m_view == engine::services::GameView::Achievements;
    achievementFrame.group->SetActive(achievements);
    leaderboardFrame.group->SetActive(!achievements);
    if (achievements)
        BuildAchievementRows(request.achievements);
    else
        BuildLeaderboardRows(request.leaderboards);
}

void GameServicesViewPopup::BuildAchievementRows(const std::vector<engine::services::AchievementRow>& rows)
{
    // Earned ones first, the most recent on top; the rest in the table's order.
    std::vector<const engine::services::AchievementRow*> order;
    // Sorting pointers leaves the request's rows uncopied and in their own order.
    for (const auto& row : rows)
        order.push_back(&row);
    // Unearned rows compare as equal, and the stable sort therefore keeps them in the order
    // received. For example, A unearned, B earned on day 3, C unearned and D earned on day 5 come
    // out as D, B, A, C.
    std::stable_sort(order.begin(), order.end(),
        [](const auto* a, const auto* b)
        {
            if (a->earned != b->earned)
                return a->earned;
            return a->earned && a->earnedAt > b->earnedAt;
        });
    for (const auto* row : order)
        AddRow<AchievementViewItem>(*achievementFrame.grid).Init(*row);
    const auto earned = std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.earned; });
    achievementFrame.titleLabel->SetText(Text("AchievementViewTitle"));
    achievementFrame.summaryLabel->SetText(
        engine::Format(Text("AchievementViewEarnedCount"), static_cast<int>(earned), static_cast<int>(rows.size())));
    FinishFrame(achievementFrame, "AchievementViewEmpty");
}

void GameServicesViewPopup::BuildLeaderboardRows(const std::vector<engine::services::Leaderboard>& boards)
{
    for (const auto& board : boards)
        AddRow<LeaderboardViewItem>(*leaderboardFrame.grid).Init(board);
    leaderboardFrame.titleLabel->SetText(Text("LeaderBoardViewTitle"));
    leaderboardFrame.summaryLabel->SetText(Text("LeaderBoardViewDesc"));
    FinishFrame(leaderboardFrame, "LeaderBoardViewEmpty");
}

void GameServicesViewPopup::FinishFrame(Frame& frame, std::string_view emptyKey)
{
    frame.summaryLabel->GetGameObject().SetActive(m_rowCount > 0);
    frame.emptyGroup->SetActive(m_rowCount == 0);
    frame.emptyLabel->SetText(Text(emptyKey));
    ScrollListLayout::Refresh({ frame.scrollView->Panel(), frame.scrollView.Get(), frame.grid.Get() });
}

// Item must offer a static BuildTemplate that adds an Item component to the new object, because
// that component is fetched as soon as the row is built. The body is in this source file, so only
// code here can instantiate it for further row types.
template <typename Item> Item& GameServicesViewPopup::AddRow(engine::UIGrid& list)
{
    // The count is raised before it is used, so the first row is named scrollViewItem01.
    engine::GameObject& row = GetWorld().Instantiate(
        &Item::BuildTemplate, engine::Format("scrollViewItem{0:00}", ++m_rowCount), &list.GetGameObject());
    return *row.GetComponent<Item>();
}
