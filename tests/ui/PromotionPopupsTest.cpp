/*
 * Plays the promotion and fever time popups through on a clock that the tests advance by hand.
 * Each test opens a popup, runs the time to just before and just after an expected change, and
 * compares visibility, alpha, position and sounds on both sides. The sounds come from the
 * fixture's running list, which keeps earlier names, so later checks repeat them. The run times
 * add up from the opening, so changing one step shifts the checks that follow it.
 */
#include "AnnouncementTestSupport.h"
#include "engine/tween/TweenPosition.h"
#include "ui/FeverTimePopup.h"
#include "ui/PromotionFailPopup.h"
#include "ui/PromotionPopup.h"
#include "ui/PromotionSuccessPopup.h"

#include <string>
#include <vector>

namespace
{

using Strings = std::vector<std::string>;

class PromotionPopupsTest : public AnnouncementTest
{
};

TEST_F(PromotionPopupsTest, TheScreeningStandsByThenCallsBackAtThreeSecondsAndClosesItselfAtFiveAndAHalf)
{
    const std::string root = "UI Root/PromotionPopup(Clone)";
    PromotionPopup* popup = Popups().Show<PromotionPopup>(false);
    ASSERT_NE(popup, nullptr);
    int called = 0;
    popup->Init(Text("ScreeningOfPromotion"), [&] { ++called; });
    EXPECT_EQ(harness.LabelText(root + "/standByObj/standByLabel"), Text("ScreeningOfPromotion"));
    // The stand-by group starts hidden with its back fully transparent, and only the screen effect
    // is visible at first.
    EXPECT_FALSE(Shown(root + "/standByObj"));
    EXPECT_TRUE(Shown(root + "/screenEffect01"));
    EXPECT_FLOAT_EQ(harness.Get<engine::UISprite>(root + "/standByObj/back")->Alpha(), 0.0f);
    EXPECT_TRUE(Played().empty()); // no opening sound

    // The checks at 0.75 s and 0.85 s bracket the moment when the stand-by group appears together
    // with the writing sound.
    Run(0.75f);
    EXPECT_FALSE(Shown(root + "/standByObj"));
    Run(0.1f);
    EXPECT_TRUE(Shown(root + "/standByObj"));
    EXPECT_FLOAT_EQ(popup->screenEffect01->Alpha(), 0.9f);
    EXPECT_EQ(Played(), Strings { "PenWriting" });
    Run(0.5f);
    EXPECT_GT(harness.Get<engine::UISprite>(root + "/standByObj/back")->Alpha(), 0.9f);

    // 0.75 + 0.1 + 0.5 + 1.6 gives 2.95 s, just short of the callback. The next 0.1 s crosses
    // three seconds.
    Run(1.6f); // 2.95 s
    EXPECT_EQ(called, 0);
    Run(0.1f);
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(popup->m_progressFill->FillAmount(), 1.0f);
    Run(2.4f); // 5.45 s
    EXPECT_TRUE(Popups().IsContainPopup<PromotionPopup>());
    Run(0.1f);
    EXPECT_FALSE(Popups().IsContainPopup<PromotionPopup>());
    // The popup must leave the scene as well as the manager's list.
    EXPECT_EQ(harness.Find(root), nullptr);
    // Still one: closing must not run the callback a second time.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Played(), (Strings { "PenWriting", "PopupClose" }));
}

TEST_F(PromotionPopupsTest, TheFigureTakesTurnsOfItsTwoFramesEveryFourTenthsFromTheSecondFrame)
{
    PromotionPopup* popup = Popups().Show<PromotionPopup>(false);
    ASSERT_NE(popup, nullptr);
    popup->Init("", nullptr);
    Strings names;
    for (int i = 0; i < 8; ++i)
    {
        Frame(0.25f);
        names.push_back(popup->character->SpriteName());
    }
    // Frame 2 swaps (to the first frame); after that the count restarts at one frame's time and
    // must pass 0.4 s more, so with 0.25 s frames every third frame swaps.
    const std::string one = "Character_01_09_1";
    const std::string two = "Character_01_09_2";
    // The swaps fall on frames 2, 5 and 8, so frames 1 to 4 show the first picture, 5 to 7 the
    // second, and 8 the first again.
    EXPECT_EQ(names, (Strings { one, one, one, one, two, two, two, one }));
    EXPECT_FALSE(popup->character->IsMissing());
    // The widget takes the width of the sprite's own rectangle in the atlas.
    EXPECT_EQ(popup->character->Width(), popup->character->Frame()->rect.w);
}

TEST_F(PromotionPopupsTest, GoodNewsShowsRingThenPanelWithTheNewRanksFigureAndClosesByTheBackKey)
{
    const std::string root = "UI Root/PromotionSuccessPopup(Clone)";
    PromotionSuccessPopup* popup = Popups().Show<PromotionSuccessPopup>(true);
    ASSERT_NE(popup, nullptr);
    // The {0} in the figure's name is a slot that the popup fills itself: Character_Grade03_{0}
    // becomes Character_Grade03_01.
    popup->Init("Promoted", "Now a ((Staff))", "Shirt and tie.", "Character_Grade03_{0}");
    EXPECT_EQ(popup->characterImgPath(), "Character_Grade03_01");
    EXPECT_EQ(popup->descLabel->Text(), GameManager::ConvertTextToColor("Now a ((Staff))"));
    EXPECT_EQ(popup->charInfoLabel->Text(), "Shirt and tie.");
    EXPECT_TRUE(Shown(root + "/screenEffect01"));
    EXPECT_FALSE(Shown(root + "/popupGroup"));
    EXPECT_FALSE(popup->isSharing());
    EXPECT_TRUE(Played().empty());

    Run(1.05f);
    EXPECT_TRUE(Shown(root + "/screenEffect02"));
    // 1.05 + 2.1 gives 3.15 s, with the panel still hidden. At 3.25 s the second effect has gone
    // and the panel stands in its place.
    Run(2.1f);
    EXPECT_FALSE(Shown(root + "/popupGroup"));
    Run(0.1f);
    EXPECT_FALSE(Shown(root + "/screenEffect02"));
    EXPECT_TRUE(Shown(root + "/popupGroup"));
    EXPECT_FALSE(Shown(root + "/popupGroup/sharePopup"));
    EXPECT_EQ(Played(), Strings { "PromotionSuccess" });
    const engine::UISprite& figure = *popup->character;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The sprite name carries a further suffix after the path.
    EXPECT_EQ(figure.SpriteName().rfind("Character_Grade03_01_", 0), 0u);
    EXPECT_FALSE(figure.IsMissing());
    EXPECT_EQ(figure.GetTransform().LocalScale(), (engine::Vec3 { 2, 2, 2 }));

    int closed = 0;
    // Set after Init and before the back key, so the count shows that closing by the key runs the
    // callback exactly once.
    popup->SetCloseCallback([&] { ++closed; });
    harness.PressBack();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Popups().IsContainPopup<PromotionSuccessPopup>());
}

