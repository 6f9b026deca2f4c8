#pragma once

#include "core/Defines.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <functional>
#include <string>
#include <vector>

// One row of three cells in a collection list. A cell the player has reached shows its
// figure (ranks) or its running number (endings) and can be tapped; the others show a
// question mark in grey. A cell may carry the new mark of an ending not looked at yet.
class CollectionViewItem : public engine::Component
{
public:
    using OnClickAction = std::function<void(int index)>;

    static constexpr int kCells = 3;
    static constexpr int kCellWidth = 180;
    static constexpr int kCellHeight = 180;
    static constexpr int kRowHeight = 280;

    void Init(eCollectionButtonType type, OnClickAction onClickAction);
    void SetItemInfo(int index, const std::string& name, int seq, bool isNew);
    bool IsExist(int index) const;
    void OnClickItem01() { OnClickItem(0); }
    void OnClickItem02() { OnClickItem(1); }
    void OnClickItem03() { OnClickItem(2); }

    void Awake() override;

    static void BuildTemplate(engine::GameObject& root);

    std::vector<engine::ObjectRef<engine::UIButton>> m_btnItemList;
    std::vector<engine::ObjectRef<engine::BoxCollider>> m_btnItemBCList;
    std::vector<engine::ObjectRef<engine::UISprite>> m_btnItemSpriteList;
    std::vector<engine::ObjectRef<engine::GameObject>> m_btnItemNumList;
    std::vector<engine::ObjectRef<engine::UILabel>> m_btnItemNumLabelList;
    std::vector<engine::ObjectRef<engine::UISprite>> characterList;
    std::vector<engine::ObjectRef<engine::UISprite>> questionImgList;
    std::vector<engine::ObjectRef<engine::UISprite>> newList;
    std::vector<engine::ObjectRef<engine::UILabel>> nameLabelList;
    std::vector<int> m_indexArr;

private:
    void OnClickItem(int cell);

    eCollectionButtonType m_type = eCollectionButtonType::None;
    OnClickAction m_onClickAction;
};
