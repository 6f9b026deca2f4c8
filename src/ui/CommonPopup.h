#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "ui/MessagePopupBase.h"

#include <functional>
#include <string>
#include <string_view>

// The game's message popup: a title, a description (one line, or a line with a grey
// sub-description under it), and no, one or two buttons. Highlight markers "((" "))" in the
// descriptions show in the game's highlight colour.
class CommonPopup : public MessagePopupBase
{
public:
    static constexpr std::string_view kPopupName = "CommonPopup";

    using OnClickConfirmCallback = std::function<void()>;
    using OnClickCancelCallback = std::function<void()>;

    void Init(const std::string& title, const std::string& desc, const std::string& subDesc = "",
        OnClickConfirmCallback callback = nullptr, bool closeBtnEnable = true, ButtonType buttonType = ButtonType::One);
    void Init(const std::string& title, const std::string& desc, const std::string& subDesc,
        OnClickConfirmCallback callback, ButtonType buttonType);
    void SetOnClickCancelCallback(OnClickCancelCallback callback) { m_onClickCancelCallback = std::move(callback); }

    // The confirm (or cancel) callback runs once, before the popup closes.
    void ClickOk() override;
    void ClickCancel() override;

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::GameObject> m_descOneGroup;
    engine::ObjectRef<engine::UILabel> m_descOne;
    engine::ObjectRef<engine::GameObject> m_descTwoGroup;
    engine::ObjectRef<engine::UILabel> m_descTwo;
    engine::ObjectRef<engine::UILabel> m_descTwoSub;

private:
    OnClickConfirmCallback m_onClickConfirmCallback;
    OnClickCancelCallback m_onClickCancelCallback;
};
