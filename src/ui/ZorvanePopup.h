/*
 * Declares a popup that fills its own texts in Show and so needs no Init; BuildTemplate sets the
 * label references that Show uses without a check.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "uikit/UIBase.h"

#include <string_view>

// Thanks the player and links to the maker's other games and its developer page.
class ZorvanePopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "ZorvanePopup";

    void Show() override;
    void OnClickBtnZorvane();
    void OnClickBtnPendrake();
    void OnClickBtnVellacourt();

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> m_title;
    // The label on the button bound to OnClickBtnPendrake, not the button itself.
    engine::ObjectRef<engine::UILabel> m_btnDontPendrake;
    engine::ObjectRef<engine::UILabel> m_btnVellacourt;
    engine::ObjectRef<engine::UILabel> m_btnZorvaneLabel;
    engine::ObjectRef<engine::UILabel> m_text;
};
