#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "ui/MessagePopupBase.h"

#include <string>
#include <string_view>

// The notice of a new version on the title screen: go to the store page of the maker's
// other game, or close.
class NotiPopup : public MessagePopupBase
{
public:
    static constexpr std::string_view kPopupName = "NotiPopup";

    void Init(const std::string& title, const std::string& desc);
    void ClickOk() override;
    void ClickCancel() override;

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> descLabel;
};
