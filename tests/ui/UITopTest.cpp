/*
 * Drives the top bar through a scene: the player's figures, HP coming back over time, and the
 * settings, ranking, camera and retirement buttons. The fixture installs the player before it
 * builds the bar, then gives the bar a callback that records the endings it asks for and ends the
 * game. A test changes the player, calls Refresh and runs frames where needed, since gains count
 * up over time while losses show at once. For the buttons, the pause state in the registry tells
 * whether a screen still holds the game or has given it back. Camera tests script the random draw,
 * so the outcome is fixed.
 */
#include "ui/UITop.h"

#include "UiTestSupport.h"
#include "core/PlayerInfo.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/scene/TemplateRegistry.h"
#include "support/Screenshots.h"
#include "ui/CommonPopup.h"
#include "ui/PopupLayout.h"
#include "ui/RankingPopup.h"
#include "ui/ScreenShotPopup.h"
#include "ui/SettingPopup.h"
#include "ui/TutorialPopup.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr const char* kRoot = "UI Root/UITop(Clone)";

class UITopTest : public UiTest
{
protected:
    explicit UITopTest(std::unique_ptr<engine::IRenderer> renderer = nullptr)
        : UiTest(std::move(renderer))
    {
    }

    void SetUp() override
    {
        UiTest::SetUp();
        LoadShippedTables();
        if (HasFatalFailure())
            return;
        // The player is in place before the bar is built, so the bar has figures to show from its
        // first frame.
        MakePlayer(5);
        top = world.Instantiate("Prefabs/UITop", uiRoot)->GetComponent<UITop>();
        ASSERT_NE(top, nullptr);
        // As the office's: an ending it is asked for ends the game.
        top->SetGameEndCallback(
            [this](eGameEndType type, int index)
            {
                ends.emplace_back(type, index);
                Registry().SetGameEnd(true);
            });
        harness.Step();
    }

    // Level 3, 12345 money, 40 experience, 50 of 100 HP (the shipped start) coming back 5 every 2 s.
    static void MakePlayer(int grade, float promotionPercent = 37.5f)
    {
        Registry().myPlayerInfo = std::make_unique<PlayerInfo>(PlayerInfo::Start { .level = 3,
            .grade = grade,
            .money = 12345,
            .experience = 40,
            .hp = 50,
            .hpChargingTime = 2.0f,
            .workSpeed = 3,
            .availableWorkCount = 10,
            .numOfPossibleAdventure = 3,
            .promotionPercent = promotionPercent,
            .upgradeAdventureCount = 1,
            .highScoreGrade = grade,
            .touchHPConsume = 1 });
        ASSERT_EQ(Player().maxHP(), 100);
        // AddHPChargeQuantity adds to the present value, so the difference is passed to land on 5
        // whatever the shipped tables gave: from 2, for example, it adds 3.
        Player().AddHPChargeQuantity(5 - Player().hpChargeQuantity());
    }
    static PlayerInfo& Player() { return *Registry().myPlayerInfo; }
    std::string Label(const std::string& path) const { return harness.LabelText(std::string(kRoot) + "/" + path); }
    bool Shown(const std::string& path) const
    {
        const engine::GameObject* obj = harness.Find(std::string(kRoot) + "/" + path);
        return obj && obj->ActiveInHierarchy();
    }
    bool Tap(const std::string& button) { return harness.Tap(std::string(kRoot) + "/" + button); }
    // A screen whose template the build lacks.
    void Missing(const std::string& name)
    {
        // The builder has to be copied first; after Unregister it can no longer be looked up.
        Keep(name);
        engine::TemplateRegistry::Instance().Unregister("Prefabs/" + name);
    }
    // The fixture is destroyed even when a failed ASSERT cuts the test short, so the templates
    // return in that case too. Names that had no builder to begin with are skipped.
    ~UITopTest() override
    {
        // The real templates come back for the tests after this one.
        for (const auto& [name, builder] : m_missing)
            if (builder)
                engine::TemplateRegistry::Instance().Register("Prefabs/" + name, *builder);
    }
    // Closes from the top down and reads the top popup again each time, so a popup that opens
    // because another closed is closed as well.
    void CloseAll()
    {
        while (Popups().m_topPopup)
            Popups().CloseTopPopup();
        harness.Step();
    }

