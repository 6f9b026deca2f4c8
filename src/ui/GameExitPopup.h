#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "uikit/UIBase.h"

#include <string_view>

// The question whether to go home, which the office asks on the back key: confirming quits
// the game (saved already by the office); cancelling closes the question.
class GameExitPopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "GameExitPopup";

    static void BuildTemplate(engine::GameObject& root);

    // The texts, when it first shows.
    void Awake() override;
    void OnClickConfirm();

    engine::ObjectRef<engine::UILabel> m_title;
    engine::ObjectRef<engine::UILabel> m_desc;
    // The captions of the two buttons.
    engine::ObjectRef<engine::UILabel> m_btnConfirm;
    engine::ObjectRef<engine::UILabel> m_btnCancel;
};
