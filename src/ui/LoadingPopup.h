#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "ui/TimeOutPopup.h"

#include <string_view>

// The loading notice over a dimmed screen while saved data comes in.
class LoadingPopup : public TimeOutPopup
{
public:
    static constexpr std::string_view kPopupName = "LoadingPopup";

    void Init(TimeOutAction timeOutAction);

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> m_text;
};
