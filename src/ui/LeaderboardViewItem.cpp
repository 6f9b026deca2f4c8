/*
 * Lays out and fills one leaderboard row. A small table links the ids of the known boards to their
 * text keys and picture, and Init, NameOf and ScoreOf each look the board up there; a board that
 * is not in the table still gets a row, with a general icon, the services' title and a plain
 * number. BuildTemplate must have set the sprite and label references before Init writes through
 * them.
 */
#include "ui/LeaderboardViewItem.h"

#include "BuildSettings.h"
#include "engine/Format.h"
#include "engine/ui/BoxCollider.h"
#include "platform/LocalizeManager.h"
#include "ui/GameServicesViewText.h"
#include "ui/PopupLayout.h"

#include <string_view>

namespace
{
constexpr int kCardWidth = 570;
// A card is 20 shorter than the row height of 240, which leaves a gap between neighbouring cards.
constexpr int kCardHeight = 220;
constexpr float kTextLeft = -150.0f;
constexpr int kTextWidth = 400;

constexpr engine::Color kGrey { 0x56 / 255.0f, 0x6c / 255.0f, 0x86 / 255.0f, 1.0f };

// The two boards the game reports to, with their texts and picture.
struct Board
{
    std::string_view id;
    const char* nameKey;
    const char* scoreKey;
    const char* icon;
    float iconScale;
};

// Gives null for an unknown id, which callers must handle. The table is static, so the returned
// pointer stays valid after the call.
const Board* BoardOf(const std::string& id)
{
    static const Board kBoards[] = {
        { BuildSettings::kLeaderboardMoney, "LeaderBoardMoney", "LeaderBoardMoneyScore", "GoldIcon_1", 8.0f },
        { BuildSettings::kLeaderboardRetire, "LeaderBoardRetirement", "LeaderBoardRetirementScore", "IconRetire",
            PopupLayout::kPixelScale },
    };
    for (const Board& board : kBoards)
        if (board.id == id)
            return &board;
    return nullptr;
}

engine::UILabel& AddLeftLabel(
    engine::GameObject& root, const std::string& name, int fontSize, const engine::Color& color, float y)
{
    return PopupLayout::AddLeftLabel(root, name, fontSize, color, kTextLeft, y, kTextWidth);
}
} // namespace

void LeaderboardViewItem::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& item = root.AddComponent<LeaderboardViewItem>();
    AddSliced(root, "back", "UpgradeBack01", kCardWidth, kCardHeight, {});
    engine::GameObject& icon = root.AddChild("icon");
    icon.GetTransform().SetLocalPosition({ -205.0f, 15.0f, 0.0f });
    item.iconSprite = icon.AddComponent<engine::UISprite>();
    item.nameLabel = AddLeftLabel(root, "nameLabel", kTextSize, kInk, 60.0f);
    item.scoreLabel = AddLeftLabel(root, "scoreLabel", kTitleSize, kInk, 5.0f);
    item.dateLabel = AddLeftLabel(root, "dateLabel", kTextSize, kGrey, -55.0f);
    // A drag that starts on a row scrolls the list.
    root.AddComponent<engine::BoxCollider>().SetSize(static_cast<float>(kCardWidth), static_cast<float>(kRowHeight));
}

std::string LeaderboardViewItem::NameOf(const engine::services::Leaderboard& board)
{
    const Board* known = BoardOf(board.id);
    const std::string name = known ? LocalizeManager::Instance().Get(known->nameKey) : "";
    // An unknown board and a known one whose text comes back empty both fall back to the services'
    // title.
    return name.empty() ? board.title : name;
}

std::string LeaderboardViewItem::ScoreOf(const engine::services::Leaderboard& board)
{
    const LocalizeManager& texts = LocalizeManager::Instance();
    // Tests whether a score is present, not its value, so a best score of 0 is still shown as a
    // score.
    if (!board.bestScore)
        return texts.Get("LeaderBoardNoScore");
    const std::string number = engine::GroupedNumber(*board.bestScore);
    const Board* known = BoardOf(board.id);
    return known ? engine::Format(texts.Get(known->scoreKey), number) : number;
}

void LeaderboardViewItem::Init(const engine::services::Leaderboard& board)
{
    const Board* known = BoardOf(board.id);
    iconSprite->SetSpriteName(known ? known->icon : "IconRanking");
    iconSprite->SizeToPicture(known ? known->iconScale : PopupLayout::kPixelScale);
    nameLabel->SetText(NameOf(board));
    scoreLabel->SetText(ScoreOf(board));
    scoreLabel->SetColor(board.bestScore ? PopupLayout::kInk : kGrey);
    // The date needs both a score and its time; if either is absent the label is hidden.
    if (board.bestScore && board.bestScoreAt)
        dateLabel->SetText(GameServicesViewText::DateText("LeaderBoardBestOn", *board.bestScoreAt));
    else
        dateLabel->GetGameObject().SetActive(false);
}
