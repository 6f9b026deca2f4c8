/*
 * Checks the rows of the credits and tutorial lists: the pictures and text a row picks for itself,
 * and how the tutorial list hands over to a tutorial and returns. Credits rows are made straight
 * from their template and set up by hand, while tutorial rows come from the real popup, with the
 * random start scripted beforehand.
 */
#include "ServicesSceneTestSupport.h"
#include "engine/Format.h"
#include "engine/ui/UISprite.h"
#include "ui/SettingDetailItem.h"
#include "ui/TutorialPopup.h"
#include "ui/TutorialViewItem.h"
#include "ui/TutorialViewPopup.h"

namespace
{

using SettingsListsTest = ServicesSceneTest;

TEST_F(SettingsListsTest, ACreditsTitleTakesItsPicturesByGroupModFour)
{
    struct Case
    {
        int group;
        const char* back;
        const char* icon;
    };
    // Group 5 gives 5 mod 4 = 1 and so looks like group 1. Group 0 takes the fourth back, not the
    // first, and shares its icon with group 2.
    const Case cases[] = {
        { 0, "UpgradeBack04", "PartTimeJobIcon_1" },
        { 1, "UpgradeBack01", "MarryIcon" },
        { 2, "UpgradeBack02", "PartTimeJobIcon_1" },
        { 3, "UpgradeBack03", "HouseIcon" },
        { 5, "UpgradeBack01", "MarryIcon" },
    };
    for (const Case& c : cases)
    {
        // A new row for each case, so no picture can be left over from the one before.
        engine::GameObject* row = world.Instantiate(SettingDetailItem::kTemplatePath, uiRoot);
        ASSERT_NE(row, nullptr);
        auto* item = row->GetComponent<SettingDetailItem>();
        item->Init("Licence_SDL2", true, c.group);
        EXPECT_EQ(item->backSprite->SpriteName(), c.back) << c.group;
        EXPECT_EQ(item->goldIcon1->SpriteName(), c.icon) << c.group;
        EXPECT_EQ(item->goldIcon2->SpriteName(), c.icon) << c.group;
        EXPECT_EQ(item->titleLabel->Text(), Text("Licence_SDL2"));
        EXPECT_EQ(item->titleLabel->Width(), 300);
        EXPECT_TRUE(item->goldIcon->ActiveSelf());
    }
    engine::GameObject* line = world.Instantiate(SettingDetailItem::kTemplatePath, uiRoot);
    auto* plain = line->GetComponent<SettingDetailItem>();
    // A plain line reads as written, unless it is one of our own lines of prose (a key).
    plain->Init("SDL_image 2.6", false, 1);
    EXPECT_EQ(plain->titleLabel->Text(), "SDL_image 2.6");
    // The same row is set up again, so the new text has to replace the old one.
    plain->Init("Licence_ThankYou", false, 1);
    EXPECT_EQ(plain->titleLabel->Text(), Text("Licence_ThankYou"));
    EXPECT_FALSE(plain->goldIcon->ActiveSelf());
    EXPECT_FALSE(plain->backSprite->GetGameObject().ActiveSelf());
}

class TutorialListTest : public ServicesSceneTest
{
protected:
    std::vector<TutorialViewItem*> Rows()
    {
        std::vector<TutorialViewItem*> rows;
        // Fills the vector from the popup's children. The popup must be open, since the result of
        // Find is used without a check.
        world.Find(PopupPath("TutorialViewPopup"))->GetComponentsInChildren(rows);
        return rows;
    }
};

TEST_F(TutorialListTest, RowsCycleTheFourColoursFromARandomStart)
{
    const char* const backs[] = { "UpgradeBack01", "UpgradeBack02", "UpgradeBack03", "UpgradeBack04" };
    for (const int start : { 0, 3 })
    {
        // Scripted before Show, because the popup draws its start while it opens.
        engine::Random::Instance().Script({ start });
        ASSERT_NE(Popups().Show<TutorialViewPopup>(true), nullptr);
        const auto rows = Rows();
        ASSERT_EQ(static_cast<int>(rows.size()), Registry().GetTutorialTextDataListCount());
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            // Tutorials are numbered from 1 and rows from 0.
            const int index = Registry().GetTutorialTextData(static_cast<int>(i) + 1)->index();
            EXPECT_EQ(rows[i]->m_index, index);
            // For index 1, start 0 gives backs[1], "UpgradeBack02"; start 3 gives 4 % 4 = 0,
            // "UpgradeBack01", so the cycle wraps.
            EXPECT_EQ(rows[i]->backSprite->SpriteName(), backs[(index + start) % 4]) << i;
            EXPECT_EQ(rows[i]->titleLabel->Text(), Text(engine::Format("TutorialText{0:00}", index)));
            EXPECT_EQ(rows[i]->btnOpenLabel->Text(), Text("View"));
        }
        Popups().Close<TutorialViewPopup>();
        // Lets the closed list go before the second start opens a new one at the same path.
        harness.Step();
    }
}

TEST_F(TutorialListTest, ATutorialSeenFromTheListLeavesItsCheckAndTheListComesBack)
{
    ASSERT_NE(Popups().Show<TutorialViewPopup>(true), nullptr);
    harness.Step();
    // The check must be unset beforehand, or finding it unset at the end would say nothing about
    // the viewing.
    ASSERT_FALSE(Registry().GetTutorialCheck(3));
    TutorialViewItem* third = Rows().at(2);
    // Rows share a name: tap the third one where it is.
    const engine::Vec3 at = third->btnOpen->GetTransform().WorldPosition();
    harness.TapAt(at.x, at.y);
    // Hidden rather than closed, which is why the list can come back below.
    EXPECT_FALSE(world.Find(PopupPath("TutorialViewPopup"))->ActiveSelf());
    ASSERT_TRUE(Popups().IsContainPopup<TutorialPopup>());
    EXPECT_EQ(harness.LabelText(PopupPath("TutorialPopup") + "/subTitleLabel"), Text("TutorialText03"));
    harness.PressBack(); // the scene's back key closes the tutorial first
    harness.Step();
    EXPECT_FALSE(Popups().IsContainPopup<TutorialPopup>());
    EXPECT_TRUE(world.Find(PopupPath("TutorialViewPopup"))->ActiveSelf());
    EXPECT_FALSE(Registry().GetTutorialCheck(3));
    harness.PressBack(); // then the list
    harness.Step();
    EXPECT_FALSE(Popups().IsContainPopup<TutorialViewPopup>());
}

} // namespace
