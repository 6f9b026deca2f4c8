/*
 * Drives the tutorial popup in two ways: directly, by showing it and calling Init with a page
 * number, and through the registry, which decides whether to show it and remembers that it was
 * seen. Results are read back from the scene by object path. The direct tests cover texts,
 * lettering and an index out of range; the others cover the pause and the seen mark. Where a test
 * needs pages of a certain shape, it registers a small template under the popup's own path before
 * showing it.
 */
#include "ui/TutorialPopup.h"

#include "UiTestSupport.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/UISprite.h"

#include <memory>
#include <optional>
#include <string>

namespace
{

constexpr const char* kRoot = "UI Root/TutorialPopup(Clone)";

// A template of `pages` pages each holding `labels` labels and `endTexts` "EndText" sprites
// (after a sprite of another name), in place of the real one while it lives.
class SmallTemplate
{
public:
    SmallTemplate(int pages, int labels, int endTexts)
    {
        auto& registry = engine::TemplateRegistry::Instance();
        // Copied before Register puts another builder under the same path. Find's result is
        // dereferenced unchecked, so the real template must already be registered.
        m_saved = *registry.Find("Prefabs/TutorialPopup");
        // The builder captures the counts by value because it runs later, when the popup is shown,
        // after the constructor's parameters are gone.
        registry.Register("Prefabs/TutorialPopup",
            [=](engine::GameObject& root)
            {
                auto& popup = root.AddComponent<TutorialPopup>();
                popup.titleLabel = &root.AddChild("title").AddComponent<engine::UILabel>();
                popup.subTitleLabel = &root.AddChild("subTitle").AddComponent<engine::UILabel>();
                popup.btnClose = &root.AddChild("btnClose");
                for (int n = 1; n <= pages; ++n)
                {
                    engine::GameObject& page = root.AddChild(engine::Format("Page{0:00}", n));
                    page.AddChild("frame").AddComponent<engine::UISprite>().SetSpriteName("PopupPanel");
                    for (int i = 1; i <= labels; ++i)
                        page.AddChild(engine::Format("text{0}", i)).AddComponent<engine::UILabel>().SetText("template");
                    for (int i = 1; i <= endTexts; ++i)
                        page.AddChild(engine::Format("EndText{0}", i)).AddComponent<engine::UISprite>();
                    // Pages are added in order, so page n sits at position n - 1 of the list.
                    popup.tutorialObjList.emplace_back(&page);
                }
            });
    }
    // Puts the real builder back even when a failed ASSERT leaves the test early, so later tests
    // get the full popup.
    ~SmallTemplate() { engine::TemplateRegistry::Instance().Register("Prefabs/TutorialPopup", m_saved); }

private:
    engine::TemplateRegistry::Builder m_saved;
};

class TutorialPopupTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // One row for each of the eleven pages, with a count of four texts each.
        for (int n = 1; n <= 11; ++n)
            Registry().AddTutorialTextData(
                std::make_shared<TutorialTextData>(TutorialTextData::Row { .index = n, .count = 4 }));
    }

    static std::string At(const std::string& path) { return std::string(kRoot) + "/" + path; }
    // True only if the object exists and its parents are active too; a path that is not found
    // counts as not shown.
    bool Shown(const std::string& path) const
    {
        const engine::GameObject* obj = harness.Find(At(path));
        return obj && obj->ActiveInHierarchy();
    }
    void CloseByButton()
    {
        // A failed ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(harness.Tap(At("btnClose")));
        harness.Step();
    }
};

TEST_F(TutorialPopupTest, InitShowsOnlyItsPageWithItsTexts)
{
    TutorialPopup* popup = Popups().Show<TutorialPopup>(false);
    ASSERT_NE(popup, nullptr);
    popup->Init(3);
    EXPECT_EQ(harness.LabelText(At("titleBar/titleLabel")), Text("Tutorial"));
    EXPECT_EQ(harness.LabelText(At("subTitleLabel")), Text("TutorialText03"));
    // All eleven pages are checked, so a second page left active fails as surely as page 3 left
    // hidden.
    for (int page = 1; page <= 11; ++page)
        EXPECT_EQ(Shown(engine::Format("Page{0:00}", page)), page == 3) << page;
    EXPECT_EQ(popup->m_currTutorialObj.Get(), harness.Find(At("Page03")));
    // For i = 2 the label text02 of Page03 must hold the text of the key TutorialText03_02.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(harness.LabelText(At(engine::Format("Page03/text{0:00}", i))),
            Text(engine::Format("TutorialText03_{0:00}", i)));
    EXPECT_TRUE(Shown("btnClose"));
    EXPECT_FALSE(harness.Get<engine::UISprite>(At("Page03/icon"))->IsMissing());
}

TEST_F(TutorialPopupTest, APageGetsAsManyTextsAsItHasLabelsUpToFour)
{
    struct Case
    {
        int labels;
        int texts;
    };
    // Two labels take only the first two of the four texts; with five labels the fifth gets none
    // and keeps the word "template".
    for (const Case c : { Case { 2, 2 }, Case { 5, 4 } })
    {
        SCOPED_TRACE(c.labels);
        const SmallTemplate small(1, c.labels, 0);
        TutorialPopup* popup = Popups().Show<TutorialPopup>(false);
        ASSERT_NE(popup, nullptr);
        popup->Init(1);
        for (int i = 1; i <= c.labels; ++i)
        {
            const std::string expected = i <= c.texts ? Text(engine::Format("TutorialText01_{0:00}", i)) : "template";
            EXPECT_EQ(harness.LabelText(At(engine::Format("Page01/text{0}", i))), expected) << i;
        }
        // Both cases look under the same root path, so the first popup has to be gone before the
        // next one is shown.
        popup->Close();
        harness.Step();
    }
}