    UITop* top = nullptr;
    // The endings the bar asked for, in order, so a test can check how many came as well as which.
    std::vector<std::pair<eGameEndType, int>> ends;

private:
    // The templates a test took away, with the builders they had.
    std::vector<std::pair<std::string, std::optional<engine::TemplateRegistry::Builder>>> m_missing;

    void Keep(const std::string& name)
    {
        const auto* builder = engine::TemplateRegistry::Instance().Find("Prefabs/" + name);
        // Stores a copy, not the pointer into the registry, because the entry is about to be
        // removed.
        m_missing.emplace_back(name, builder ? std::optional(*builder) : std::nullopt);
    }
};

TEST_F(UITopTest, ShowsThePlayersState)
{
    EXPECT_EQ(Label("otherCompany/levelLabel"), "3");
    // The caption is formatted with an empty argument because the level number stands in a label
    // of its own.
    EXPECT_EQ(Label("otherCompany/levelTextLabel"), engine::Format(Text("CompanyShort"), ""));
    EXPECT_EQ(Label("gradeLabel"), Player().GetMyGradeName());
    EXPECT_EQ(Label("moneyLabel"), "12,345");
    EXPECT_EQ(Label("hpStatusLabel"), "50/100");
    const int needed = Registry().GetMyGradeData()->experience();
    EXPECT_EQ(Label("exStatusLabel"), engine::Format("40/{0}", needed));
    EXPECT_FLOAT_EQ(top->hpProgressBar->FillAmount(), 0.5f);
    // The float literal matters: 40 / needed in whole numbers would be 0 for any target above 40.
    EXPECT_FLOAT_EQ(top->exProgressBar->FillAmount(), 40.0f / needed);
    EXPECT_TRUE(Shown("otherCompany"));
    EXPECT_FALSE(Shown("myCompany"));
    EXPECT_FALSE(Shown("btnVolunteer"));
    EXPECT_TRUE(Shown("promotionPercentLabel"));
}

TEST_F(UITopTest, ThePromotionChanceCapsAtAHundred)
{
    const std::string caption = Text("PromotionPercent");
    // 100.5 is cut to 100, 37.5 keeps its fraction, and whole values print without one.
    const std::pair<float, std::string> cases[] = {
        { 100.5f, caption + " : 100%" },
        { 100.0f, caption + " : 100%" },
        { 37.5f, caption + " : 37.5%" },
        { 0.0f, caption + " : 0%" },
    };
    for (const auto& [percent, shown] : cases)
    {
        Player().SetPromotionPercent(percent);
        top->Refresh();
        EXPECT_EQ(Label("promotionPercentLabel"), shown) << percent;
    }
}

TEST_F(UITopTest, RefreshFollowsTheBusAndStopsAtTheGameEnd)
{
    Player().MinusMoney(5);
    MessageManager::Instance().SendMessage(eMessageReceiver::UITop, eMessageType::Refresh, "");
    EXPECT_EQ(Label("moneyLabel"), "12,340");
    MessageManager::Instance().SendMessage(eMessageReceiver::UITop, eMessageType::None, "");
    // The player now has 12,335, but a refresh after the game end must leave 12,340 on the label.
    Player().MinusMoney(5);
    Registry().SetGameEnd(true);
    top->Refresh();
    EXPECT_EQ(Label("moneyLabel"), "12,340");
}

TEST_F(UITopTest, AGainCountsUpToTheTrueMoneyAndALossShowsAtOnce)
{
    Player().AddMoney(10000);
    top->Refresh();
    EXPECT_EQ(Player().money(), 22345) << "the money itself changes at once";
    // A single frame starts the count without finishing it, so the shown figure lies strictly
    // between the old and the new amount.
    harness.Step();
    const int counting = top->m_shownMoney;
    EXPECT_GT(counting, 12345);
    EXPECT_LT(counting, 22345);
    harness.RunFor(1.0f);
    EXPECT_EQ(Label("moneyLabel"), "22,345");

    // 22,345 less 20,000 is 2,345. No frame runs between Refresh and the check, so the loss has to
    // be written at once.
    Player().MinusMoney(20000);
    top->Refresh();
    EXPECT_EQ(Label("moneyLabel"), "2,345");
}

