#pragma once

#include "engine/math/Vec3.h"
#include "engine/render/RenderTypes.h"

#include <initializer_list>
#include <string>

namespace engine
{
class GameObject;
class UIButton;
class UILabel;
class UISprite;
} // namespace engine

// The pieces the popup and bar templates are made of, laid out for the 720 x 1280 portrait
// frame: pixel art at five times its size, panels and buttons 9-sliced, positions on the
// 5-unit grid of the art's pixels.
namespace PopupLayout
{
inline constexpr float kPixelScale = 5.0f;
inline constexpr int kPanelWidth = 640;
// The font is crisp at multiples of its native 12 px only.
inline constexpr int kTextSize = 24;
inline constexpr int kTitleSize = 36;

// The ink of the palette, for text on the light panel, and the panel's own white.
inline constexpr engine::Color kInk { 0x1a / 255.0f, 0x1c / 255.0f, 0x2c / 255.0f, 1.0f };
inline constexpr engine::Color kWhite { 1.0f, 1.0f, 1.0f, 1.0f };

// The black layer at 60 % behind a popup; it covers the tallest screens and takes the taps
// meant for what is underneath. Added to a popup's root, it becomes the popup's dim.
engine::GameObject& AddDim(engine::GameObject& parent);
// A 9-sliced sprite at the art's scale.
engine::UISprite& AddSliced(engine::GameObject& parent, const std::string& name, const std::string& sprite, int width,
    int height, engine::Vec3 position);
// The popup's panel with a title bar along its top edge; the title label is returned.
engine::UILabel& AddPanel(engine::GameObject& parent, int width, int height);
engine::UILabel& AddLabel(engine::GameObject& parent, const std::string& name, int fontSize, const engine::Color& color,
    engine::Vec3 position, int wrapWidth = 0);
// A left-aligned label whose lines start at left and wrap at width, centred on y.
engine::UILabel& AddLeftLabel(engine::GameObject& parent, const std::string& name, int fontSize,
    const engine::Color& color, float left, float y, int width);
// Labels one under another, gap apart, as one block centred between top and bottom (from top
// down when the block is taller than the room): texts of any length never run into what
// stands above or below them.
void StackLabels(std::initializer_list<engine::UILabel*> labels, float top, float bottom, float gap);
// A sliced button with its "Press" face and a caption (the caption's object is "label").
engine::UIButton& AddButton(engine::GameObject& parent, const std::string& name, const std::string& sprite, int width,
    int height, engine::Vec3 position);
// The round close button at the top right corner of a panel of that size.
engine::UIButton& AddCloseButton(engine::GameObject& parent, int panelWidth, int panelHeight);
// The caption label of a button made by AddButton.
engine::UILabel& ButtonLabel(engine::UIButton& button);
} // namespace PopupLayout
