/*
 * Shows the grade or the retirement collection as a scrolling list with a progress bar. Init
 * stores the type, sets the headings and progress, and has the matching builder make the rows;
 * AddRow reads the stored type to give each row its click handler. A tapped cell comes back
 * through OnClickGradeItem or OnClickRetirementItem, which hide this popup, put it in the history
 * and open the detail popup with the texts for that entry. If the detail can't be shown, the
 * history popup is brought back.
 */
#include "ui/CollectionViewPopup.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "platform/LocalizeManager.h"
#include "ui/AdventurePopup.h"
#include "ui/CollectionDetailPopup.h"
#include "ui/CollectionViewItem.h"
#include "ui/PopupLayout.h"
#include "ui/ScrollListLayout.h"
#include "uikit/PopupManager.h"

#include <cmath>

namespace
{
const engine::TemplateRegistration s_template("Prefabs/CollectionViewPopup", &CollectionViewPopup::BuildTemplate);

constexpr int kPanelHeight = 1100;
constexpr int kListHeight = 760;

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}
} // namespace

void CollectionViewPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<CollectionViewPopup>();
    AddDim(root);
    popup.titleLabel = AddPanel(root, kPanelWidth, kPanelHeight);
    popup.subTitleLabel = AddLabel(root, "subTitleLabel", kTextSize, kInk, { -200.0f, 410.0f, 0.0f });

    engine::GameObject& bar = root.AddChild("progressBar");
    bar.GetTransform().SetLocalPosition({ 40.0f, 410.0f, 0.0f });
    AddSliced(bar, "back", "ProgressBack", 300, 35, {});
    // The fill is 10 smaller than its back in both directions, which leaves a rim of 5 around it.
    engine::UISprite& fill = AddSliced(bar, "fill", "ProgressFill", 290, 25, {});
    auto& progress = bar.AddComponent<engine::UIProgressBar>();
    progress.SetForeground(&fill);
    popup.progressBar = progress;
    popup.percentLabel = AddLabel(root, "percentLabel", kTextSize, kInk, { 250.0f, 410.0f, 0.0f });
    popup.bonusLabel = AddLabel(root, "bonusLabel", kTextSize, kInk, { 0.0f, 360.0f, 0.0f }, 560);

    // One grid entry is a whole row of three cells, so the height passed is that of the row, with
    // room for the names, and not that of a cell.
    const ScrollListLayout::List list = ScrollListLayout::AddList(
        root, 590, kListHeight, { 0.0f, -80.0f, 0.0f }, 590.0f, static_cast<float>(CollectionViewItem::kRowHeight), 1);
    popup.scrollViewPanel = list.scrollViewPanel;
    popup.scrollView = list.scrollView;
    popup.grid = list.grid;
    AddCloseButton(root, kPanelWidth, kPanelHeight).SetOnClick([&popup] { popup.Close(); });
}

// Call it once per popup: rows are only ever added, so a second call would put another set below
// the first.
void CollectionViewPopup::Init(eCollectionButtonType type, UIBottomRefreshCallback uiBottomRefreshCallback)
{
    // Stored before the rows are built, because AddRow picks the click handler by it.
    m_buttonType = type;
    m_UIBottomRefreshCallback = std::move(uiBottomRefreshCallback);
    subTitleLabel->SetText(Text("AchievementPercent"));
    // Hidden first and shown again for endings only; the grade list has no bonus line.
    bonusLabel->GetGameObject().SetActive(false);
    const GameManager& gm = GameManager::Instance();
    if (type == eCollectionButtonType::Retirement)
    {
        titleLabel->SetText(Text("ReasonForRetirement"));
        const int reached = gm.GetMyRetirementListCount();
        // One entry of the data list is left out of the total: with 41 entries, 10 endings reached
        // give 10 / 40 = 0.25. The check below keeps a list of one entry or none from dividing by
        // zero or less.
        const int listed = static_cast<int>(gm.retirementDataList().size()) - 1;
        SetProgress(reached == 0 || listed <= 0 ? 0.0f : static_cast<float>(reached) / listed);
        BuildRetirementItems();
        bonusLabel->GetGameObject().SetActive(true);
        // One percent for each full tenth of the bar: 0.25 * 10 = 2.5 is cut to 2. It reads the
        // bar, so SetProgress has to run before it.
        bonusLabel->SetText(engine::Format("{0} : {1} +{2}%", Text("RetirementAchievementBonus"),
            Text("PromotionPercent"), static_cast<int>(progressBar->Value() * 10.0f)));
    }
    else
    {
        titleLabel->SetText(Text("Grade"));
        const PlayerInfo* player = gm.myPlayerInfo.get();
        const int grades = static_cast<int>(gm.gradeDataList().size());
        // Measures the highest rank against the number of ranks: grade 6 of 12 gives 0.5. Titles
        // are listed below but don't move the bar.
        SetProgress(player && grades > 0 ? static_cast<float>(player->highScoreGrade()) / grades : 0.0f);
        BuildGradeItems();
    }
    // Puts the clip offset back to zero and keeps its size, then refreshes the layout, which has
    // to wait until the rows are in the grid.
    const engine::ClipRegion region = scrollViewPanel->GetClipRegion();
    scrollViewPanel->SetClipRegion({ 0.0f, 0.0f, region.width, region.height });
    ScrollListLayout::Refresh({ scrollViewPanel.Get(), scrollView.Get(), grid.Get() });
}