TEST_F(UITopTest, GainedExperienceCountsUpTheBarAndADropShowsAtOnce)
{
    const int needed = Registry().GetMyGradeData()->experience();
    // Keeps 40 + 60 below the target, so the bar cannot fill up and hide the counting.
    ASSERT_GT(needed, 100);
    Player().AddExp(60);
    top->Refresh();
    harness.Step();
    // Halfway through the count the bar and the shown number must both lie between their values
    // for 40 and for 100 experience.
    const float filling = top->exProgressBar->FillAmount();
    EXPECT_GT(filling, 40.0f / needed);
    EXPECT_LT(filling, 100.0f / needed);
    EXPECT_GT(top->m_shownExperience, 40);
    EXPECT_LT(top->m_shownExperience, 100);
    harness.RunFor(1.0f);
    EXPECT_EQ(Label("exStatusLabel"), engine::Format("100/{0}", needed));
    EXPECT_FLOAT_EQ(top->exProgressBar->FillAmount(), 100.0f / needed);

    // A promotion starts the bar again: the drop is not counted.
    Player().ResetExp();
    top->Refresh();
    EXPECT_EQ(Label("exStatusLabel"), engine::Format("0/{0}", needed));
}

TEST_F(UITopTest, TheHPBarBlinksAtAQuarterOrLessAndStopsAboveIt)
{
    struct Case
    {
        int hp;
        bool blinks;
    };
    // The limit is a quarter of the maximum of 100, so 25 blinks and 26 does not. The 80 comes
    // last, after blinking cases, to show that the blinking is switched off again.
    for (const Case c :
        { Case { 26, false }, Case { 25, true }, Case { 1, true }, Case { 0, true }, Case { 80, false } })
    {
        // Takes away all HP first, so that adding c.hp gives exactly that value whatever the case
        // before left.
        Player().MinusHP(Player().hp());
        Player().AddHP(c.hp);
        top->Refresh();
        EXPECT_EQ(top->hpLowFlash->Enabled(), c.blinks) << c.hp;
        // Blinking changes the bar's alpha, so once it stops the bar must be fully opaque again
        // and not stay faded.
        if (!c.blinks)
        {
            EXPECT_FLOAT_EQ(top->hpProgressBar->Alpha(), 1.0f) << c.hp;
        }
    }
}

// The bar has little room: a large fortune is shortened in the units of the player's language.
TEST_F(UITopTest, ALargeFortuneIsShortenedInTheLanguagesUnits)
{
    // Adds 448,891 to the starting 12,345 to reach exactly 461,236.
    Player().AddMoney(461236 - Player().money());
    top->Refresh();
    harness.RunFor(1.0f); // counted up
    EXPECT_EQ(Label("moneyLabel"), "461K");
    // English counts in thousands, 461 of them; Korean counts in ten thousands, 46 of them. The
    // rest is dropped in both.
    LocalizeManager::Instance().SetLanguage(LocalizeManager::Language::Korean);
    top->Refresh();
    EXPECT_EQ(Label("moneyLabel"), "46만");
}

