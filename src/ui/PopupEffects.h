#pragma once

#include "engine/math/Vec3.h"

#include <string>

namespace engine
{
class GameObject;
class UISprite;
} // namespace engine

// The full-screen effects behind the staged announcements (promotion, fever time, the end of
// a career, adventures): the popup shows and hides them on its timeline, their motion is
// their own.
namespace PopupEffects
{
// Slowly breathing rays behind the announcement, "screenEffect01".
engine::UISprite& AddScreenEffect01(engine::GameObject& parent, engine::Vec3 position = {});
// A ring that swells out from the centre and fades, "screenEffect02"; it runs each time it is
// shown.
engine::UISprite& AddScreenEffect02(engine::GameObject& parent, engine::Vec3 position = {});
// A pixel-art sprite at five times its size, under its own object.
engine::UISprite& AddPicture(
    engine::GameObject& parent, const std::string& name, const std::string& sprite, engine::Vec3 position);
} // namespace PopupEffects
