/*
 * Drives CharacterAnimation over the office test atlases, where it collects the sprites whose
 * names begin with its prefix and steps through them as frame time gathers. Attach sets the fields
 * before running one frame, so the component starts with them in place and the tests begin one
 * frame into the animation. Shown reads the result from the sprite on the same object.
 */
#include "office/CharacterAnimation.h"

#include "OfficeTestSupport.h"
#include "engine/ui/UISprite.h"

#include <string>
#include <vector>

namespace
{

class CharacterAnimationTest : public OfficeTest
{
protected:
    CharacterAnimation& Attach(const std::string& picture, const std::string& prefix, int fps, bool loop)
    {
        engine::GameObject& object = world.CreateObject("Anim");
        auto& sprite = object.AddComponent<engine::UISprite>();
        sprite.SetSpriteName(picture);
        auto& anim = object.AddComponent<CharacterAnimation>();
        anim.Prefix = prefix;
        anim.FPS = fps;
        anim.Loop = loop;
        Frame();
        return anim;
    }
    static std::string Shown(const CharacterAnimation& anim)
    {
        return anim.GetGameObject().GetComponent<engine::UISprite>()->SpriteName();
    }
};

TEST_F(CharacterAnimationTest, PlaysThePrefixedSpritesOfItsAtlasInNameOrder)
{
    CharacterAnimation& anim = Attach("GoldIcon_1", "GoldIcon_", 10, true);
    EXPECT_EQ(anim.spriteNames(), (std::vector<std::string> { "GoldIcon_1", "GoldIcon_2", "GoldIcon_3" }));
    // A step once more than a tenth of a second has gathered (the first frame gave a 60th).
    Frame(0.03f);
    Frame(0.03f);
    EXPECT_EQ(Shown(anim), "GoldIcon_1");
    // The gathered time 1/60 + 0.03 + 0.03 = 0.077 s stays below a tenth, and a third 0.03 makes
    // 0.107 s, enough for one step.
    Frame(0.03f);
    EXPECT_EQ(Shown(anim), "GoldIcon_2");
    // At most one step per frame, wrapping to the first name.
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i)
    {
        Frame(0.15f);
        shown.push_back(Shown(anim));
    }
    EXPECT_EQ(shown, (std::vector<std::string> { "GoldIcon_3", "GoldIcon_1", "GoldIcon_2", "GoldIcon_3" }));
    EXPECT_EQ(anim.GetGameObject().GetComponent<engine::UISprite>()->Width(), 45);
}

TEST_F(CharacterAnimationTest, AOneShotRunStopsOnItsLastFrameUntilReset)
{
    CharacterAnimation& anim = Attach("GoldIcon_1", "GoldIcon_", 10, false);
    // A full second allows far more than the two steps needed, so a run that failed to stop could
    // have wrapped past the last name.
    RunFor(1.0f, 0.06f);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(Shown(anim), "GoldIcon_3");
    anim.Reset();
    EXPECT_TRUE(anim.isPlaying());
    EXPECT_EQ(Shown(anim), "GoldIcon_1");
}

TEST_F(CharacterAnimationTest, ANewPrefixRebuildsTheFramesAndNoneLeavesTheSpriteAlone)
{
    CharacterAnimation& anim = Attach("GoldIcon_1", "GoldIcon_", 10, true);
    anim.SetNamePrefix("PartTimeJobIcon_");
    EXPECT_EQ(anim.frames(), 4);
    // With no match the frame list is empty, and a second of updates must leave the picture as it
    // was.
    anim.SetNamePrefix("NoSuchPicture");
    EXPECT_EQ(anim.frames(), 0);
    const std::string before = Shown(anim);
    RunFor(1.0f);
    EXPECT_EQ(Shown(anim), before);
}

} // namespace
