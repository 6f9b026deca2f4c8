#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "ui/MessagePopupBase.h"

#include <functional>
#include <string>
#include <string_view>

// The plain twin of CommonPopup: texts shown as given, an opening sound, and an OK action
// that stays set.
class CommonAlertPopup : public MessagePopupBase
{
public:
    static constexpr std::string_view kPopupName = "CommonAlertPopup";

    using ClickOkCallback = std::function<void()>;

    void Init(const std::string& title, const std::string& desc, const std::string& subDesc = "",
        ClickOkCallback clickOkCallback = nullptr, bool closeBtnEnable = true, ButtonType buttonType = ButtonType::One);
    void Init(const std::string& title, const std::string& desc, const std::string& subDesc,
        ClickOkCallback clickOkCallback, ButtonType buttonType);

    void ClickOk() override;

    static void BuildTemplate(engine::GameObject& root);

    // Groups of one or two labels.
    engine::ObjectRef<engine::GameObject> descOne;
    engine::ObjectRef<engine::GameObject> descTwo;

private:
    ClickOkCallback m_clickOkCallback;
};
