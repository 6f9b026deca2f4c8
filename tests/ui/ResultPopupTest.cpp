/*
 * Checks the popup that ends a game: its summary text, its picture and captions, and its restart
 * and share buttons. One fixture opens the popup with chosen results and records which ending the
 * restart callback reports. The other compares the picture handed to the share service with a
 * screen captured beforehand, and then repeats sharing with the network off. The popup must
 * outlive the sharing in both cases.
 */
#include "ui/ResultPopup.h"

#include "AnnouncementTestSupport.h"
#include "ui/CommonPopup.h"
#include "ui/PromotionSuccessPopup.h"

#include <string>
#include <vector>

namespace
{

using Strings = std::vector<std::string>;
const std::string kRoot = "UI Root/ResultPopup(Clone)";
const std::string kBody = kRoot + "/body";

class ResultPopupTest : public AnnouncementTest
{
protected:
    // Shows and fills the popup, with defaults for whatever a test doesn't care about. The check
    // on the pointer is an EXPECT because ASSERT can't be used in a function that returns a value.
    ResultPopup& Open(
        eGameEndType type, eSubGrade subGrade = eSubGrade::None, int pay = 5000, float prev = 10.0f, float next = 12.5f)
    {
        ResultPopup* popup = Popups().Show<ResultPopup>(false);
        EXPECT_NE(popup, nullptr);
        // The 12 selects the ending picture, whose sprite is expected to be named "12".
        popup->Init(type, 12, "Title", "Desc", "Staff", subGrade, pay, prev, next,
            [this](eGameEndType t) { restarts.push_back(t); });
        return *popup;
    }

