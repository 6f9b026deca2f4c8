/*
 * Makes the common parts of a scene's layout as game objects carrying one component. The builders
 * return that component, or the root object, so the caller can go on setting it up.
 */
#include "scenes/SceneLayout.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace SceneLayout
{

// The camera sits on the root itself, which is where RootCamera looks for it.
engine::GameObject& CreateUIRoot(engine::World& world, const engine::Color& clearColor)
{
    engine::GameObject& root = world.CreateObject("UI Root");
    root.AddComponent<engine::Camera>().SetClearColor(clearColor);
    return root;
}

engine::Camera* RootCamera(engine::GameObject& uiRoot)
{
    return uiRoot.GetComponent<engine::Camera>();
}

engine::UISprite& AddSprite(
    engine::GameObject& parent, std::string name, std::string spriteName, engine::Vec3 position, float factor)
{
    engine::GameObject& object = parent.AddChild(std::move(name));
    object.GetTransform().SetLocalPosition(position);
    auto& sprite = object.AddComponent<engine::UISprite>();
    sprite.SetSpriteName(std::move(spriteName));
    // The picture must be named before this, since the size is taken from it. A picture 20 wide at
    // factor 5 gives a sprite 100 wide; a factor of 0 or less skips the step.
    if (factor > 0.0f)
        sprite.SizeToPicture(factor);
    return sprite;
}

engine::UILabel& AddLabel(
    engine::GameObject& parent, std::string name, engine::Vec3 position, int fontSize, const engine::Color& color)
{
    engine::GameObject& object = parent.AddChild(std::move(name));
    object.GetTransform().SetLocalPosition(position);
    auto& label = object.AddComponent<engine::UILabel>();
    label.SetFontSize(fontSize);
    label.SetColor(color);
    return label;
}

engine::UILabel& AddVersionLabel(engine::GameObject& parent)
{
    engine::UILabel& label = AddLabel(parent, "lblVersion", { 250, -615, 0 }, 24, kPaleGrey);
    // The fixed width gives the right alignment an edge to hold to, whatever the length of the
    // version text.
    label.SetWrapWidth(180);
    label.SetAlignment(engine::TextAlign::Right);
    label.SetOutline(true);
    label.SetEffectColor(kInk);
    return label;
}

} // namespace SceneLayout