void CollectionViewPopup::Start()
{
    PlaySound(PopupSound::Open);
    scrollView->ResetPosition();
}

// The text is taken from the bar's own value, so the two agree. The fraction is cut, not rounded:
// 1 of 3 shows 33 %, and 100 % appears only when the bar is full.
void CollectionViewPopup::SetProgress(float value)
{
    progressBar->SetValue(value);
    percentLabel->SetText(engine::Format("{0} %", static_cast<int>(progressBar->Value() * 100.0f)));
}

// Makes a row under the grid and initialises it before handing it out, since SetItemInfo depends
// on the stored type. The result is null if the row has no CollectionViewItem, which is why the
// builders test it. The click lambdas hold this, so a row must not be used after its popup is
// gone.
CollectionViewItem* CollectionViewPopup::AddRow()
{
    engine::GameObject& row = GetWorld().Instantiate(&CollectionViewItem::BuildTemplate,
        engine::Format("scrollViewItem{0:00}", ++m_rowCount), &grid->GetGameObject());
    row.GetTransform().SetLocalScale({ 1.0f, 1.0f, 1.0f });
    auto* item = row.GetComponent<CollectionViewItem>();
    if (item && m_buttonType == eCollectionButtonType::Retirement)
        item->Init(m_buttonType, [this](int index) { OnClickRetirementItem(index); });
    else if (item)
        item->Init(m_buttonType, [this](int grade) { OnClickGradeItem(grade); });
    return item;
}

void CollectionViewPopup::BuildRetirementItems()
{
    const GameManager& gm = GameManager::Instance();
    CollectionViewItem* row = nullptr;
    int seq = 0;
    // The safe adventure's failure never ends a career, so its ending is never reached: it is
    // left out like the hidden one, and the rows are the endings the bar counts (all but one).
    const AdventureData* safe = gm.GetAdventureData(AdventurePopup::SAFE_ADVENTURE_INDEX);
    // Without data for that adventure this falls back to the hidden index, so the test in the loop
    // leaves out nothing further.
    const int unreachable = safe ? safe->retirementIndex() : HIDDEN_RETIREMENT_INDEX;
    for (const auto& [index, data] : gm.retirementDataList())
    {
        if (index == HIDDEN_RETIREMENT_INDEX || index == unreachable)
            continue;
        // A new row starts at seq 0, 3, 6 and so on. Eight listed endings make three rows, the
        // last with two cells.
        if (seq % CollectionViewItem::kCells == 0)
            row = AddRow();
        if (row)
            row->SetItemInfo(
                index, Text(engine::Format("RetirementTitle{0:00}", index)), seq, gm.GetMyRetirementIsNew(index));
        // Counts listed endings only, so the ones left out make no gap in the cells or in the
        // running numbers.
        ++seq;
    }
}

void CollectionViewPopup::BuildGradeItems()
{
    const GameManager& gm = GameManager::Instance();
    CollectionViewItem* row = nullptr;
    int seq = 0;
    // Shared by both loops and captures row and seq by reference, which is what lets titles follow
    // on: after 10 ranks the first title has seq 10 and takes the second cell of the fourth row.
    auto add = [&](int index)
    {
        if (seq % CollectionViewItem::kCells == 0)
            row = AddRow();
        if (row)
            row->SetItemInfo(index, Text(engine::Format("GradeName{0:00}", index)), seq, false);
        ++seq;
    };
    for (const auto& [index, data] : gm.gradeDataList())
        add(index);
    // The titles go on in the row the ranks left.
    for (const auto& [index, data] : gm.subGradeDataList())
        add(index);
}

// True when the player's current title has the severance reward. A subGrade of 0 is treated as
// having no title, and missing title data also gives false.
bool CollectionViewPopup::CheckSubGradeSeveranceDouble()
{
    const GameManager& gm = GameManager::Instance();
    if (!gm.myPlayerInfo || gm.myPlayerInfo->subGrade() == 0)
        return false;
    const SubGradeData* data = gm.GetCurrSubGradeData();
    return data && data->rewardList().Contains(static_cast<int>(eSubGradeRewardType::SeverancePayDouble));
}