    std::vector<eGameEndType> restarts;
};

// One row of the summary table: the values passed to Open and the text they must give.
struct SummaryCase
{
    eGameEndType type;
    eSubGrade subGrade;
    int pay;
    float prev;
    float next;
    std::string expected; // before the colour markup
};

TEST_F(ResultPopupTest, TheSummaryNamesTheRankThePayAndTheChanceAsTheEndingCallsFor)
{
    // An interview failure shows the chance but no pay, promotion and event failures show the pay
    // but no chance, and NoWork and OverWork show both. A changed chance reads "old → new" with
    // only the new value marked, and an unchanged one appears once. Pay of 0 is left unmarked. The
    // amount is printed as passed in: 7 stays 7 under both x2 and x3, so only the caption's factor
    // depends on the sub-grade.
    const std::vector<SummaryCase> cases {
        { eGameEndType::InterviewFail, eSubGrade::None, 0, 30.0f, 30.0f,
            "Final rank : Staff\nHiring chance next time : ((30%))" },
        { eGameEndType::InterviewFail, eSubGrade::None, 0, 30.0f, 32.5f,
            "Final rank : Staff\nHiring chance next time : 30% → ((32.5%))" },
        { eGameEndType::PromotionFail, eSubGrade::None, 5000, 1.0f, 2.0f,
            "Final rank : Staff\nSeverance at this rank (x2) : ((5,000))" },
        { eGameEndType::EventStoryFail, eSubGrade::None, 0, 1.0f, 2.0f,
            "Final rank : Staff\nSeverance at this rank (x2) : 0" },
        { eGameEndType::NoWork, eSubGrade::None, 5000, 10.0f, 12.5f,
            "Final rank : Staff\nSeverance at this rank (x2) : ((5,000))\nSurvival chance next time : 10% → "
            "((12.5%))" },
        { eGameEndType::NoWork, eSubGrade::None, 0, 10.0f, 12.5f,
            "Final rank : Staff\nSeverance at this rank (x2) : 0\nSurvival chance next time : 10% → ((12.5%))" },
        { eGameEndType::OverWork, eSubGrade::None, 5000, 99.9f, 99.9f,
            "Final rank : Staff\nSeverance at this rank (x2) : ((5,000))\nSurvival chance next time : ((99.9%))" },
        { eGameEndType::OverWork, eSubGrade::None, 0, 0.0f, 0.0f,
            "Final rank : Staff\nSeverance at this rank (x2) : 0\nSurvival chance next time : ((0%))" },
        // A millionth apart is no change.
        { eGameEndType::OverWork, eSubGrade::None, 7, 50.0f, 50.00001f,
            "Final rank : Staff\nSeverance at this rank (x2) : ((7))\nSurvival chance next time : ((50%))" },
        // The angel's pay counts three times; the salary thief's does not.
        { eGameEndType::OverWork, eSubGrade::Angel, 7, 5.0f, 5.0f,
            "Final rank : Staff\nSeverance at this rank (x3) : ((7))\nSurvival chance next time : ((5%))" },
        { eGameEndType::OverWork, eSubGrade::SalaryThief, 7, 5.0f, 5.0f,
            "Final rank : Staff\nSeverance at this rank (x2) : ((7))\nSurvival chance next time : ((5%))" },
    };
    for (const SummaryCase& c : cases)
    {
        // Names the failing row by its expected text.
        SCOPED_TRACE(c.expected);
        ResultPopup& popup = Open(c.type, c.subGrade, c.pay, c.prev, c.next);
        // The expected text goes through the same colour conversion as the label, so the table can
        // keep the plain double parentheses.
        EXPECT_EQ(popup.charInfoLabel->Text(), GameManager::ConvertTextToColor(c.expected));
        popup.Close();
        // Lets a frame pass after the close before the next row opens the same popup type.
        Frame();
    }
}

TEST_F(ResultPopupTest, TheEndingPictureTitleAndTheRestartCaptionFollowTheEnding)
{
    ResultPopup& popup = Open(eGameEndType::NoWork);
    EXPECT_EQ(Played(), Strings { "PopupOpen" });
    EXPECT_EQ(harness.LabelText(kBody + "/titleBar/titleLabel"), "Title");
    EXPECT_EQ(popup.descLabel->Text(), "Desc");
    EXPECT_EQ(popup.endingSprite->SpriteName(), "12");
    EXPECT_FALSE(popup.endingSprite->IsMissing());
    EXPECT_EQ(popup.endingSprite->Width(), popup.endingSprite->Frame()->rect.w);
    EXPECT_EQ(popup.btnReStartLabel->Text(), Text("ReEmployment"));
    EXPECT_FALSE(Shown(kBody + "/sharePopup"));
    popup.Close();
    Frame();
    // A voluntary retirement offers going to the start, where NoWork above offers re-employment.
    EXPECT_EQ(Open(eGameEndType::VolunteeredRetirement).btnReStartLabel->Text(), Text("GoToStart"));
}

TEST_F(ResultPopupTest, RestartWaitsWhileTheSharePanelIsOpenAndTheBackKeyDoesNothing)
{
    ResultPopup& popup = Open(eGameEndType::TwoJob);
    // The back key must leave this popup open; the ways out are its own buttons.
    harness.PressBack();
    EXPECT_TRUE(Popups().IsContainPopup<ResultPopup>());

    EXPECT_TRUE(Tap(kBody + "/btnShare"));
    EXPECT_TRUE(Shown(kBody + "/sharePopup"));
    EXPECT_FALSE(Tap(kBody + "/btnReStart")); // under the panel's dim
    // Called directly because the covered button can't be tapped. This shows that the handler
    // itself refuses while the panel is open, apart from the dim blocking the tap.
    popup.OnClickReStart();
    EXPECT_TRUE(restarts.empty());
    EXPECT_TRUE(Popups().IsContainPopup<ResultPopup>());
    EXPECT_TRUE(Tap(kBody + "/sharePopup/btnClose"));
    EXPECT_FALSE(Shown(kBody + "/sharePopup"));
    EXPECT_TRUE(Tap(kBody + "/btnReStart"));
    // The callback gets the ending that was passed to Init, and only once, although restart was
    // also tried while the panel was open.
    EXPECT_EQ(restarts, std::vector<eGameEndType> { eGameEndType::TwoJob });
    EXPECT_FALSE(Popups().IsContainPopup<ResultPopup>());
}

class SharingTest : public AnnouncementTest
{
protected:
    SharingTest()
        : AnnouncementTest(true)
    {
    }
};

TEST_F(SharingTest, ATargetTakesAPictureWithoutThePanelAndTheDialogStaysOpen)
{
    ResultPopup& popup = *Popups().Show<ResultPopup>(false);
    popup.Init(eGameEndType::NoWork, 3, "Title", "Desc", "Staff", eSubGrade::None, 1, 1, 1, nullptr);
    Frame();
    // Drops the sounds of the opening, so that the lists below start with the share button.
    effects->Clear();

    // The screen as it is under the panel, and with the panel drawn.
    const engine::Picture under = world.CaptureScreen();
    EXPECT_TRUE(Tap(kBody + "/btnShare"));
    popup.OnClickShare(); // once open, a second open is ignored
    EXPECT_EQ(Played(), Strings { "ButtonOk" });
    EXPECT_TRUE(popup.isSharing());
    // Gives the panel's tween time to reach its end, so the capture below sees the panel fully
    // drawn.
    Run(0.3f);
    EXPECT_FLOAT_EQ(popup.m_sharePopupTA->Factor(), 1.0f);
    ASSERT_FALSE(under.Empty());
    // The panel must change the pixels. If it didn't, the later match with the earlier screen
    // would prove nothing.
    ASSERT_NE(world.CaptureScreen().argb, under.argb);

    EXPECT_TRUE(Tap(kBody + "/sharePopup/btnTwitter"));
    EXPECT_FALSE(popup.isSharing());
    EXPECT_FALSE(Shown(kBody + "/sharePopup"));
    EXPECT_EQ(Played(), (Strings { "ButtonOk", "CameraClick" }));
    // The shared items are read only after another frame has run.
    Frame();
    const auto& shared = fake.share->SharedItems();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].target, "Twitter");
    EXPECT_TRUE(shared[0].hadPicture);
    // The picture is the screen without the panel, whenever the target is tapped.
    const engine::services::SharePicture& picture = shared[0].picture;
    ASSERT_EQ(picture.width, under.width);
    // The shared picture has four bytes for each pixel, while the capture has one 32-bit word.
    ASSERT_EQ(picture.rgba.size(), under.argb.size() * 4);
    std::vector<std::uint32_t> argb;
    // Packs the red, green, blue and alpha bytes into words of the capture's layout: the bytes 10
    // 20 30 FF (hex) become FF102030.
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4)
        argb.push_back(static_cast<std::uint32_t>(picture.rgba[i + 3]) << 24
            | static_cast<std::uint32_t>(picture.rgba[i]) << 16 | static_cast<std::uint32_t>(picture.rgba[i + 1]) << 8
            | picture.rgba[i + 2]);
    // Compared as a plain bool, so a mismatch doesn't print both pixel lists.
    EXPECT_TRUE(argb == under.argb);
    EXPECT_TRUE(Popups().IsContainPopup<ResultPopup>());

    // Reopened, the panel plays its tween again from the start.
    EXPECT_TRUE(Tap(kBody + "/btnShare"));
    // The factor had reached 1 before, so a lower value right after the tap shows that the tween
    // was restarted.
    EXPECT_LT(popup.m_sharePopupTA->Factor(), 1.0f);
}

