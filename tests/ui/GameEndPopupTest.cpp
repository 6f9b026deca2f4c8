#include "ui/GameEndPopup.h"

#include "AnnouncementTestSupport.h"
#include "engine/Log.h"
#include "engine/ui/UIButton.h"
#include "office/KwSpriteAnimation.h"

#include <string>
#include <vector>

namespace
{

using Strings = std::vector<std::string>;
const std::string kRoot = "UI Root/GameEndPopup(Clone)";

struct EndCall
{
    eGameEndType type;
    int index;
    float prevPercent;
    float nextPercent;
    std::string gradeStr;
    eSubGrade subGrade;
    int severancePay;
};

class GameEndPopupTest : public AnnouncementTest
{
protected:
    GameEndPopup& Open(eGameEndType type, int index, int retirementIndex = 0)
    {
        GameEndPopup* popup = Popups().Show<GameEndPopup>(false);
        EXPECT_NE(popup, nullptr);
        popup->Init(type, index, retirementIndex ? retirementIndex : index, "Staff", eSubGrade::Angel, 9000, 10.0f,
            12.5f,
            [this](eGameEndType t, int i, float prev, float next, const std::string& grade, eSubGrade sub, int pay) {
                calls.push_back({ t, i, prev, next, grade, sub, pay });
            });
        return *popup;
    }
    int ShownWords(const GameEndPopup& popup) const
    {
        int shown = 0;
        for (const auto& word : popup.m_endTextFourList)
            shown += word->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }
    // Frames until the seal starts filling: 3.2 s of background.
    void RunBackground() { Run(3.25f); }