TEST_F(PromotionPopupsTest, BadNewsOpensWithItsSoundAndItsConfirmButtonCloses)
{
    const std::string root = "UI Root/PromotionFailPopup(Clone)";
    PromotionFailPopup* popup = Popups().Show<PromotionFailPopup>(true);
    ASSERT_NE(popup, nullptr);
    popup->Init(Text("PromotionFailTitle"), "Not ((this)) time", "Character_Grade03_{0}");
    EXPECT_EQ(Played(), Strings { "PopupOpen" });
    // The double parentheses stay as they are here, while the success popup above turns them into
    // colour markup.
    EXPECT_EQ(popup->descLabel->Text(), "Not ((this)) time");
    // The tap must fail while the panel is hidden, or a player could close the popup before seeing
    // the news.
    EXPECT_FALSE(Tap(root + "/popupGroup/btnOk")); // not there yet
    Run(3.25f);
    EXPECT_TRUE(Shown(root + "/popupGroup"));
    // The opening sound came with Init, and the failure sound has joined it by the time the panel
    // is visible.
    EXPECT_EQ(Played(), (Strings { "PopupOpen", "PromotionFail" }));
    EXPECT_EQ(harness.LabelText(root + "/popupGroup/btnOk/label"), Text("Confirm"));
    EXPECT_TRUE(Tap(root + "/popupGroup/btnOk"));
    EXPECT_FALSE(Popups().IsContainPopup<PromotionFailPopup>());
}

