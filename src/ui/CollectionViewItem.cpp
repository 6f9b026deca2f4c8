/*
 * Builds and runs one row of three cells in a collection list. BuildTemplate fills parallel lists
 * in column order, so one column number finds a cell's button, figure, number, mark and name. Init
 * must come first: it stores the type and click action and hides everything, and SetItemInfo then
 * reveals one cell per call. A tap goes from the cell's handler to OnClickItem, which turns the
 * column into the collection index and passes it to the click action.
 */
#include "ui/CollectionViewItem.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "office/OfficeSound.h"
#include "ui/PopupLayout.h"
#include "uikit/UIBase.h"

#include <algorithm>

namespace
{
constexpr engine::Color kGrey { 0.5f, 0.5f, 0.5f, 1.0f };
// One background per column. Raising kCells would leave null entries here and in the handler table
// of BuildTemplate, so both need a new entry with it.
constexpr const char* kCellSprites[CollectionViewItem::kCells] = { "UpgradeBack01", "UpgradeBack03", "UpgradeBack04" };

engine::UISprite& AddPicture(
    engine::GameObject& parent, const std::string& name, const std::string& sprite, engine::Vec3 position, float scale)
{
    engine::GameObject& object = parent.AddChild(name);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalScale({ scale, scale, 1.0f });
    auto& picture = object.AddComponent<engine::UISprite>();
    picture.SetSpriteName(sprite);
    picture.MakePixelPerfect();
    return picture;
}
} // namespace

void CollectionViewItem::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& item = root.AddComponent<CollectionViewItem>();
    // A click handler takes no argument, so each column gets its own member function that supplies
    // the cell number.
    void (CollectionViewItem::*handlers[kCells])() = { &CollectionViewItem::OnClickItem01,
        &CollectionViewItem::OnClickItem02, &CollectionViewItem::OnClickItem03 };
    for (int c = 0; c < kCells; ++c)
    {
        // Centres the row on its middle cell: with a width of 180 and a gap of 15, x is -195, 0
        // and 195.
        const float x = (c - 1) * (kCellWidth + 15.0f);
        engine::GameObject& cell = root.AddChild(engine::Format("cell{0:00}", c + 1));
        cell.GetTransform().SetLocalPosition({ x, 20.0f, 0.0f });
        engine::UIButton& button = AddButton(cell, "btnItem", kCellSprites[c], kCellWidth, kCellHeight, {});
        ButtonLabel(button).GetGameObject().SetActive(false);
        const auto handler = handlers[c];
        button.SetOnClick([&item, handler] { (item.*handler)(); });
        item.m_btnItemList.emplace_back(button);
        item.m_btnItemBCList.emplace_back(button.GetGameObject().GetComponent<engine::BoxCollider>());
        item.m_btnItemSpriteList.emplace_back(button.GetGameObject().GetComponent<engine::UISprite>());

        item.characterList.emplace_back(AddPicture(cell, "character", "", { 0.0f, 5.0f, 0.0f }, kPixelScale));
        item.questionImgList.emplace_back(
            AddPicture(cell, "question", "QuestionIcon", { 0.0f, 5.0f, 0.0f }, kPixelScale));

        engine::GameObject& number = cell.AddChild("number");
        number.GetTransform().SetLocalPosition({ 0.0f, 5.0f, 0.0f });
        AddSliced(number, "back", "ProgressBack", 100, 70, {});
        engine::UILabel& numberLabel = AddLabel(number, "label", kTitleSize, kWhite, {});
        numberLabel.SetOutline(true);
        numberLabel.SetEffectColor(kInk);
        item.m_btnItemNumList.emplace_back(number);
        item.m_btnItemNumLabelList.emplace_back(numberLabel);

        item.newList.emplace_back(AddPicture(cell, "new", "NewIcon", { 65.0f, 65.0f, 0.0f }, kPixelScale));
        // Centred in the gap below the cell, so a three-line name stays clear of the cell.
        item.nameLabelList.emplace_back(
            AddLabel(cell, "nameLabel", kTextSize, kInk, { 0.0f, -140.0f, 0.0f }, kCellWidth + 10));
    }
}

void CollectionViewItem::Awake()
{
    for (auto& figure : characterList)
        figure->MakePixelPerfect();
}

