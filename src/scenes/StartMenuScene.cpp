// The title scene's layout: sky, drifting clouds, three rows of buildings scrolling at their
// own speeds, the boss and his secretaries, the two title texts with their sparkles and the
// start button that slides in from the right.
#include "engine/Format.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "scenes/SceneLayout.h"
#include "scenes/StartMenu.h"

namespace
{

using engine::GameObject;
using engine::UISprite;
using engine::Vec3;

constexpr float kGroundY = -360.0f; // the top of the street in the background picture
constexpr int kRowWidth = 720;
// Scene objects stay below depth 0: the popups, made later under the same root, come on top.

struct CloudPlace
{
    const char* sprite;
    Vec3 position;
};
constexpr CloudPlace kClouds[] = { { "Cloud01", { -260, 560, 0 } }, { "Cloud02", { 120, 470, 0 } },
    { "Cloud03", { 330, 600, 0 } }, { "Cloud02", { -60, 380, 0 } }, { "Cloud01", { 420, 330, 0 } } };

struct BuildingRow
{
    const char* sprites[3];
    float spacing; // between building centres in a tile
    int depth;
};
constexpr BuildingRow kRows[] = {
    { { "BuildingFar01", "BuildingFar02", "BuildingFar03" }, 180.0f, -39 },
    { { "BuildingMid01", "BuildingMid02", "BuildingMid03" }, 240.0f, -38 },
    { { "BuildingNear01", "BuildingNear02", "BuildingNear03" }, 240.0f, -37 },
};

// One tile of a row: an empty sprite as wide as the frame (its width is what the row
// wraps by) carrying buildings that stand on the street.
UISprite& AddBuildingTile(GameObject& parent, const BuildingRow& row, int tile, float x)
{
    UISprite& strip = SceneLayout::AddSprite(parent, engine::Format("tile{0}", tile), "", { x, 0, 0 }, 0);
    strip.SetSize(kRowWidth, 10);
    strip.GetTransform().SetDepth(row.depth);
    float bx = -kRowWidth * 0.5f + row.spacing * 0.5f;
    for (int i = 0; bx < kRowWidth * 0.5f; ++i, bx += row.spacing)
    {
        UISprite& b = SceneLayout::AddSprite(
            strip.GetGameObject(), engine::Format("building{0}", i), row.sprites[(i + tile) % 3], { bx, 0, 0 });
        // Standing on the street: the strip sits at the street's top.
        b.GetTransform().SetLocalPosition({ bx, b.Height() * 0.5f, 0 });
    }
    return strip;
}

void AddRow(GameObject& root, StartMenu& menu, int row)
{
    GameObject& group = root.AddChild(engine::Format("buildingRow0{0}", row + 1));
    group.GetTransform().SetLocalPosition({ 0, kGroundY - row * 10.0f, 0 });
    group.GetTransform().SetDepth(kRows[row].depth);
    auto& list = row == 0 ? menu.buildingList01 : row == 1 ? menu.buildingList02 : menu.buildingList03;
    // Row 2 drifts left: its second tile waits on the right.
    const float second = row == 1 ? kRowWidth : -kRowWidth;
    list.emplace_back(&AddBuildingTile(group, kRows[row], 0, 0));
    list.emplace_back(&AddBuildingTile(group, kRows[row], 1, second));
}

void AddTitle(GameObject& root, StartMenu& menu)
{
    GameObject& group01 = root.AddChild("titleText01Group");
    group01.GetTransform().SetLocalPosition({ 240, 410, 0 });
    group01.GetTransform().SetDepth(-30);
    UISprite& text01 = SceneLayout::AddSprite(group01, "titleText01", "", { -1100, 0, 0 }, 0);
    auto& slide = text01.GetGameObject().AddComponent<engine::TweenPosition>();
    slide.SetFrom({ -1100, 0, 0 });
    slide.SetDuration(0.45f);
    slide.SetMethod(engine::Ease::EaseOut);
    slide.SetEnabled(false);
    menu.titleTextList.emplace_back(&text01);

    GameObject& group02 = root.AddChild("titleText02Group");
    group02.GetTransform().SetLocalPosition({ 0, 250, 0 });
    group02.GetTransform().SetDepth(-30);
    UISprite& text02 = SceneLayout::AddSprite(group02, "titleText02", "", { 0, 0, 0 }, 0);
    auto& pop = text02.GetGameObject().AddComponent<engine::TweenScale>();
    pop.SetFrom({ 0.2f, 0.2f, 1 });
    pop.SetTo({ 1, 1, 1 });
    pop.SetDuration(0.35f);
    pop.SetMethod(engine::Ease::EaseOut);
    pop.SetEnabled(false);
    menu.titleTextList.emplace_back(&text02);

    constexpr CloudPlace kSparkles[] = { { "TitleSparkle01", { -290, 470, 0 } }, { "TitleSparkle03", { 250, 330, 0 } },
        { "TitleSparkle02", { 300, 480, 0 } }, { "TitleSparkle01", { -200, 190, 0 } },
        { "TitleSparkle03", { 40, 520, 0 } }, { "TitleSparkle02", { 210, 170, 0 } } };
    int n = 0;
    for (const auto& place : kSparkles)
    {
        UISprite& sparkle
            = SceneLayout::AddSprite(root, engine::Format("titleEffect{0}", n++), place.sprite, place.position);
        sparkle.GetTransform().SetDepth(-29);
        auto& fade = sparkle.GetGameObject().AddComponent<engine::TweenAlpha>();
        fade.SetFrom(1.0f);
        fade.SetTo(0.0f);
        fade.SetDuration(0.9f);
        fade.SetMethod(engine::Ease::EaseIn);
        fade.SetEnabled(false);
        auto& grow = sparkle.GetGameObject().AddComponent<engine::TweenScale>();
        grow.SetFrom({ 0.4f, 0.4f, 1 });
        grow.SetTo({ 1.2f, 1.2f, 1 });
        grow.SetDuration(0.9f);
        grow.SetMethod(engine::Ease::EaseOut);
        grow.SetEnabled(false);
        menu.titleEffectList.emplace_back(&sparkle);
    }
}

void AddStartButton(GameObject& root, StartMenu& menu)
{
    UISprite& face = SceneLayout::AddSprite(root, "btnStart", "", { 900, -360, 0 }, 0);
    GameObject& button = face.GetGameObject();
    button.GetTransform().SetDepth(-20);
    button.AddComponent<engine::BoxCollider>();
    button.AddComponent<engine::UIButton>().SetOnClick([&menu] { menu.OnClickPlayGame(); });
    auto& slide = button.AddComponent<engine::TweenPosition>();
    slide.SetDuration(0.5f);
    slide.SetMethod(engine::Ease::EaseOut);
    slide.SetEnabled(false);
    slide.SetOnFinished([&menu] { menu.OnFinishedBtnStart(); });
    // The start button's clip: a short swell that settles back.
    auto& bounce = button.AddComponent<engine::TweenScale>();
    bounce.SetFrom({ 1, 1, 1 });
    bounce.SetTo({ 1.1f, 1.1f, 1 });
    bounce.SetDuration(0.18f);
    bounce.SetMethod(engine::Ease::EaseOut);
    bounce.SetEnabled(false);
    bounce.SetOnFinished(
        [&bounce]
        {
            if (bounce.IsForward())
                bounce.PlayReverse();
        });
    // Hidden until the timeline brings it in: a tap before the title has started must not play.
    button.SetActive(false);
    menu.btnStart = &button;
    menu.btnStartClip = &bounce;
}

void BuildStartMenuScene(engine::World& world)
{
    using namespace SceneLayout;
    GameObject& root = CreateUIRoot(world, kPurple);
    auto& menu = root.AddComponent<StartMenu>();
    AddSprite(root, "background", "TitleBackground", { 0, 0, 0 }).GetTransform().SetDepth(-50);
    int n = 0;
    for (const auto& place : kClouds)
    {
        UISprite& cloud = AddSprite(root, engine::Format("cloud{0}", n++), place.sprite, place.position);
        cloud.GetTransform().SetDepth(-45);
        menu.cloudList.emplace_back(&cloud);
    }
    for (int row = 0; row < 3; ++row)
        AddRow(root, menu, row);
    UISprite& people = AddSprite(root, "characterGroup", "TitleCharacters", { 0, kGroundY + 20, 0 });
    // Above the start button, which comes to rest on the street.
    people.GetTransform().SetLocalPosition({ 0, kGroundY + 60 + people.Height() * 0.5f, 0 });
    people.GetTransform().SetDepth(-35);
    people.GetGameObject().SetActive(false);
    menu.characterGroup = &people.GetGameObject();
    AddTitle(root, menu);
    AddStartButton(root, menu);
    menu.m_cameraList.Add(RootCamera(root));
    menu.m_version = &AddVersionLabel(root);
    menu.m_version->GetTransform().SetDepth(-10);
    menu.m_UIPopupRoot = &root;
}

const engine::SceneRegistration s_scene(ToInt(eSceneType::StartMenu), &BuildStartMenuScene);

} // namespace