TEST_F(UITopTest, ARankWithoutAnExperienceTargetShowsAnEmptyBar)
{
    // Replaces the row of the player's own rank with one that sets no experience. The bar must
    // then be empty and not divide by zero, and the label shows 0/0 although the player has 40
    // experience.
    Registry().SetGradeData(5,
        std::make_shared<GradeData>(GradeData::Row { .index = 5,
            .availableWork = 9,
            .workHP = 3,
            .rewardMoney = 5,
            .rewardExp = 10,
            .promotionPercent = 50,
            .severancePay = 1000,
            .imgPath = "Character_Grade05_{0}",
            .helpMinTime = 20,
            .helpMaxTime = 30,
            .lowRankWorkHP = 2,
            .lowRankWorkAbility = 1,
            .lowRankMinusHPAtAddWork = 3,
            .lowRankTouchHPConsume = 2,
            .lowRankTouchWorkAbility = 2,
            .partTimeJobRewardExp = 30 }));
    top->Refresh();
    EXPECT_FLOAT_EQ(top->exProgressBar->FillAmount(), 0.0f);
    EXPECT_EQ(Label("exStatusLabel"), "0/0");
}

TEST_F(UITopTest, APresidentSeesTheRetirementButtonAndTheirOwnCompany)
{
    // AddGrade takes a number of steps, not a rank, so the difference to the present rank is
    // passed.
    Player().AddGrade(static_cast<int>(eGrade::President) - Player().grade());
    top->Refresh();
    EXPECT_TRUE(Shown("btnVolunteer"));
    EXPECT_TRUE(Shown("myCompany"));
    EXPECT_FALSE(Shown("otherCompany"));
    EXPECT_FALSE(Shown("promotionPercentLabel"));
}

TEST_F(UITopTest, HPComesBackEveryIntervalOfUnpausedPlayUpToTheMaximum)
{
    // Just over one interval of 2 seconds: 50 + 5 = 55.
    harness.RunFor(2.1f);
    EXPECT_EQ(Player().hp(), 55);
    EXPECT_EQ(Label("hpStatusLabel"), "55/100");

    Registry().SetGamePause();
    // Ten seconds of play would bring five more portions; under a pause none may come.
    harness.RunFor(10.0f);
    EXPECT_EQ(Player().hp(), 55);
    Registry().SetGameResume();

    // The missing 45 HP need nine intervals, 18 seconds; the time beyond that shows that HP stops
    // at the maximum.
    harness.RunFor(40.0f);
    EXPECT_EQ(Player().hp(), 100);
    EXPECT_FALSE(top->m_isHPRechargingTime);
    const float kept = top->m_time;
    harness.RunFor(5.0f);
    EXPECT_FLOAT_EQ(top->m_time, kept); // the countdown keeps its progress while HP is full
}

TEST_F(UITopTest, SettingsShowTheirTutorialFirstThenTheSettings)
{
    ASSERT_TRUE(Tap("btnSetting"));
    EXPECT_TRUE(Registry().isGamePause());
    ASSERT_TRUE(Popups().IsContainPopup<TutorialPopup>());
    // Closing the tutorial marks it as seen and opens the settings in its place. The pause has to
    // last across the change and end only when the settings close.
    Popups().Close<TutorialPopup>();
    EXPECT_TRUE(Registry().GetTutorialCheck(9));
    EXPECT_TRUE(Popups().IsContainPopup<SettingPopup>());
    EXPECT_TRUE(Registry().isGamePause());
    CloseAll();
    EXPECT_FALSE(Registry().isGamePause());

    ASSERT_TRUE(Tap("btnSetting")); // seen: straight to the settings
    EXPECT_TRUE(Popups().IsContainPopup<SettingPopup>());
    EXPECT_FALSE(Popups().IsContainPopup<TutorialPopup>());
}

TEST_F(UITopTest, ScreensThatCannotOpenGiveTheOfficeBack)
{
    // Taken away before any tap, so each button finds its screen missing.
    for (const char* name : { "SettingPopup", "RankingPopup", "ScreenShotPopup" })
        Missing(name);
    ASSERT_TRUE(Tap("btnSetting"));
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0); // nor the tutorial of settings that cannot open
    EXPECT_FALSE(Registry().GetTutorialCheck(9));
    for (const char* button : { "btnSetting", "btnRanking" })
    {
        // The tap itself still lands; what counts is that the game is not left paused with no
        // popup whose closing could resume it.
        ASSERT_TRUE(Tap(button));
        EXPECT_FALSE(Registry().isGamePause()) << button;
    }
    Registry().AddRetirementPercent(Registry().GetRetirementIndex(eGameEndType::CompanySecretSpill, 11), 50.0f);
    engine::Random::Instance().Script({ 1 }); // no secret spill
    ASSERT_TRUE(Tap("btnCamera"));
    // The picture is due a moment after the tap, so time has to pass before the failure to open it
    // can show.
    harness.RunFor(0.2f);
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(Registry().isGamePause());
    // Left set, this flag would make the camera ignore every later tap.
    EXPECT_FALSE(top->m_checkClickCamera);
}

