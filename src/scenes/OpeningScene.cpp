// The opening's layout: the company's front sliding into place, the applicant with the props
// of the career behind, the story on a dark band, the skip button and the tap hint.
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/TypewriterEffect.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/KwButtonAnimation.h"
#include "office/KwSpriteAnimation.h"
#include "scenes/Opening.h"
#include "scenes/SceneLayout.h"

namespace
{

using engine::GameObject;
using engine::UILabel;
using engine::UISprite;

// Height of the group that holds the applicant and both props, so moving it moves all three
// together.
constexpr float kApplicantY = -300.0f;
// Scene objects stay below depth 0: the popups, made later under the same root, come on top.

void AddBackground(GameObject& root, Opening& opening)
{
    // Placed where the tween below begins, so the picture does not jump when the rise starts.
    UISprite& background = SceneLayout::AddSprite(root, "background", "OpeningBackground", { 0, -60, 0 });
    background.GetTransform().SetDepth(-20);
    GameObject& object = background.GetGameObject();
    // Makes the whole picture a tap target. OnClickBackgrond itself ignores taps that come before
    // the story is typed.
    object.AddComponent<engine::BoxCollider>();
    object.AddComponent<engine::UIButton>().SetOnClick([&opening] { opening.OnClickBackgrond(); });
    // The front rises into place while the applicant waits; the story begins as it settles.
    auto& rise = object.AddComponent<engine::TweenPosition>();
    rise.SetFrom({ 0, -60, 0 });
    rise.SetTo({ 0, 0, 0 });
    // The story's start is not tied to this tween but to a delay of the same length in
    // Opening.cpp; keep the two equal.
    rise.SetDuration(2.0f);
    rise.SetMethod(engine::Ease::EaseOut);
    opening.m_background = &background;
    // Handed over so that a skip can stop the rise and put the picture at its end.
    opening.m_backgroundTP = &rise;
}

// Both props start hidden and the tweens start disabled; Opening::SetCharacterBack decides by
// level which prop appears and starts the movement.
void AddApplicant(GameObject& root, Opening& opening)
{
    GameObject& group = root.AddChild("applicant");
    group.GetTransform().SetDepth(-15);
    group.GetTransform().SetLocalPosition({ 0, kApplicantY, 0 });
    UISprite& back0 = SceneLayout::AddSprite(group, "charBack0", "CharBack01", { -80, 10, 0 });
    back0.GetGameObject().SetActive(false);
    UISprite& back1 = SceneLayout::AddSprite(group, "charBack1", "CharBack02", { 0, 20, 0 });
    GameObject& drop = back1.GetGameObject();
    // The ends of the fall are missing on purpose: they depend on the height of the character and
    // are set when the scene starts.
    auto& fall = drop.AddComponent<engine::TweenPosition>();
    fall.SetDuration(0.6f);
    fall.SetMethod(engine::Ease::EaseOut);
    fall.SetEnabled(false);
    auto& fade = drop.AddComponent<engine::TweenAlpha>();
    fade.SetFrom(0.0f);
    fade.SetTo(1.0f);
    // As long as the fall, so the prop is fully visible just as it lands.
    fade.SetDuration(0.6f);
    fade.SetEnabled(false);
    drop.SetActive(false);

    // Factor 0 leaves the size alone, because the picture is chosen later from the player's grade
    // by SetCharacter.
    UISprite& applicant = SceneLayout::AddSprite(group, "character", "", { 0, 0, 0 }, 0);
    applicant.GetTransform().SetDepth(1);
    opening.character = &applicant;
    opening.m_characterAni = &applicant.GetGameObject().AddComponent<KwSpriteAnimation>();
    // The order counts: entry 0 is the prop for level 1, entry 1 the one for level 3 and above.
    opening.charBack = { &back0.GetGameObject(), &drop };
}

void AddStory(GameObject& root, Opening& opening)
{
    UISprite& band = SceneLayout::AddSprite(root, "storyBand", "BlackBack", { 0, 40, 0 }, 0);
    // The band is 680 wide and the text wraps at 620, which leaves 30 free on either side.
    band.SetSize(680, 280);
    band.SetAlpha(0.6f);
    band.GetTransform().SetDepth(-10);
    UILabel& story = SceneLayout::AddLabel(band.GetGameObject(), "storyLabel", { 0, 0, 0 }, 24, SceneLayout::kWhite);
    story.SetWrapWidth(620);
    story.SetLineSpacing(8);
    auto& typing = story.GetGameObject().AddComponent<engine::TypewriterEffect>();
    // At this speed 90 characters take about 5 seconds, within the 10 seconds before the tap hint
    // at the earliest. A text of more than about 180 would still be typing then.
    typing.SetCharsPerSecond(18);
    // Stays off until OnFinishedMoveBackground sets the text and restarts it.
    typing.SetEnabled(false);
    opening.storyLabel = &story;
    opening.m_storyLabelTWE = &typing;

    UILabel& hint = SceneLayout::AddLabel(root, "clickLabel", { 0, -560, 0 }, 36, SceneLayout::kYellow);
    hint.SetOutline(true);
    hint.SetEffectColor(SceneLayout::kInk);
    hint.GetTransform().SetDepth(-9);
    // Hidden until ShowClickLabel, which swaps it for the skip button.
    hint.GetGameObject().SetActive(false);
    opening.clickLabel = &hint;
}

void AddSkipButton(GameObject& root, Opening& opening)
{
    // Clear of the version label below it.
    UISprite& face = SceneLayout::AddSprite(root, "btnSkip", "Btn_Grey", { 250, -540, 0 }, 0);
    face.SetSliced(true);
    // With a height of 70 around -540 the lower edge is at -575, and the version label is centred
    // at -615.
    face.SetSize(170, 70);
    face.GetTransform().SetDepth(-8);
    GameObject& button = face.GetGameObject();
    button.AddComponent<engine::BoxCollider>();
    // Goes straight to OnClickSkip, so unlike a tap on the background it need not wait for the
    // story.
    button.AddComponent<engine::UIButton>().SetOnClick([&opening] { opening.OnClickSkip(); });
    UILabel& caption = SceneLayout::AddLabel(button, "skipLabel", { 0, 4, 0 }, 24, SceneLayout::kWhite);
    // White alone is hard to read on the pale grey face.
    caption.SetOutline(true);
    caption.SetEffectColor(SceneLayout::kInk);
    auto& look = button.AddComponent<KwButtonAnimation>();
    look.SetSprites({ &face });
    look.SetLabels({ &caption });
    // Off until Start has compared the level with the skip threshold.
    button.SetActive(false);
    opening.btnSkip = &button;
    opening.skipLabel = &caption;
}

// The Opening component is made first because the helpers fill in its references and their click
// handlers keep a reference to it. It lives on the root, above the buttons that call it.
void BuildOpeningScene(engine::World& world)
{
    GameObject& root = SceneLayout::CreateUIRoot(world, SceneLayout::kInk);
    auto& opening = root.AddComponent<Opening>();
    AddBackground(root, opening);
    AddApplicant(root, opening);
    AddStory(root, opening);
    AddSkipButton(root, opening);
    opening.m_cameraList.Add(SceneLayout::RootCamera(root));
    opening.m_version = &SceneLayout::AddVersionLabel(root);
    // Just under the popups, yet in front of the other parts placed directly under the root.
    opening.m_version->GetTransform().SetDepth(-1);
    // Popups are made under the same root, so they share its camera.
    opening.m_UIPopupRoot = &root;
    // The developer's panel: it hides itself outside test mode.
    world.Instantiate(SceneLayout::kTestPanelPath, &root);
}

// Its construction at program start ties the scene number to the builder; nothing in this file
// calls the builder directly.
const engine::SceneRegistration s_scene(ToInt(eSceneType::Opening), &BuildOpeningScene);

} // namespace
