/*
 * Tests the game registry through its public calls, with most tests adding only the rows, player
 * and flags they need before reading the result. Random draws are scripted and warnings are
 * captured, so drawn numbers and log texts can be compared exactly. Several tests change the same
 * registry step by step, so the order of statements inside a test matters.
 */
#include "CoreTestSupport.h"
#include "engine/Log.h"

namespace
{

using GameManagerTest = CoreTest;

TEST_F(GameManagerTest, TheNewGameFlagHoldsForThreeCalls)
{
    auto& g = Registry();
    // Raising the flag starts a count. The first two false calls leave it up and the third takes
    // it down, which gives true, true, false.
    g.SetIsNewGame(true);
    std::vector<bool> seen;
    for (int i = 0; i < 3; ++i)
    {
        g.SetIsNewGame(false);
        seen.push_back(g.isNewGame());
    }
    EXPECT_EQ(seen, (std::vector<bool> { true, true, false }));
    // The flag was down after the loop, so reading true below means the game over raised it again,
    // and one false call is not enough to clear it.
    g.ResetAtGameOver();
    g.SetIsNewGame(false);
    EXPECT_TRUE(g.isNewGame());
}

TEST_F(GameManagerTest, LookupsThatMissWarnAndGiveNothing)
{
    AddGrades(3);
    // Grade 5 lies past the three grades added above and sub grade 103 has no row, so both lookups
    // that start from the player miss.
    MakePlayer(5, 103);
    engine::LogCapture log;
    auto& g = Registry();
    EXPECT_EQ(g.GetMyGradeData(), nullptr);
    EXPECT_EQ(g.GetGradeData(eGrade::Manager), nullptr);
    EXPECT_EQ(g.GetCurrSubGradeData(), nullptr);
    EXPECT_EQ(g.GetAdventureData(4), nullptr);
    EXPECT_EQ(g.GetRetirementData(eGameEndType::WorkMistake), nullptr);
    EXPECT_EQ(g.GetUpgradeHPData(0), nullptr);
    EXPECT_EQ(g.GetUpgradeLeaderShipData(1), nullptr);
    EXPECT_EQ(g.GetAchievementData(eAchievementType::SNS), nullptr);
    // Each miss logs one warning, in call order. The texts are compared whole, with enum names and
    // numbers, so a new lookup above needs its text at the same position here.
    const std::vector<std::string> expected = {
        "GameManager:: GetMyGradeData - gradeData is null. grade: 5",
        "GameManager:: GetGradeData - gradeData is null. grade: Manager(5)",
        "GameManager:: GetCurrGradeData - GetCurrSubGradeData is null. grade: Devil",
        "GameManager:: GetAdventureData - adventureDataList is null. index: 4",
        "GameManager:: GetRetirementData - retirementData is null. index: 13, type: WorkMistake",
        "GameManager:: GetUpgradeHPData - index is InValid. index: 0",
        "GameManager:: GetUpgradeLeaderShipData - m_upgradeLeaderShipDataList is null. index: 1",
        "GameManager:: GetAchievementData - key is NOT ContainsKey. key: SNS",
    };
    EXPECT_EQ(log.Warnings(), expected);
}

TEST_F(GameManagerTest, RandomAdventuresComeFromTheUnlockedOnes)
{
    auto& g = Registry();
    for (int i = 1; i <= 3; ++i)
        g.AddAdventureData(
            i, std::make_shared<AdventureData>(AdventureData::Row { .index = i, .retirementIndex = 40 + i }));
    MakePlayer(2);
    Player().AddUpgradeAdventureCount(1); // 2 unlocked
    // Three rows exist but two are unlocked. The first draw picks 2 directly; the second, 9, is
    // past the end and comes down to 2, so row 3 stays out of reach.
    engine::Random::Instance().Script({ 2, 9 });
    EXPECT_EQ(g.GetRandomAdventureData()->index(), 2);
    EXPECT_EQ(g.GetRandomAdventureData()->index(), 2); // clamped into 1 to 2

    // Two unlocked minus 2 leaves none. The three rows are still registered, yet the call gives
    // null and warns instead of picking one of them.
    Player().AddUpgradeAdventureCount(-2);
    engine::LogCapture log;
    EXPECT_EQ(g.GetRandomAdventureData(), nullptr);
    EXPECT_TRUE(log.Contains("GameManager:: GetRandomAdventureData - adventureDataList count is 0"));
}

TEST_F(GameManagerTest, CharacterPicturesFallBackToTheTitles)
{
    AddGrades(12);
    auto& g = Registry();
    g.AddSubGradeData(101,
        std::make_shared<SubGradeData>(
            SubGradeData::Row { .index = 101, .imgPath = "Thief_{0}", .checkNum = 5, .percent = 30 }));
    // Sub grade 0 has no picture of its own, so the grade's picture is used. With 101 on the next
    // line the sub grade's path wins, and its {0} is filled in as 01.
    EXPECT_EQ(g.GetCharacterImgPath(3, 0), "Grade3_01");
    EXPECT_EQ(g.GetCharacterImgPath(3, 101), "Thief_01");
    engine::LogCapture log;
    // A sub grade number passed as the grade misses among the grades, which logs the warning, and
    // is then found among the sub grades.
    EXPECT_EQ(g.GetCharacterImgPath(101, 0), "Thief_01");
    EXPECT_TRUE(log.Contains("GameManager:: GetGradeData - gradeData is null. grade: 101"));
    // 50 is neither a grade nor a sub grade here, so the result is an empty path.
    EXPECT_EQ(g.GetCharacterImgPath(50, 0), "");
}

TEST_F(GameManagerTest, ClassOfPropertyFollowsTheLifeEvents)
{
    AddEtc(3);
    auto& g = Registry();
    struct Case
    {
        bool car, married, house;
        int icons;
        eCharacterClassType type;
        // The text key can differ from the enum name: OrdinaryClass gives OrdinaryPeople and
        // HighClass gives UpperClass.
        const char* key;
    };
    // Icons count together with the house. Five icons without a house stay at OrdinaryClass, and a
    // house with 2 icons stays at MiddleClass even with car and marriage, while a house with 3
    // icons reaches HighClass without either.
    const Case cases[] = {
        { false, false, false, 0, eCharacterClassType::SlaveClass, "Slave" },
        { true, false, false, 0, eCharacterClassType::LowestClass, "LowestClass" },
        { true, true, false, 5, eCharacterClassType::OrdinaryClass, "OrdinaryPeople" },
        { true, true, true, 2, eCharacterClassType::MiddleClass, "MiddleClass" },
        { false, false, true, 3, eCharacterClassType::HighClass, "UpperClass" },
    };
    for (const auto& c : cases)
    {
        g.SetHaveCar(c.car);
        g.SetGetMarried(c.married);
        g.SetHaveHouse(c.house);
        g.SetGoodIconCount(c.icons);
        EXPECT_EQ(g.GetCharacterClassType(), c.type) << c.key;
        EXPECT_EQ(g.GetCharacterClassTypeStr(), c.key);
        // The bonus grows by 3 for each class step above number 1, so a class numbered 4 would add
        // (4 - 1) * 3 = 9.
        EXPECT_FLOAT_EQ(g.GetTotalAddPromotionPercentAtClassType(), (ToInt(c.type) - 1) * 3.0f);
    }
}

TEST_F(GameManagerTest, ScreenRatioAgainstSixteenByNine)
{
    auto& g = Registry();
    // 1920 / 1080 is 1.78, exactly 16:9. The longer screen below has 2340 / 1080 = 2.17 and the
    // wider one 2048 / 1536 = 1.33.
    g.SetScreenSize(1080, 1920);
    EXPECT_EQ(g.GetScreenRationType(), eScreenRatioType::Normal);
    EXPECT_FLOAT_EQ(g.GetScreenRatio(), 1280.0f / 1920.0f);
    g.SetScreenSize(1080, 2340);
    EXPECT_EQ(g.GetScreenRationType(), eScreenRatioType::Long);
    EXPECT_FLOAT_EQ(g.GetScreenRatio(), 720.0f / 1080.0f);
    g.SetScreenSize(1536, 2048);
    EXPECT_EQ(g.GetScreenRationType(), eScreenRatioType::Wide);
}

TEST_F(GameManagerTest, ColourMarkup)
{
    // Each double bracket closes the running colour and opens the next. Of three brackets only two
    // are markers: the outer pair around b stays as text. The whole is wrapped in the base colour,
    // so the closing [-] at the end is needed.
    EXPECT_EQ(GameManager::ConvertTextToColor("a (((b))) c ((d))"),
        "[000000]a ([-][D53A10]b[-][000000]) c [-][D53A10]d[-][000000][-]");
    // The gray form must return to 646464 after the highlight, not to 000000.
    EXPECT_EQ(GameManager::ConvertTextToColorGray("((x))"), "[646464][-][D53A10]x[-][646464][-]");
    // Inserted text has no wrapper of its own. It starts by closing a colour and ends with 000000
    // open, so it belongs inside text that already has a colour open.
    EXPECT_EQ(GameManager::InsertTextColor(12), "[-][D53A10]12[-][000000]");
    EXPECT_EQ(GameManager::InsertTextColor(std::string("Manager")), "[-][D53A10]Manager[-][000000]");
}

TEST_F(GameManagerTest, VersionAndStartNotice)
{
    auto& g = Registry();
    g.SetApplicationInfo("1.2.56", false);
    g.Init();
    EXPECT_EQ(g.gameVersion(), "v.1.2.56");
    // The version code is the last part of the version text, 56 from 1.2.56.
    EXPECT_EQ(g.gameVersionCode(), 56);
    EXPECT_FALSE(g.checkFirstConnect());
    EXPECT_TRUE(g.NotiPopupCheck());
    // With the same prefix, the older 52 does not bring up the notice on 56. The i- prefix on the
    // same number does, because it differs from the running version's prefix.
    g.SetPrevGameVersion("v.1.2.52");
    EXPECT_FALSE(g.NotiPopupCheck());
    g.SetPrevGameVersion("i-v.1.2.52");
    EXPECT_TRUE(g.NotiPopupCheck());
    g.SetPrevGameVersion();
    EXPECT_FALSE(g.NotiPopupCheck());

    g.SetApplicationInfo("1.2.56", true);
    g.Init();
    EXPECT_EQ(g.gameVersion(), "i-v.1.2.56");
    // The running version now carries the i- prefix itself, so a stored i- version no longer
    // triggers the notice.
    g.SetPrevGameVersion("i-v.1.2.49");
    EXPECT_FALSE(g.NotiPopupCheck());
}

TEST_F(GameManagerTest, NoticeVersionListTextForm)
{
    auto& g = Registry();
    g.SetApplicationInfo("1.2.56", false);
    g.Init();
    // The second call adds nothing, since 56 is already listed.
    g.SetNotiLanguagePopup();
    g.SetNotiLanguagePopup();
    EXPECT_EQ(g.ConvertNotiLanguagePopupCheckListToString(), "56");
    engine::LogCapture log;
    // Parsing adds to the list instead of replacing it, so 56 stays first. 50 and 57 are appended,
    // the repeated 56 is dropped, and the empty piece and x add nothing and log one warning
    // between them.
    g.ConvertStringToNotiLanguagePopupCheckList("50==56=x=57");
    EXPECT_EQ(g.ConvertNotiLanguagePopupCheckListToString(), "56=50=57");
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(GameManagerTest, AGameOverResetsTheCareerFlagsOnly)
{
    AddGrades();
    AddInitPlayer();
    MakePlayer(5);
    auto& g = Registry();
    g.SetWorkListStr("1,5=3");
    g.SetIsCheckAdventureADTime(true);
    g.SetIsNoMoneyToPromotion(true);
    g.AddClickLowRankHardWorkCount();
    g.SetIsSkipOpening(true);
    g.SetHaveCar(true);
    g.AddMyRetirement(3, true);
    // The reset draws a new background, so this scripted 4 is the number expected afterwards.
    engine::Random::Instance().Script({ 4 });
    g.ResetAtGameOver();
    EXPECT_EQ(g.workListStr(), "");
    EXPECT_EQ(g.backgroundImgNum(), 4);
    EXPECT_FALSE(g.isCheckAdventureADTime());
    EXPECT_FALSE(g.isNoMoneyToPromotion());
    EXPECT_EQ(g.clickLowRankHardWorkCount(), 0);
    EXPECT_FALSE(g.isSkipOpening());
    // The car and the collected retirement outlive the career, while the player's grade goes from
    // 5 to 3.
    EXPECT_TRUE(g.haveCar());
    EXPECT_TRUE(g.IsExistMyRetirement(3));
    EXPECT_EQ(Player().grade(), 3);
}

TEST_F(GameManagerTest, BackgroundDrawsOnceMoreOnARepeat)
{
    auto& g = Registry();
    // The first call uses one number and the second uses two.
    engine::Random::Instance().Script({ 2, 2, 2 });
    g.SetRandomBackgroundImgNum();
    EXPECT_EQ(g.backgroundImgNum(), 2);
    g.SetRandomBackgroundImgNum(); // 2 again, then 2: the second draw stands
    EXPECT_EQ(g.backgroundImgNum(), 2);
    // The current picture is 2, so the scripted 2 is a repeat and the 5 replaces it. One redraw is
    // the limit, which is why a repeat can still stand.
    engine::Random::Instance().Script({ 2, 5 });
    g.SetRandomBackgroundImgNum();
    EXPECT_EQ(g.backgroundImgNum(), 5);
}

TEST_F(GameManagerTest, UpgradeListsTakeEveryRowButTheSameRecordTwice)
{
    auto& g = Registry();
    auto row
        = std::make_shared<UpgradeHPData>(UpgradeHPData::Row { .index = 1, .price = 100, .type = 1, .upgradeHP = 20 });
    g.AddUpgradeHPData(row);
    g.AddUpgradeHPData(row);
    // This row has equal fields but is a separate object, so it is added. Only the same shared
    // record is refused, which makes the count 2 rather than 1 or 3.
    g.AddUpgradeHPData(
        std::make_shared<UpgradeHPData>(UpgradeHPData::Row { .index = 1, .price = 100, .type = 1, .upgradeHP = 20 }));
    EXPECT_EQ(g.GetUpgradeHPDataListCount(), 2);
}

} // namespace
