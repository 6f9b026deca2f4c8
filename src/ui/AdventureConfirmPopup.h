#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "ui/CountdownPopup.h"

#include <functional>
#include <string>
#include <string_view>

// Asks whether to set off on an adventure, with the adventures left and, while the stock is
// below its maximum, the countdown to the next free one. It stays open under the adventure.
class AdventureConfirmPopup : public CountdownPopup
{
public:
    static constexpr std::string_view kPopupName = "AdventureConfirmPopup";
    using ClickOkAction = std::function<void()>;

    void Init(const std::string& title, ClickOkAction clickOkAction);
    void OnClickOk();

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> descLabel;
    engine::ObjectRef<engine::UILabel> descLable2;
    engine::ObjectRef<engine::UILabel> subDescLabel;
    engine::ObjectRef<engine::GameObject> oneGroup;
    engine::ObjectRef<engine::GameObject> twoGroup;

private:
    ClickOkAction m_clickOkAction;
};