TEST_F(TutorialPopupTest, EndPagesShowFourLettersAndHideTheRest)
{
    // Eight pages, so that page 8, an end page, exists, with six sprites, two more than the four
    // letters.
    const SmallTemplate small(8, 1, 6);
    TutorialPopup* popup = Popups().Show<TutorialPopup>(false);
    ASSERT_NE(popup, nullptr);
    popup->Init(8);
    // The localized text is itself a format pattern: the sprite's number, 1 to 4, is put into it
    // to give the picture's name.
    const std::string pattern = Text("Img_EndText01");
    for (int i = 1; i <= 6; ++i)
    {
        SCOPED_TRACE(i);
        const auto* sprite = harness.Get<engine::UISprite>(At(engine::Format("Page08/EndText{0}", i)));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->GetGameObject().ActiveSelf(), i <= 4);
        if (i > 4)
            continue;
        EXPECT_EQ(sprite->SpriteName(), engine::Format(pattern, i));
        EXPECT_FALSE(sprite->IsMissing());
        EXPECT_EQ(sprite->Width(), 180); // the 192-pixel lettering, narrowed
    }
    EXPECT_EQ(harness.SpriteName(At("Page08/frame")), "PopupPanel"); // not an "EndText" sprite

    // Other pages leave their sprites alone.
    popup->Init(7);
    EXPECT_EQ(harness.SpriteName(At("Page07/EndText1")), "");
}

TEST_F(TutorialPopupTest, AnIndexBeyondThePagesWarnsAndLeavesAClosablePopup)
{
    engine::LogCapture log;
    TutorialPopup* popup = Popups().Show<TutorialPopup>(false);
    ASSERT_NE(popup, nullptr);
    // Twelve is the first index past the eleven pages.
    popup->Init(12);
    // An ASSERT, because the next line reads the first warning and needs it to be there.
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(log.Warnings()[0], "TutorialPopup:: Init - index is Over TutorialList. index: 12");
    CloseByButton();
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
}

TEST_F(TutorialPopupTest, AtGameMainPausesOnceAndMarksTheTutorialSeenWhenClosed)
{
    Registry().ShowTutorialPopupAtGameMain(1);
    ASSERT_TRUE(Popups().IsContainPopup<TutorialPopup>());
    EXPECT_TRUE(Registry().isGamePause());
    // The tutorial is open without being the manager's top popup.
    EXPECT_EQ(Popups().m_topPopup.Get(), nullptr);
    // Showing is not enough to count as seen; the mark is set on closing.
    EXPECT_FALSE(Registry().GetTutorialCheck(1));

    harness.PressBack(); // the office closes a tutorial first; that counts as seen
    harness.Step();
    EXPECT_FALSE(Popups().IsContainPopup<TutorialPopup>());
    EXPECT_FALSE(Registry().isGamePause());
    EXPECT_TRUE(Registry().GetTutorialCheck(1));
    EXPECT_NE(Registry().GetTutorialCheckList().find("1"), std::string::npos); // saved with the game

    // Once seen, the same tutorial neither opens nor pauses the game again.
    Registry().ShowTutorialPopupAtGameMain(1);
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(TutorialPopupTest, AtGameMainWhilePausedDoesNothingAndLeavesItUnseen)
{
    Registry().SetGamePause();
    // A game already paused keeps the tutorial from opening, and the pause stays as it was. Since
    // it is not marked as seen, it can still be shown later.
    Registry().ShowTutorialPopupAtGameMain(2);
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
    EXPECT_TRUE(Registry().isGamePause());
    EXPECT_FALSE(Registry().GetTutorialCheck(2));
}

TEST_F(TutorialPopupTest, AtOthersLeavesThePauseToTheScreenUnderIt)
{
    Registry().SetGamePause(); // the bottom-bar screen paused the game
    Registry().ShowTutorialPopupAtOhers(3);
    ASSERT_TRUE(Popups().IsContainPopup<TutorialPopup>());
    CloseByButton();
    EXPECT_TRUE(Registry().isGamePause());
    EXPECT_TRUE(Registry().GetTutorialCheck(3));

    Registry().ShowTutorialPopupAtOhers(3);
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);

    // The other way round: with the game running, opening and closing leaves it running. Tutorial
    // 4 is used because 3 is now seen and would not open.
    Registry().SetGameResume();
    Registry().ShowTutorialPopupAtOhers(4);
    CloseByButton();
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(TutorialPopupTest, WithoutItsTemplateTheGameIsNotLeftPaused)
{
    // A copy of the builder, since the entry it comes from is removed on the next line.
    const engine::TemplateRegistry::Builder saved = *engine::TemplateRegistry::Instance().Find("Prefabs/TutorialPopup");
    engine::TemplateRegistry::Instance().Unregister("Prefabs/TutorialPopup");
    Registry().ShowTutorialPopupAtGameMain(1);
    // Restored before the checks, so that the tests after this one find the template again
    // whatever the outcome.
    engine::TemplateRegistry::Instance().Register("Prefabs/TutorialPopup", saved);
    EXPECT_FALSE(Registry().isGamePause());
    EXPECT_FALSE(Registry().GetTutorialCheck(1)); // not seen: shown the next time
}

} // namespace