TEST_F(SharingTest, OfflineATargetShowsTheNetworkNoticeKeepsThePanelAndSharesNothing)
{
    PromotionSuccessPopup& popup = *Popups().Show<PromotionSuccessPopup>(true);
    popup.Init("Promoted", "Desc", "Info", "Character_Grade03_{0}");
    online = false;
    // Opened once, before the loop, so the same panel has to survive all five targets.
    popup.OnClickShare();
    // The handlers are called through member pointers, so every target goes through the same
    // checks.
    for (const auto target : { &SharePopupBase::OnClickTwitter, &SharePopupBase::OnClickFaceBook,
             &SharePopupBase::OnClickInstagram, &SharePopupBase::OnClickWhatsApp, &SharePopupBase::OnClickEtc })
    {
        (popup.*target)();
        Frame(SoundManager::EFFECT_REPEAT_TIME); // at a player's pace: no close is held back as a repeat
        EXPECT_TRUE(popup.isSharing());
        EXPECT_TRUE(Popups().IsContainPopup<CommonPopup>());
        // The notice is closed in each round, so finding one in the next round means that target
        // raised its own.
        Popups().Close<CommonPopup>();
    }
    EXPECT_TRUE(fake.share->SharedItems().empty());
    // One button sound and five closes, one for each notice. No camera click appears, so no target
    // got as far as taking a picture.
    EXPECT_EQ(Played(), (Strings { "ButtonOk", "PopupClose", "PopupClose", "PopupClose", "PopupClose", "PopupClose" }));
}

} // namespace