TEST_F(PromotionPopupsTest, FeverTimeSlidesInStartsTheFeverMusicSlidesOutLeftAndClosesAtFiveSevenTenths)
{
    const std::string root = "UI Root/FeverTimePopup(Clone)";
    FeverTimePopup* popup = Popups().Show<FeverTimePopup>(false);
    ASSERT_NE(popup, nullptr);
    engine::GameObject& img = popup->m_img->GetGameObject();
    // The lettering starts 1000 units to the right, rests at 0 and leaves to -1000.
    EXPECT_FLOAT_EQ(img.GetTransform().LocalPosition().x, 1000.0f);
    EXPECT_TRUE(Shown(root + "/screenEffect01"));
    int closed = 0;
    popup->SetCloseCallback([&] { ++closed; });

    // The localized sprite name and the width limit are checked only after a first frame has run.
    Frame();
    EXPECT_EQ(popup->m_img->SpriteName(), Text("Img_FeverTimeText"));
    EXPECT_FALSE(popup->m_img->IsMissing());
    EXPECT_LE(popup->m_img->Width(), 700);
    Run(0.95f);
    EXPECT_FLOAT_EQ(img.GetTransform().LocalPosition().x, 0.0f);
    EXPECT_TRUE(Played().empty());
    Run(0.1f);
    EXPECT_EQ(Played(), Strings { "EmployerAppear" });
    EXPECT_TRUE(Shown(root + "/screenEffect02"));
    // The same sound is expected twice: once by about 1.05 s and again by about 1.95 s.
    Run(0.9f);
    EXPECT_EQ(Played(), (Strings { "EmployerAppear", "EmployerAppear" }));
    Run(1.3f); // 3.25 s
    EXPECT_EQ(sound->currSceneType(), eSceneType::StartMenu);
    EXPECT_FALSE(Shown(root + "/screenEffect01"));
    EXPECT_FALSE(Shown(root + "/screenEffect02"));
    EXPECT_FLOAT_EQ(popup->m_blackBack->Alpha(), 0.8f);
    Run(1.5f); // 4.75 s: on its way out to the left
    // At 5.25 s the lettering has reached its end on the left but the popup is still open. The
    // close comes between here and 5.75 s.
    Run(0.5f);
    EXPECT_FLOAT_EQ(img.GetTransform().LocalPosition().x, -1000.0f);
    EXPECT_EQ(closed, 0);
    Run(0.5f); // 5.75 s
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Popups().IsContainPopup<FeverTimePopup>());
}

TEST_F(PromotionPopupsTest, ALetteringWiderThanSevenHundredIsNarrowedKeepingItsProportions)
{
    // Lettering 800 x 100 under the key's name.
    ASSERT_TRUE(world.AddAtlasJson("Wide", R"({"image": "Wide.png", "sprites": {
        "WideFeverText": {"x": 0, "y": 0, "w": 800, "h": 100}}})"));
    // The reader answers every request with the same small table, whose Korean and English entries
    // both name the wide sprite, so the test doesn't depend on the current language. It must be in
    // place before Init and LoadLocalization.
    LocalizeManager& texts = LocalizeManager::Instance();
    texts.SetResourceReader(
        [](std::string_view) -> std::optional<std::string>
        {
            return R"(<Localizations><Localization><Key>Img_FeverTimeText</Key><Korean>WideFeverText</Korean>)"
                   R"(<English>WideFeverText</English></Localization></Localizations>)";
        });
    texts.Init();
    texts.LoadLocalization();
    // Makes sure the replaced table is in use. Otherwise the popup would be measured with some
    // other lettering.
    ASSERT_EQ(Text("Img_FeverTimeText"), "WideFeverText");
    FeverTimePopup* popup = Popups().Show<FeverTimePopup>(false);
    ASSERT_NE(popup, nullptr);
    Frame();
    EXPECT_EQ(popup->m_img->Width(), 700);
    // 700 / 800 is 0.875, and 100 x 0.875 is 87.5. The tolerance accepts a whole height of 87 or
    // 88.
    EXPECT_NEAR(popup->m_img->Height(), 87.5, 0.5);
}

} // namespace
