/*
 * Builds and drives the frame that message popups share. BuildLayout creates both description
 * groups and both button groups and wires the clicks; InitFrame later sets the captions and hides
 * the button groups, and ShowButtons turns on the wanted one. That order matters, because
 * ShowButtons never hides a group and relies on InitFrame having done so.
 */
#include "ui/MessagePopupBase.h"

#include "engine/ui/UIButton.h"
#include "platform/LocalizeManager.h"
#include "ui/PopupLayout.h"

namespace
{
constexpr int kPanelHeight = 560;
constexpr int kButtonWidth = 240;
constexpr int kButtonHeight = 90;
// Measured from the panel's centre: a 90 high button here reaches down to -225, which leaves 55
// above the panel's lower edge at -280.
constexpr float kButtonY = -180.0f;
constexpr float kDescOneY = 40.0f;
constexpr int kDescWidth = 560;
} // namespace

void MessagePopupBase::InitFrame(const std::string& title)
{
    const LocalizeManager& texts = LocalizeManager::Instance();
    titleLabel->SetText(title);
    okLabel->SetText(texts.Get("Confirm"));
    okLabel2->SetText(texts.Get("Confirm"));
    cancelLabel->SetText(texts.Get("Cancel"));
    btnOne->SetActive(false);
    btnTwo->SetActive(false);
}

void MessagePopupBase::ShowButtons(bool closeBtnEnable, ButtonType buttonType)
{
    // None matches neither branch, so both groups stay hidden.
    if (buttonType == ButtonType::Two)
        btnTwo->SetActive(true);
    else if (buttonType == ButtonType::One)
        btnOne->SetActive(true);
    if (!closeBtnEnable)
        btnCloseObj->SetActive(false);
}

MessagePopupBase::Layout MessagePopupBase::BuildLayout(engine::GameObject& root)
{
    using namespace PopupLayout;
    AddDim(root);
    titleLabel = &AddPanel(root, kPanelWidth, kPanelHeight);

    engine::GameObject& one = root.AddChild("descOne");
    AddLabel(one, "desc", kTextSize, kWhite, { 0.0f, kDescOneY, 0.0f }, kDescWidth);
    engine::GameObject& two = root.AddChild("descTwo");
    AddLabel(two, "desc", kTextSize, kWhite, { 0.0f, 90.0f, 0.0f }, kDescWidth);
    AddLabel(two, "subDesc", kTextSize, kWhite, { 0.0f, -40.0f, 0.0f }, kDescWidth);

    // The click handlers hold this reference instead of a bare pointer and test it on each click,
    // so they do nothing once it is empty.
    const engine::ObjectRef<MessagePopupBase> self(this);
    const auto ok = [self]
    {
        if (self)
            self->ClickOk();
    };
    engine::GameObject& groupOne = root.AddChild("btnOne");
    engine::UIButton& okOne = AddButton(groupOne, "btnOk", "Btn_Ok", kButtonWidth, kButtonHeight, { 0, kButtonY, 0 });
    okOne.SetOnClick(ok);
    okOne.SetDefault(true); // Enter confirms
    okLabel = &ButtonLabel(okOne);
    btnOne = groupOne;

    engine::GameObject& groupTwo = root.AddChild("btnTwo");
    // The two buttons are 240 wide and centred at -140 and 140, so they span -260 to -20 and 20 to
    // 260, with a gap of 40 between them.
    engine::UIButton& okTwo
        = AddButton(groupTwo, "btnOk", "Btn_Ok", kButtonWidth, kButtonHeight, { -140.0f, kButtonY, 0 });
    okTwo.SetOnClick(ok);
    okTwo.SetDefault(true);
    okLabel2 = &ButtonLabel(okTwo);
    engine::UIButton& cancel
        = AddButton(groupTwo, "btnCancel", "Btn_Cancel", kButtonWidth, kButtonHeight, { 140.0f, kButtonY, 0 });
    cancel.SetOnClick(
        [self]
        {
            if (self)
                self->ClickCancel();
        });
    cancelLabel = &ButtonLabel(cancel);
    btnTwo = groupTwo;

    engine::UIButton& close = AddCloseButton(root, kPanelWidth, kPanelHeight);
    close.SetOnClick(
        [self]
        {
            if (self)
                self->Close();
        });
    btnCloseObj = close.GetGameObject();
    return { &one, &two };
}