// Hides all cells, so a last row with fewer than three entries shows no empty ones. m_indexArr is
// not cleared here; the popup calls this once on each new row.
void CollectionViewItem::Init(eCollectionButtonType type, OnClickAction onClickAction)
{
    m_type = type;
    m_onClickAction = std::move(onClickAction);
    for (int c = 0; c < kCells; ++c)
    {
        m_btnItemList[c]->GetGameObject().SetActive(false);
        m_btnItemNumList[c]->SetActive(false);
        characterList[c]->GetGameObject().SetActive(false);
        questionImgList[c]->GetGameObject().SetActive(false);
        newList[c]->GetGameObject().SetActive(false);
        nameLabelList[c]->GetGameObject().SetActive(false);
    }
}

// Endings have their own record. For the grade list, an index up to the highest grade reached
// counts: with 5 as the highest, 0 to 5 do. Anything above that, or any index when there is no
// player, is looked up as a title. The first test doesn't tell ranks from titles, so it relies on
// title indexes lying above the rank ones.
bool CollectionViewItem::IsExist(int index) const
{
    const GameManager& gm = GameManager::Instance();
    if (m_type == eCollectionButtonType::Retirement)
        return gm.IsExistMyRetirement(index);
    const PlayerInfo* player = gm.myPlayerInfo.get();
    if (player && index <= player->highScoreGrade())
        return true;
    return gm.GetMySubGrade(index);
}

// seq is the position in the whole list, not in the row: seq 4 lands in column 1 and, for a
// reached ending, shows the number 5. Cells must be filled from column 0 upwards, since
// OnClickItem uses the column as the position in m_indexArr.
void CollectionViewItem::SetItemInfo(int index, const std::string& name, int seq, bool isNew)
{
    // A repeated index is not stored twice, so the indexes within a row must differ for columns
    // and entries to stay in step.
    if (std::find(m_indexArr.begin(), m_indexArr.end(), index) == m_indexArr.end())
        m_indexArr.push_back(index);
    const int c = seq % kCells;
    m_btnItemList[c]->GetGameObject().SetActive(true);
    engine::UILabel& caption = *nameLabelList[c];
    caption.GetGameObject().SetActive(true);
    newList[c]->GetGameObject().SetActive(isNew);
    if (IsExist(index))
    {
        if (m_type == eCollectionButtonType::Retirement)
        {
            m_btnItemNumList[c]->SetActive(true);
            m_btnItemNumLabelList[c]->SetText(engine::ToText(seq + 1));
        }
        else
        {
            engine::UISprite& figure = *characterList[c];
            figure.GetGameObject().SetActive(true);
            figure.SetSpriteName(GameManager::Instance().GetCharacterImgPath(index, 0) + "_1");
            // Sized again because the figure's picture has just changed.
            figure.MakePixelPerfect();
        }
        const engine::UISprite& face = *m_btnItemSpriteList[c];
        // Makes the tap area match the cell's background sprite.
        m_btnItemBCList[c]->SetSize(static_cast<float>(face.Width()), static_cast<float>(face.Height()));
        caption.SetText(name);
        return;
    }
    // An entry not reached yet can't be tapped: both the button and its collider are switched off.
    m_btnItemList[c]->SetIsEnabled(false);
    m_btnItemBCList[c]->SetEnabled(false);
    caption.SetColor(kGrey);
    // An ending's name is kept back until it is reached, while ranks and titles show theirs in
    // grey.
    caption.SetText(m_type == eCollectionButtonType::Retirement ? "???" : name);
    questionImgList[c]->GetGameObject().SetActive(true);
}

void CollectionViewItem::OnClickItem(int cell)
{
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    // Guards against a column that was given no index.
    if (cell >= static_cast<int>(m_indexArr.size()))
        return;
    const int index = m_indexArr[cell];
    engine::GameObject& mark = newList[cell]->GetGameObject();
    // The flag is cleared before the click action runs, because that action ends in the bottom
    // refresh callback, which should find the ending already seen.
    if (mark.ActiveSelf())
    {
        GameManager::Instance().SetMyRetirementIsNew(index, false);
        mark.SetActive(false);
    }
    if (m_onClickAction)
        m_onClickAction(index);
}