std::string CollectionViewPopup::GradeSubDesc(int grade)
{
    const GameManager& gm = GameManager::Instance();
    // Ranks are looked up first, so an index found in both lists is described as a rank.
    if (const GradeData* rank = gm.GetGradeData(grade))
    {
        const int base = rank->severancePay();
        // The second amount depends on the title held now, not on the rank being viewed: a base of
        // 1000 is shown with 2000, or with 3000 if that title raises severance pay.
        const bool triple = CheckSubGradeSeveranceDouble();
        return engine::Format("{0} : {1}\n({2} : {3})", Text("SeverancePay"), engine::GroupedNumber(base),
            Text(triple ? "SeverancePayTriple" : "SeverancePayDouble"), engine::GroupedNumber(base * (triple ? 3 : 2)));
    }
    const SubGradeData* title = gm.GetSubGradeData(grade);
    if (!title)
        return {};
    std::string text;
    for (const auto& [key, value] : title->rewardList())
    {
        std::string line;
        switch (static_cast<eSubGradeRewardType>(key))
        {
        // Replaces whatever text was gathered so far, and continue skips the joining step below.
        // Rewards that come after it are still added on new lines.
        case eSubGradeRewardType::None:
            text = Text("NoChange");
            continue;
        case eSubGradeRewardType::PromotionPercentUp:
            line = engine::Format("{0} ((+{1}%))", Text("PromotionPercent"), value);
            break;
        case eSubGradeRewardType::PromotionPercentDown:
            line = engine::Format("{0} ((-{1}%))", Text("PromotionPercent"), value);
            break;
        case eSubGradeRewardType::SeverancePayDouble:
            line = Text("SeverancePayAdd") + "X3";
            break;
        case eSubGradeRewardType::PartTimeJobRewardUp:
            line = Text("PartTimeJobWorkReward") + " +" + engine::ToText(value);
            break;
        case eSubGradeRewardType::RewardMoneyUp:
            line = Text("RewardMoneyUp") + " +" + engine::GroupedNumber(value);
            break;
        default:
            break;
        }
        // The line break goes in front of each reward but the first, so the text neither starts
        // nor ends with one.
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

void CollectionViewPopup::OnClickGradeItem(int grade)
{
    PopupManager& popups = PopupManager::Instance();
    popups.AddHistoryPopup(&GetGameObject());
    Hide();
    const GameManager& gm = GameManager::Instance();
    // An index known as neither rank nor title borrows the name and description of entry 0. The
    // detail popup is still given the grade that was tapped.
    const int index = gm.GetGradeData(grade) || gm.GetSubGradeData(grade) ? grade : 0;
    const std::string subDesc = GradeSubDesc(grade);
    CollectionDetailPopup* detail = popups.Show<CollectionDetailPopup>(true);
    // This popup is already hidden, so returning without the history step would leave the player
    // with neither popup.
    if (!detail)
        return popups.ShowHistoryPopup();
    detail->Init(eCollectionButtonType::Grade, grade, Text(engine::Format("GradeName{0:00}", index)),
        Text(engine::Format("GradeDesc{0:00}", index)), subDesc);
}

void CollectionViewPopup::OnClickRetirementItem(int index)
{
    PopupManager& popups = PopupManager::Instance();
    popups.AddHistoryPopup(&GetGameObject());
    Hide();
    GameManager& gm = GameManager::Instance();
    const float percent = gm.GetRetirementPercent(index);
    // Nearly nothing counts as no chance at all.
    // The interview's chance is the chance of being hired, and is named so everywhere.
    const bool interview = index == static_cast<int>(eGameEndType::InterviewFail);
    // A chance of 0 passes, as 0 is below the tiny fixed bound of about 1.1e-44. A chance of 0.01
    // is compared with 0.00000001 and fails, so its line is shown. In practice only zero leaves
    // the line out.
    const bool none = std::fabs(percent) < std::max(std::fabs(percent) * 1e-6f, 8.0f * 1.401298e-45f);
    const std::string subDesc = none
        ? std::string()
        : engine::Format("{0} {1}%", Text(interview ? "EmploymentPercent" : "PercentToSurvival"), percent);
    CollectionDetailPopup* detail = popups.Show<CollectionDetailPopup>(true);
    if (detail)
        detail->Init(eCollectionButtonType::Retirement, index, Text(engine::Format("RetirementTitle{0:00}", index)),
            Text(engine::Format("RetirementDesc{0:00}", index)), subDesc);
    else
        popups.ShowHistoryPopup();
    // Runs whether or not the detail opened, because the tapped cell has already cleared its new
    // flag. The test is needed because calling an empty std::function throws.
    if (m_UIBottomRefreshCallback)
        m_UIBottomRefreshCallback();
}
