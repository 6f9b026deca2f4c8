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

// One row of an upgrade list: its title, its price and a buy button, or the bought look.
// Bought or not is the list's to say (from the family's count); the row keeps no state.
class UpgradeViewItem : public engine::Component
{
public:
    using OnClickAction = std::function<void(int index, eUpgradeButtonType type)>;

    static constexpr int kWidth = 580;
    static constexpr int kHeight = 120;

    void Init(int index, int backImgRandomNum, eUpgradeButtonType type, const std::string& title,
        const std::string& requireMoney, OnClickAction onClickAction);
    void OnClickScrollViewItem();
    void SetComplete(bool isComplete);
    void SetEnable(bool isEnable);

    int index() const { return m_index; }
    eUpgradeButtonType type() const { return m_type; }

    // The row's objects, under the object the list copies it into.
    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> priceLabel;
    engine::ObjectRef<engine::UILabel> buyLabel;
    engine::ObjectRef<engine::UILabel> m_btnBuyLabel;
    engine::ObjectRef<engine::UIButton> m_btnBuy;
    engine::ObjectRef<engine::UISprite> m_btnBuySprite;
    engine::ObjectRef<engine::BoxCollider> m_btnBuyBC;
    engine::ObjectRef<engine::UISprite> backSprite;
    engine::ObjectRef<engine::GameObject> m_readyGroup;
    engine::ObjectRef<engine::GameObject> m_completeGroup;

private:
    int m_index = 0;
    eUpgradeButtonType m_type = eUpgradeButtonType::None;
    OnClickAction m_onClickAction;
};
