/*
 * Builds and fills one card in the achievement list. BuildTemplate creates the background, icon,
 * three labels and touch area and stores them in the item; Init then fills them from a services
 * row and uses the widgets unchecked, so it needs an item that has been wired that way. The row's
 * id leads to the game's own achievement data, which gives the icon and the localized texts, and
 * the services' own title and description stand in when that data is missing.
 */
#include "ui/AchievementViewItem.h"

#include "core/AchievementData.h"
#include "core/Defines.h"
#include "engine/Format.h"
#include "engine/ui/BoxCollider.h"
#include "platform/LocalizeManager.h"
#include "ui/GameServicesViewText.h"
#include "ui/PopupLayout.h"

namespace
{
constexpr int kCardWidth = 570;
constexpr int kCardHeight = 190;
// The card reaches 285 to each side of its centre. Text runs from -160 to 250, which leaves 35
// free on the right, and the icon is centred 70 in from the left edge.
constexpr float kTextLeft = -160.0f;
constexpr int kTextWidth = 410;
constexpr float kIconX = -215.0f;

// Used for the description in both states, and for the name and date line while the row is not
// earned.
constexpr engine::Color kGrey { 0x56 / 255.0f, 0x6c / 255.0f, 0x86 / 255.0f, 1.0f };
constexpr engine::Color kEarnedGreen { 0x25 / 255.0f, 0x71 / 255.0f, 0x79 / 255.0f, 1.0f };
// A picture not earned yet shows as a dark silhouette.
constexpr engine::Color kSilhouette { 0.3f, 0.33f, 0.4f, 0.6f };

// Earned rows are warm cards; the rest stay grey until the player gets there.
constexpr const char* kEarnedBack = "UpgradeBack01";
constexpr const char* kLockedBack = "LockedRowBack";

// Tiers of one goal share a picture. The number is cast without a range check, so an unknown type
// ends in the default and still gets an icon.
const char* IconOf(int type)
{
    switch (static_cast<eAchievementType>(type))
    {
    case eAchievementType::Interview_5:
    case eAchievementType::Interview_10:
    case eAchievementType::Interview_30:
        return "HelpIcon";
    case eAchievementType::Retirement_10:
    case eAchievementType::Retirement_20:
    case eAchievementType::Retirement_40:
    case eAchievementType::Retirement_60:
        return "IconRetire";
    case eAchievementType::Adventure_10:
    case eAchievementType::Adventure_30:
    case eAchievementType::Adventure_60:
        return "IconAdventure";
    case eAchievementType::PartTimeJob_10:
    case eAchievementType::PartTimeJob_30:
    case eAchievementType::PartTimeJob_60:
        return "PartTimeJobIcon_1";
    case eAchievementType::EarnMoney_10000:
    case eAchievementType::EarnMoney_100000:
    case eAchievementType::EarnMoney_1000000:
    case eAchievementType::EarnMoney_10000000:
    case eAchievementType::Lotto:
        return "GoldIcon_1";
    case eAchievementType::SNS:
    case eAchievementType::Review:
    case eAchievementType::Bonus:
        return "GoodIcon";
    case eAchievementType::Car:
        return "CarIcon";
    case eAchievementType::Married:
        return "MarryIcon";
    case eAchievementType::House:
        return "HouseIcon";
    case eAchievementType::EmployerSecret:
        return "EventIcon";
    default:
        return "IconRanking";
    }
}

// Fixes the text size, left edge and width, so the three labels line up and differ only in colour
// and height.
engine::UILabel& AddLeftLabel(engine::GameObject& root, const std::string& name, const engine::Color& color, float y)
{
    return PopupLayout::AddLeftLabel(root, name, PopupLayout::kTextSize, color, kTextLeft, y, kTextWidth);
}
} // namespace

void AchievementViewItem::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& item = root.AddComponent<AchievementViewItem>();
    // The locked picture is only a starting value; Init sets the background for either state.
    item.backSprite = AddSliced(root, "back", kLockedBack, kCardWidth, kCardHeight, {});
    engine::GameObject& icon = root.AddChild("icon");
    icon.GetTransform().SetLocalPosition({ kIconX, 0.0f, 0.0f });
    // No picture is given here, because it depends on the achievement; Init chooses it and sizes
    // the sprite to match.
    item.iconSprite = icon.AddComponent<engine::UISprite>();
    // The request may wrap to three lines between the name and the date.
    item.nameLabel = AddLeftLabel(root, "nameLabel", kInk, 65.0f);
    item.descLabel = AddLeftLabel(root, "descLabel", kGrey, 0.0f);
    // Green is the earned colour. Init replaces it only on rows not earned yet, so earned rows
    // rely on the value set here.
    item.dateLabel = AddLeftLabel(root, "dateLabel", kEarnedGreen, -65.0f);
    // A drag that starts on a row scrolls the list.
    root.AddComponent<engine::BoxCollider>().SetSize(static_cast<float>(kCardWidth), static_cast<float>(kRowHeight));
}

// The number is padded to two digits, so type 3 looks up AchievementName03. The services' title is
// used in two cases: no data for the id, or an empty localized name.
std::string AchievementViewItem::NameOf(const engine::services::AchievementRow& row)
{
    const AchievementData* data = GameServicesViewText::AchievementDataOf(row.description.id);
    // A row the texts lack still shows something to read.
    const std::string name
        = data ? LocalizeManager::Instance().Get(engine::Format("AchievementName{0:00}", data->type())) : "";
    return name.empty() ? row.description.title : name;
}

std::string AchievementViewItem::DescOf(const engine::services::AchievementRow& row)
{
    const AchievementData* data = GameServicesViewText::AchievementDataOf(row.description.id);
    if (!data)
        return row.description.description;
    // Two formats are nested: the inner one builds the text key, and the text found there is
    // itself a pattern that receives the goal count with its digits grouped. A count of 10000 is
    // thus written into the sentence of the current language.
    return engine::Format(LocalizeManager::Instance().Get(engine::Format("AchievementDesc{0:00}", data->type())),
        engine::GroupedNumber(data->checkCount()));
}

void AchievementViewItem::Init(const engine::services::AchievementRow& row)
{
    const AchievementData* data = GameServicesViewText::AchievementDataOf(row.description.id);
    backSprite->SetSpriteName(row.earned ? kEarnedBack : kLockedBack);
    // A row without data passes 0, which goes through the same switch as a real type.
    iconSprite->SetSpriteName(IconOf(data ? data->type() : 0));
    // Must follow the sprite name, since the size is taken from the picture just chosen.
    iconSprite->SizeToPicture(PopupLayout::kPixelScale);
    iconSprite->SetColor(row.earned ? PopupLayout::kWhite : kSilhouette);
    nameLabel->SetText(NameOf(row));
    nameLabel->SetColor(row.earned ? PopupLayout::kInk : kGrey);
    descLabel->SetText(DescOf(row));
    // The date line has three outcomes: a grey "not yet" text, the date it was earned, or, for an
    // earned row that carries no time, a hidden label.
    if (!row.earned)
    {
        dateLabel->SetColor(kGrey);
        dateLabel->SetText(LocalizeManager::Instance().Get("AchievementNotYet"));
    }
    else if (row.earnedAt)
        dateLabel->SetText(GameServicesViewText::DateText("AchievementEarnedOn", *row.earnedAt));
    else
        dateLabel->GetGameObject().SetActive(false);
}
