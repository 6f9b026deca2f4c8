// "While you were away" over the real office: what the clocks changed, shown once no popup is
// open, closed by a tap or the back key, and not at all when nothing changed or it is switched off.
#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/input/InputEvent.h"
#include "support/SceneTestSupport.h"
#include "ui/CommonPopup.h"
#include "uikit/PopupManager.h"

namespace
{

constexpr int kTitle = 0;
constexpr int kOffice = 3;
const std::string kDigest = "UI Root/Popup/AwayDigestPopup(Clone)";

class AwayDigestTest : public SceneTest
{
protected:
    void ToTheTitle()
    {
        Enter(kTitle);
        Frame(5);
        MetTheOffice();
    }
    void IntoTheOffice()
    {
        Enter(kOffice);
        Frame(5);
        ASSERT_EQ(World().CurrentScene(), kOffice);
    }
    // The window loses the focus, the clock runs on, the window comes back.
    void AwayFor(std::int64_t seconds)
    {
        harness.Send({ engine::InputEvent::Type::Pause });
        engine::Clock::Advance(seconds);
        harness.Send({ engine::InputEvent::Type::Resume });
        Frame(2);
    }
    // One adventure taken: the next comes in an hour.
    static void TakeAnAdventure()
    {
        Registry().SetAdventureChargeTime();
        Player().MinusNumOfPossibleAdventure(1);
    }
    std::string Lines() const { return harness.LabelText(kDigest + "/m_lines"); }
};

TEST_F(AwayDigestTest, TheOfficeOpenedLongAfterTheSaveTellsTheHPRegained)
{
    ToTheTitle();
    Player().MinusHP(50);
    Registry().SetSaveTime(engine::Clock::Now().AddSeconds(-10 * 60));
    IntoTheOffice();
    ASSERT_TRUE(Shown(kDigest));
    EXPECT_EQ(Lines(), Text("AwayDigestHPFull"));
    EXPECT_EQ(harness.LabelText(kDigest + "/titleBar/titleLabel"), Text("AwayDigestTitle"));
    EXPECT_TRUE(Registry().isGamePause());
    ASSERT_TRUE(Tap(kDigest + "/dim"));
    Frame();
    EXPECT_FALSE(Shown(kDigest));
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(AwayDigestTest, TheWindowBackAfterARefillTellsItAndTheBackKeyClosesIt)
{
    ToTheTitle();
    IntoTheOffice();
    EXPECT_FALSE(Shown(kDigest)); // the save is a moment old
    TakeAnAdventure();
    AwayFor(3600 + 5 * 60);
    ASSERT_TRUE(Shown(kDigest));
    const int stock = Player().numOfPossibleAdventure();
    EXPECT_NE(Lines().find(engine::FormatArgs(
                  Text("AwayDigestAdventures"), { "1", std::to_string(stock), std::to_string(stock) })),
        std::string::npos)
        << Lines();
    PressBack();
    Frame();
    EXPECT_FALSE(Shown(kDigest));
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(AwayDigestTest, NothingIsShownForAShortAbsenceNothingChangedOrTheSwitchOff)
{
    ToTheTitle();
    IntoTheOffice();
    AwayFor(30);
    TakeAnAdventure();
    AwayFor(30); // under a minute, though the refill came
    EXPECT_FALSE(Shown(kDigest));
    AwayFor(10 * 60); // the refill is still far
    EXPECT_FALSE(Shown(kDigest));
    Registry().SetSettingAwayDigest(false);
    AwayFor(3600);
    EXPECT_FALSE(Shown(kDigest));
}

TEST_F(AwayDigestTest, ItWaitsForTheOpenPopupToClose)
{
    ToTheTitle();
    IntoTheOffice();
    Registry().SetGamePause();
    CommonPopup* other = Popups().Show<CommonPopup>(true);
    ASSERT_NE(other, nullptr);
    other->SetCloseCallback([] { GameManager::Instance().SetGameResume(); });
    TakeAnAdventure();
    AwayFor(2 * 3600);
    EXPECT_FALSE(Shown(kDigest));
    other->Close();
    Frame(2);
    EXPECT_TRUE(Shown(kDigest));
}

} // namespace
