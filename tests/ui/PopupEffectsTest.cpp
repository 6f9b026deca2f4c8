/*
 * Builds both popup screen effects under the UI root, first with normal settings and then with
 * reduced flashing on, and compares the tweens found in each.
 */
#include "ui/PopupEffects.h"

#include "UiTestSupport.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UISprite.h"

#include <vector>

namespace
{

using PopupEffectsTest = UiTest;

// The tweens of both screen effects, as the popups build them.
std::vector<engine::UITweener*> EffectTweens(engine::GameObject& root)
{
    std::vector<engine::UITweener*> tweens;
    PopupEffects::AddScreenEffect01(root).GetGameObject().GetComponentsInChildren(tweens);
    PopupEffects::AddScreenEffect02(root).GetGameObject().GetComponentsInChildren(tweens);
    return tweens;
}

TEST_F(PopupEffectsTest, ReducedFlashingTurnsTheScreenEffectsIntoOneShortFade)
{
    const auto normal = EffectTweens(*uiRoot);
    EXPECT_TRUE(std::any_of(normal.begin(), normal.end(),
        [](const engine::UITweener* t) { return t->Style() != engine::TweenStyle::Once; }));

    // Switched on before the second build, because the effects are built anew and only those
    // tweens are checked.
    Registry().SetSettingReducedFlashing(true);
    const auto reduced = EffectTweens(*uiRoot);
    // One tween for each of the two effects. An empty list would let the loop below pass without
    // checking anything.
    ASSERT_EQ(reduced.size(), 2u);
    for (const engine::UITweener* tween : reduced)
    {
        EXPECT_NE(dynamic_cast<const engine::TweenAlpha*>(tween), nullptr);
        EXPECT_EQ(tween->Style(), engine::TweenStyle::Once);
        EXPECT_LE(tween->Duration(), 0.2f);
    }
}

} // namespace
