/*
 * Assembles popup parts from child objects, sprites, labels and colliders, placed relative to the
 * parent's centre. Larger parts are made from smaller ones: panels and buttons both go through
 * AddSliced and AddLabel. The Add functions return the new object or component, so the caller can
 * go on to set texts and click handlers. Some links depend on names or order: ButtonLabel finds
 * the child that AddButton named, and AddDim sees only a popup component that was added before it.
 */
#include "ui/PopupLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "uikit/UIBase.h"

#include <algorithm>

namespace PopupLayout
{
namespace
{
constexpr int kTitleBarHeight = 80;
// The tallest screens show more than the frame's 1280 above and below.
constexpr int kDimWidth = 1600;
constexpr int kDimHeight = 3200;
constexpr float kDimAlpha = 0.6f;
} // namespace

engine::GameObject& AddDim(engine::GameObject& parent)
{
    engine::GameObject& dim = parent.AddChild("dim");
    auto& sprite = dim.AddComponent<engine::UISprite>();
    sprite.SetSpriteName("BlackBack");
    sprite.SetSize(kDimWidth, kDimHeight);
    sprite.SetAlpha(kDimAlpha);
    dim.AddComponent<engine::BoxCollider>();
    // A parent without a UIBase still gets the layer, which is then not registered with anyone.
    if (UIBase* popup = parent.GetComponent<UIBase>())
        popup->SetDim(&dim);
    return dim;
}

engine::UISprite& AddSliced(engine::GameObject& parent, const std::string& name, const std::string& sprite, int width,
    int height, engine::Vec3 position)
{
    engine::GameObject& object = parent.AddChild(name);
    object.GetTransform().SetLocalPosition(position);
    auto& widget = object.AddComponent<engine::UISprite>();
    widget.SetSpriteName(sprite);
    widget.SetSliced(true);
    // The borders grow by the art's factor and not with the widget, so corners look the same on a
    // panel of any size.
    widget.SetBorderScale(kPixelScale);
    widget.SetSize(width, height);
    return widget;
}

engine::UILabel& AddPanel(engine::GameObject& parent, int width, int height)
{
    AddSliced(parent, "panel", "PopupPanel", width, height, {});
    // For a height of 560 this gives 280 - 40 - 15 = 225: the bar spans 185 to 265 and leaves 15
    // units below the panel's top edge.
    const float titleY = height * 0.5f - kTitleBarHeight * 0.5f - 15.0f;
    engine::UISprite& bar
        = AddSliced(parent, "titleBar", "PopupTitleBar", width - 40, kTitleBarHeight, { 0.0f, titleY, 0.0f });
    // On a 640 wide panel the title wraps at 480 and so ends at x 240, while the close button is
    // centred at x 290.
    return AddLabel(bar.GetGameObject(), "titleLabel", kTitleSize, kWhite, {}, width - 160);
}

engine::UILabel& AddLabel(engine::GameObject& parent, const std::string& name, int fontSize, const engine::Color& color,
    engine::Vec3 position, int wrapWidth)
{
    engine::GameObject& object = parent.AddChild(name);
    object.GetTransform().SetLocalPosition(position);
    auto& label = object.AddComponent<engine::UILabel>();
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetWrapWidth(static_cast<float>(wrapWidth));
    return label;
}

engine::UILabel& AddLeftLabel(engine::GameObject& parent, const std::string& name, int fontSize,
    const engine::Color& color, float left, float y, int width)
{
    // Labels are placed by their centre, hence the half width: left -260 and width 200 give a
    // centre at -160.
    engine::UILabel& label = AddLabel(parent, name, fontSize, color, { left + width * 0.5f, y, 0.0f }, width);
    label.SetAlignment(engine::TextAlign::Left);
    return label;
}

void StackLabels(std::initializer_list<engine::UILabel*> labels, float top, float bottom, float gap)
{
    // Starts one gap below zero because the loop adds a gap for every label, one more than there
    // are spaces between them. Heights 24 and 48 with gap 10 give 82. The printed sizes are read
    // now, so the texts must be set before the call.
    float height = -gap;
    for (engine::UILabel* label : labels)
        height += label->PrintedSize().height + gap;
    // Finds the block's upper edge, with y growing upwards. Between 100 and -100 a block of 82
    // starts at 41 and ends at -41; one of 240 would start at 120, so it is held at 100 and runs
    // over the bottom instead.
    float y = std::min(top, (top + bottom + height) * 0.5f);
    for (engine::UILabel* label : labels)
    {
        const float own = label->PrintedSize().height;
        engine::Transform& transform = label->GetGameObject().GetTransform();
        engine::Vec3 position = transform.LocalPosition();
        position.y = y - own * 0.5f;
        transform.SetLocalPosition(position);
        y -= own + gap;
    }
}

engine::UIButton& AddButton(engine::GameObject& parent, const std::string& name, const std::string& sprite, int width,
    int height, engine::Vec3 position)
{
    engine::UISprite& face = AddSliced(parent, name, sprite, width, height, position);
    engine::GameObject& object = face.GetGameObject();
    object.AddComponent<engine::BoxCollider>();
    auto& button = object.AddComponent<engine::UIButton>();
    button.SetNormalSprite(sprite);
    // Every sprite passed in needs a partner with this suffix: "Btn_Ok" is pressed as
    // "Btn_OkPress".
    button.SetPressedSprite(sprite + "Press");
    // The caption sits on the face, which the art draws one pixel above the button's foot.
    auto& label = AddLabel(object, "label", kTextSize, kWhite, { 0.0f, 5.0f, 0.0f });
    label.SetOutline(true);
    label.SetEffectColor(kInk);
    return button;
}

engine::UIButton& AddCloseButton(engine::GameObject& parent, int panelWidth, int panelHeight)
{
    engine::GameObject& object = parent.AddChild("btnClose");
    object.GetTransform().SetLocalPosition({ panelWidth * 0.5f - 30.0f, panelHeight * 0.5f - 30.0f, 0.0f });
    auto& sprite = object.AddComponent<engine::UISprite>();
    sprite.SetSpriteName("BtnClose");
    sprite.SizeToPicture(kPixelScale);
    object.AddComponent<engine::BoxCollider>();
    auto& button = object.AddComponent<engine::UIButton>();
    button.SetNormalSprite("BtnClose");
    button.SetPressedSprite("BtnClosePress");
    return button;
}

engine::UILabel& ButtonLabel(engine::UIButton& button)
{
    // The child is not checked for null, so only buttons from AddButton may come here;
    // AddCloseButton makes no caption.
    return *button.GetGameObject().FindChild("label")->GetComponent<engine::UILabel>();
}
} // namespace PopupLayout
