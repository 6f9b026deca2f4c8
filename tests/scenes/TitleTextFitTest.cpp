// A title won at any rank, in both languages, reads clear of the picture's frame and the buttons
// of its popup: its rewards run to six lines, measured with the game's font.
#include "GameMainTestSupport.h"
#include "engine/Format.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "support/ShippedTexts.h"

namespace
{

// Runs once for each shipped language, which arrives as the test parameter.
class TitleTextFitTest : public GameMainTest, public ::testing::WithParamInterface<LocalizeManager::Language>
{
protected:
    void SetUp() override
    {
        GameMainTest::SetUp();
        // The language is chosen before the texts are loaded, so that they load in that language.
        LocalizeManager::Instance().SetLanguage(GetParam());
        LocalizeManager::Instance().Init();
        LocalizeManager::Instance().LoadLocalization();
    }
};

// A vertical extent with y growing upwards, so top is the larger number.
struct Span
{
    float top;
    float bottom;
};

// Uses the height of the printed text, not of the label's box, and takes the position as its
// centre: y 100 with height 60 spans 130 down to 70. Positions are local, so spans compare only
// between objects of one parent.
Span LabelSpan(engine::GameObject& object)
{
    const float y = object.GetTransform().LocalPosition().y;
    const float height = object.GetComponent<engine::UILabel>()->PrintedSize().height;
    return { y + height * 0.5f, y - height * 0.5f };
}

Span SpriteSpan(engine::GameObject& object)
{
    const float y = object.GetTransform().LocalPosition().y;
    const float height = object.GetComponent<engine::UISprite>()->Height();
    return { y + height * 0.5f, y - height * 0.5f };
}

TEST_P(TitleTextFitTest, EveryTitleAtEveryRankKeepsItsTextsBetweenThePictureAndTheButtons)
{
    const std::string group = "UI Root/Popup/PromotionSuccessPopup(Clone)/popupGroup/";
    EnterOffice(true);
    for (int grade = 1; grade <= static_cast<int>(eGrade::President); ++grade)
    {
        SetGrade(grade);
        for (const eSubGrade title :
            { eSubGrade::SalaryThief, eSubGrade::Angel, eSubGrade::Devil, eSubGrade::PartTimeJobKing })
        {
            SCOPED_TRACE(engine::Format("grade {0}, title {1}", grade, static_cast<int>(title)));
            // The popup is looked for one step after the title is awarded.
            Main().StartSubGrade(title);
            Harness().Step();
            ASSERT_TRUE(IsOpen("PromotionSuccessPopup"));
            const Span frame = SpriteSpan(*Harness().Find(group + "pictureFrame"));
            const Span desc = LabelSpan(*Harness().Find(group + "descLabel"));
            const Span info = LabelSpan(*Harness().Find(group + "charInfoLabel"));
            const Span button = SpriteSpan(*Harness().Find(group + "btnOk"));
            // Read from the top down: picture, description, rewards, button. The strict
            // comparisons mean that even touching edges fail.
            EXPECT_LT(desc.top, frame.bottom);
            EXPECT_LT(info.top, desc.bottom);
            EXPECT_GT(info.bottom, button.top);
            // Closes this popup so that the next round measures its own.
            Harness().PressBack();
            Harness().Step();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TitleTextFitTest, ::testing::ValuesIn(kShippedLanguages));

} // namespace
