#pragma once

#include "engine/math/Vec3.h"
#include "engine/render/RenderTypes.h"

#include <string>

namespace engine
{
class Camera;
class GameObject;
class UILabel;
class UISprite;
class World;
} // namespace engine

// Small builders the scene layouts share: the UI root with its camera, pixel-art sprites
// and labels in the palette.
namespace SceneLayout
{

// The palette colours the scenes use.
inline const engine::Color kInk = engine::Color::FromRgb(0x1a, 0x1c, 0x2c);
inline const engine::Color kWhite = engine::Color::FromRgb(0xf4, 0xf4, 0xf4);
inline const engine::Color kPaleGrey = engine::Color::FromRgb(0xc7, 0xd3, 0xde);
inline const engine::Color kGrey = engine::Color::FromRgb(0x94, 0xb0, 0xc2);
inline const engine::Color kYellow = engine::Color::FromRgb(0xff, 0xcd, 0x75);
inline const engine::Color kPurple = engine::Color::FromRgb(0x5a, 0x3a, 0x78);

// The developer's test panel, made in the opening, loading and office scenes when its tools
// are built in (it shows itself only in test mode).
inline constexpr const char* kTestPanelPath = "Prefabs/KwTest";

// "UI Root" with the scene's camera; popups go under it too.
engine::GameObject& CreateUIRoot(engine::World& world, const engine::Color& clearColor);
engine::Camera* RootCamera(engine::GameObject& uiRoot);

// A sprite sized to factor times its picture (factor 0 keeps the widget's size).
engine::UISprite& AddSprite(
    engine::GameObject& parent, std::string name, std::string spriteName, engine::Vec3 position, float factor = 5.0f);
engine::UILabel& AddLabel(
    engine::GameObject& parent, std::string name, engine::Vec3 position, int fontSize, const engine::Color& color);
// The version text in the lower right corner.
engine::UILabel& AddVersionLabel(engine::GameObject& parent);

} // namespace SceneLayout