    std::vector<EndCall> calls;
};

TEST_F(GameEndPopupTest, TheSealFillsInTwentyFiveFramesAfterTheBackgroundAndOnlyThenMaySkip)
{
    GameEndPopup& popup = Open(eGameEndType::NoWork, 3);
    EXPECT_FLOAT_EQ(popup.screenEffect01->Alpha(), 0.0f);
    EXPECT_FALSE(popup.button->IsEnabled());
    EXPECT_FALSE(Shown(kRoot + "/endIcon01"));
    Run(1.05f);
    EXPECT_TRUE(Shown(kRoot + "/screenEffect02"));
    EXPECT_TRUE(Tap(kRoot + "/button")); // ignored during the background
    EXPECT_TRUE(calls.empty());

    for (int i = 0; i < 300 && !popup.isStartEndIconAni(); ++i)
        Frame();
    EXPECT_FALSE(Shown(kRoot + "/screenEffect02"));
    EXPECT_TRUE(Shown(kRoot + "/endIcon01"));
    EXPECT_EQ(Played(), Strings { "PromotionFail" });
    int frames = 0;
    while (!popup.finishEndIconAni() && frames < 100)
    {
        popup.OnClickSkip(); // still ignored while it fills
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 25);
    EXPECT_FLOAT_EQ(popup.endIconList[0]->FillAmount(), 1.0f);
    EXPECT_TRUE(popup.button->IsEnabled());
    EXPECT_TRUE(calls.empty());

    // The skip ends it at once (the popup goes at the end of the frame); a second is ignored.
    popup.OnClickSkip();
    popup.OnClickSkip();
    ASSERT_EQ(calls.size(), 1u);
    const EndCall& call = calls[0];
    EXPECT_EQ(call.type, eGameEndType::NoWork);
    EXPECT_EQ(call.index, 3);
    EXPECT_FLOAT_EQ(call.prevPercent, 10.0f);
    EXPECT_FLOAT_EQ(call.nextPercent, 12.5f);
    EXPECT_EQ(call.gradeStr, "Staff");
    EXPECT_EQ(call.subGrade, eSubGrade::Angel);
    EXPECT_EQ(call.severancePay, 9000);
    EXPECT_EQ(ShownWords(popup), 4);
    for (const auto& word : popup.m_endTextFourList)
        EXPECT_FLOAT_EQ(word->Alpha(), 1.0f);
    EXPECT_FALSE(Popups().IsContainPopup<GameEndPopup>());
    Frame();
    EXPECT_EQ(harness.Find(kRoot), nullptr);
    Run(10.0f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(GameEndPopupTest, WithoutASkipTheMarksAndFourWordsFollowAndItEndsItselfFiveSecondsAfterTheLast)
{
    GameEndPopup& popup = Open(eGameEndType::OverWork, 8);
    for (const auto& word : popup.m_endTextFourList)
    {
        EXPECT_FALSE(word->IsMissing()) << word->SpriteName();
        // Always 192 wide, whatever the art, with its own proportions.
        EXPECT_EQ(word->Width(), 192);
        EXPECT_EQ(word->Height(), 192 * word->Frame()->rect.h / word->Frame()->rect.w);
    }
    // Worked to exhaustion: the company lets you go, so the lettering says fired.
    EXPECT_EQ(popup.m_endTextFourList[2]->SpriteName(), "EndText02_3_en");
    RunBackground();
    Run(25.0f / 60.0f + 0.2f); // the fill, then ShowEndIcon
    EXPECT_TRUE(Shown(kRoot + "/endIcon02"));
    EXPECT_FALSE(Shown(kRoot + "/endIcon03"));
    EXPECT_FALSE(Shown(kRoot + "/volunteerObj"));
    EXPECT_EQ(ShownWords(popup), 0);
    Run(0.5f);
    EXPECT_EQ(ShownWords(popup), 1);
    Run(0.5f);
    EXPECT_EQ(ShownWords(popup), 2);
    EXPECT_TRUE(Shown(kRoot + "/endIcon03"));
    Run(1.0f);
    EXPECT_EQ(ShownWords(popup), 4);
    EXPECT_EQ(Played(), (Strings { "PromotionFail", "GameEndText", "GameEndText", "GameEndText", "GameEndText" }));
    Run(4.9f);
    EXPECT_TRUE(calls.empty());
    Run(0.2f);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(Popups().IsContainPopup<GameEndPopup>());
}

TEST_F(GameEndPopupTest, ARetirementOfOnesOwnWavesInsteadOfTheMarks)
{
    GameEndPopup& popup = Open(eGameEndType::VolunteeredRetirement, 17);
    RunBackground();
    Run(25.0f / 60.0f + 0.25f);
    EXPECT_TRUE(Shown(kRoot + "/volunteerObj"));
    EXPECT_FALSE(Shown(kRoot + "/endIcon02"));
    const KwSpriteAnimation& wave = *popup.m_volunteerChar;
    EXPECT_EQ(wave.spriteName(), "Character_01_09");
    EXPECT_TRUE(wave.isLoop());
    EXPECT_FLOAT_EQ(wave.scale(), 10.0f);
    EXPECT_FLOAT_EQ(wave.pauseTime(), 0.4f);
    Run(1.0f);
    EXPECT_FALSE(Shown(kRoot + "/endIcon03"));
    EXPECT_GT(popup.m_volunteerSprite->Alpha(), 0.5f);
}

// A failed story or adventure has no ending row of its own type (51, 101): its words come from
// the row its story or adventure names, as computed before the career was reset (the popup
// opens after the reset, when the story could no longer be found under the player's grade).
TEST_F(GameEndPopupTest, AFailedStoryOrAdventureTakesTheWordsOfTheEndingItNames)
{
    struct Case
    {
        eGameEndType type;
        int index;
        int retirementIndex;
    };
    for (const Case c : { Case { eGameEndType::EventStoryFail, 12, 19 }, Case { eGameEndType::AdventureFail, 1, 41 } })
    {
        SCOPED_TRACE(ToInt(c.type));
        engine::LogCapture log;
        GameEndPopup& popup = Open(c.type, c.index, c.retirementIndex);
        for (const auto& word : popup.m_endTextFourList)
        {
            EXPECT_FALSE(word->SpriteName().empty());
            EXPECT_FALSE(word->IsMissing());
        }
        for (const std::string& warning : log.Warnings())
            ADD_FAILURE() << warning;
        popup.Close();
        Frame();
        EXPECT_EQ(calls.size(), 0u);
    }
    // Without a row the words stay empty, with the registry's warning, and the popup runs on.
    engine::LogCapture log;
    GameEndPopup& popup = Open(eGameEndType::EventStoryFail, 12, 51);
    EXPECT_TRUE(popup.m_endTextFourList[0]->SpriteName().empty());
    EXPECT_TRUE(log.Contains("retirementData is null. index: 51"));
    RunBackground();
    Run(25.0f / 60.0f + 0.2f + 2.0f + 5.1f);
    EXPECT_EQ(calls.size(), 1u);
}

} // namespace