TEST_F(UITopTest, ButtonsWaitOutFeverTime)
{
    Registry().StartFeverTime();
    // The buttons still receive the taps during fever time; it is the bar that does not act on
    // them, so no popup, press movement or pause follows.
    for (const char* button : { "btnSetting", "btnRanking", "btnCamera" })
        ASSERT_TRUE(Tap(button));
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
    for (const auto& tween : top->btnTPList)
        EXPECT_FALSE(tween->Enabled()); // not even pressed
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(UITopTest, RankingPausesUntilItCloses)
{
    ASSERT_TRUE(Tap("btnRanking"));
    EXPECT_TRUE(Popups().IsContainPopup<RankingPopup>());
    EXPECT_TRUE(Registry().isGamePause());
    // The back key goes through the scene controller to PopupManager, so this also covers the
    // resume on closing.
    harness.PressBack();
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(UITopTest, TheCameraTakesOnePictureAtATimeOrSpillsTheSecret)
{
    const int index = Registry().GetRetirementIndex(eGameEndType::CompanySecretSpill, 11);
    // The ending's chance is raised by 50, which a draw of 1 gets past and a draw of 1000 does
    // not.
    Registry().AddRetirementPercent(index, 50.0f);
    engine::Random::Instance().Script({ 1 }); // 50 % passes: no ending
    ASSERT_TRUE(Tap("btnCamera"));
    EXPECT_TRUE(Registry().isGamePause());
    EXPECT_FALSE(Popups().IsContainPopup<ScreenShotPopup>()); // a moment later
    // Long enough for the delayed picture to open; right after the tap only the pause is in place.
    harness.RunFor(0.15f);
    ASSERT_TRUE(Popups().IsContainPopup<ScreenShotPopup>());
    EXPECT_EQ(harness.Get<ScreenShotPopup>("UI Root/ScreenShotPopup(Clone)")->m_title->Text(), Text("Camera"));
    top->OnClickCamera(); // ignored while the picture is up (under its dim layer too)
    EXPECT_TRUE(ends.empty());
    harness.PressBack();
    EXPECT_FALSE(top->m_checkClickCamera);
    EXPECT_FALSE(Registry().isGamePause());

    engine::Random::Instance().Script({ 1000 });
    ASSERT_TRUE(Tap("btnCamera"));
    // Exactly one ending: the tap that took a picture and the ignored click above added none. It
    // arrives within the tap, without the delay that a picture has.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], std::make_pair(eGameEndType::CompanySecretSpill, 11));
    EXPECT_TRUE(Registry().checkCompanySecretSpillEvent());
    EXPECT_FALSE(top->m_checkClickCamera);
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
}

TEST_F(UITopTest, TheFirstCameraTapTakesTheChance)
{
    // The office tells of the risk as it first opens; the camera itself never holds back.
    Registry().SetTutorialCheck(TutorialPopup::kRiskyButtonsTutorial, false);
    // Nothing is added to the chance here; the shipped one is enough for a draw of 1000 to bring
    // the ending.
    engine::Random::Instance().Script({ 1000 });
    ASSERT_TRUE(Tap("btnCamera"));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], std::make_pair(eGameEndType::CompanySecretSpill, 11));
    EXPECT_FALSE(Popups().IsContainPopup<TutorialPopup>());
}

