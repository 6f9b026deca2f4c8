#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "ui/TimeOutPopup.h"

#include <string>
#include <string_view>

// "Please wait" while a platform operation answers, with a title and a description.
class WaitingPopup : public TimeOutPopup
{
public:
    static constexpr std::string_view kPopupName = "WaitingPopup";

    void Init(const std::string& title, const std::string& desc, TimeOutAction timeOutAction);

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> descLabel;
};
