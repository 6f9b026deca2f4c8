#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "uikit/UIBase.h"

#include <string>

// What the two message popups share: a title, a close button and two button groups (one
// confirm button, or a confirm and a cancel button) on one template layout.
class MessagePopupBase : public UIBase
{
public:
    enum class ButtonType : int
    {
        None = 0,
        One = 1,
        Two = 2,
    };

    engine::ObjectRef<engine::GameObject> btnCloseObj;
    engine::ObjectRef<engine::GameObject> btnOne;
    engine::ObjectRef<engine::GameObject> btnTwo;
    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> okLabel;
    engine::ObjectRef<engine::UILabel> okLabel2;
    engine::ObjectRef<engine::UILabel> cancelLabel;

    // Handlers of the confirm buttons and of the cancel button.
    virtual void ClickOk() = 0;
    virtual void ClickCancel() { Close(); }

protected:
    // The title unchanged and the captions "Confirm" / "Cancel"; both button groups hidden.
    void InitFrame(const std::string& title);
    // The button group of the type, and the close button hidden unless it is enabled.
    void ShowButtons(bool closeBtnEnable, ButtonType buttonType);

    // The layout of the template "Prefabs/<name>", wired to these handlers; descOne and
    // descTwo receive the two description groups ("descOne" with a label "desc", "descTwo"
    // with "desc" and "subDesc").
    struct Layout
    {
        engine::GameObject* descOne;
        engine::GameObject* descTwo;
    };
    Layout BuildLayout(engine::GameObject& root);
};