TEST_F(UITopTest, RetiringAsPresidentEndsTheCareerOnlyWhenConfirmed)
{
    Player().AddGrade(static_cast<int>(eGrade::President) - Player().grade());
    top->Refresh();
    ASSERT_TRUE(Tap("btnVolunteer"));
    ASSERT_TRUE(Popups().IsContainPopup<CommonPopup>());
    EXPECT_TRUE(Registry().isGamePause());
    // Leaving the question with the back key counts as a refusal: no ending is recorded and play
    // resumes.
    harness.PressBack(); // dismissed
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(Registry().isGamePause());

    ASSERT_TRUE(Tap("btnVolunteer"));
    ASSERT_TRUE(harness.Tap("UI Root/CommonPopup(Clone)/btnOne/btnOk"));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], std::make_pair(eGameEndType::VolunteeredRetirement, 17));
    EXPECT_TRUE(Registry().isGamePause()); // the ending takes over
}

TEST_F(UITopTest, APressSinksTheButtonAndBringsItBack)
{
    const engine::GameObject* button = harness.Find(std::string(kRoot) + "/btnRanking");
    // A copy taken before the tap, to compare with once the button has moved.
    const engine::Vec3 rest = button->GetTransform().LocalPosition();
    ASSERT_TRUE(Tap("btnRanking"));
    harness.Step(2);
    EXPECT_LT(button->GetTransform().LocalPosition().y, rest.y);
    // The tap also opens the ranking and pauses the game, so this shows that the press movement
    // runs to its end during a pause.
    harness.RunFor(0.3f);
    EXPECT_EQ(button->GetTransform().LocalPosition(), rest);
    EXPECT_FALSE(top->btnTPList[2]->Enabled());
}

class UITopPictureTest : public UITopTest
{
protected:
    // The pictures need real pixels, so these tests pass in the software renderer; the tests above
    // leave it null.
    UITopPictureTest()
        : UITopTest(engine::CreateSoftwareRenderer())
    {
    }
};

TEST_F(UITopPictureTest, Bar)
{
    harness.Step(2);
    SaveTestScreenshot(harness, "UITop");
    Player().AddGrade(static_cast<int>(eGrade::President) - Player().grade());
    top->Refresh();
    harness.Step(2);
    SaveTestScreenshot(harness, "UITopPresident");

    LocalizeManager& texts = LocalizeManager::Instance();
    texts.SetLanguage(LocalizeManager::Language::Korean);
    // The texts are loaded again after the language is set, in the same order as in UiTest::SetUp,
    // before the new bar is built from them.
    texts.Init();
    texts.LoadLocalization();
    Player().AddGrade(6 - Player().grade());
    // From here on top must not be used: it pointed at the bar destroyed here, and the new one is
    // not stored.
    world.Destroy(top->GetGameObject());
    harness.Step();
    MessageManager::Instance().Clear();
    world.Instantiate("Prefabs/UITop", uiRoot);
    harness.Step(2);
    SaveTestScreenshot(harness, "UITop_ko");
}

TEST_F(UITopPictureTest, ATitleOverTheLongestRankStaysOnItsLine)
{
    const engine::UILabel& label = *top->gradeLabel;
    // Measured with the short starting rank, this is the height of a single line; a wrapped text
    // would be taller.
    const float oneLine = label.PrintedSize().height;
    ASSERT_GT(oneLine, 0.0f);
    Player().AddGrade(static_cast<int>(eGrade::SeniorManagingDirector) - Player().grade());
    Player().SetSubGrade(static_cast<int>(eSubGrade::PartTimeJobKing));
    top->Refresh();
    EXPECT_EQ(label.Text(), Player().GetMyGradeName());
    // The name has to fit by a smaller font and not by a second line, which the height check below
    // confirms.
    EXPECT_LT(label.FontSize(), PopupLayout::kTextSize);
    EXPECT_LE(label.PrintedSize().height, oneLine);
    harness.Step(2);
    SaveTestScreenshot(harness, "UITopLongRank");

    // A short rank gets the full size back.
    Player().SetSubGrade(0);
    top->Refresh();
    // Only the title was removed and the rank stayed, so the rank alone fits at full size.
    EXPECT_EQ(label.FontSize(), PopupLayout::kTextSize);
}

} // namespace
