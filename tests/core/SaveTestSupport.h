/*
 * Common ground for the save tests: real tables, a clean key store and a career with known values.
 * SetUp clears the store, points the resource path at the game's files and loads the tables;
 * TearDown undoes this in reverse. A test usually calls MakeCareer, saves, and may call Restart to
 * load the save into a fresh registry. The helpers are static and work on the shared GameManager,
 * XMLManager and GuardedKeyStore.
 */
#pragma once

#include "BuildSettings.h"
#include "CoreTestSupport.h"
#include "core/EncryptString.h"
#include "core/GuardedKeyStore.h"
#include "engine/Paths.h"

// Save tests run on the shipped progression tables and a fresh in-memory store.
class SaveTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GuardedKeyStore::Reset();
        // Must come before LoadTables, which reads its files from this directory.
        engine::Paths::SetResourceDir(ORLUMET_RES_DIR);
        LoadTables();
    }
    void TearDown() override
    {
        // Drops the store this test used, so that none of its entries reach the next one.
        GuardedKeyStore::Reset();
        engine::Paths::Reset();
        CoreTest::TearDown();
    }

    // The tables a career needs, as the game ships them.
    static void LoadTables()
    {
        // All nine loads run while the list is being built, and only then are their errors looked
        // at. A failed ASSERT leaves this function but not the calling test, which is why the
        // message names the file.
        XMLManager& xml = XMLManager::Instance();
        for (const TableLoad& load : { xml.LoadGradeData(), xml.LoadSubGradeData(), xml.LoadRetirementData(),
                 xml.LoadInitPlayerData(), xml.LoadUpgradeHPData(), xml.LoadUpgradeWorkData(),
                 xml.LoadUpgradeTalkingData(), xml.LoadUpgradeLeaderShpData(), xml.LoadEtcData() })
            ASSERT_FALSE(load.error) << load.file << ": " << load.error->Describe();
    }

    // A fresh registry with the tables, as at the next start of the game.
    static void Restart()
    {
        // The key store is left alone on purpose: what was saved before is still there to be
        // loaded. The tables belong to the managers and have to be read again.
        GameManager::ResetInstance();
        XMLManager::ResetInstance();
        LoadTables();
    }

    // A career in which every saved value differs from its default.
    static void MakeCareer()
    {
        // Other tests count from these numbers: SaveKillTest expects 123456 money, 3 good icons,
        // 12 clicks, level 7 and the faces 4,2,7. A change here has to be made there too.
        GameManager& g = Registry();
        // The player is replaced as a whole, so nothing from an earlier player stays behind.
        // Neighbouring fields mostly get different numbers, such as grade 5 and highest grade 8,
        // which exposes a save that swaps two of them.
        g.myPlayerInfo = std::make_unique<PlayerInfo>(PlayerInfo::Start { .level = 7,
            .grade = 5,
            .money = 123456,
            .highMoney = 200000,
            .experience = 321,
            .hp = 77,
            .hpChargingTime = 1.5f,
            .currWorkCount = 4,
            .workSpeed = 2,
            .availableWorkCount = 50,
            .totalWorkCount = 999,
            .processingWorkCount = 17,
            .numOfPossibleAdventure = 2,
            .promotionPercent = 12.3456f,
            .increasedPromotionPercent = 0.25f,
            .upgradeAdventureCount = 3,
            .upgradeWorkCount = 2,
            .upgradeTalingCount = 1,
            .upgradeHPCount = 2,
            .upgradeLeaderShipCount = 1,
            .highScoreGrade = 8,
            .touchHPConsume = 2,
            .promotionFailCount = 3,
            .positiveAnswerCount = 11,
            .totalPositiveAnswerCount = 40,
            .negativeAnswerCount = 2,
            .totalNegativeAnswerCount = 9,
            .interviewFailCount = 1,
            .retirementCount = 6,
            .adventureCount = 20,
            .partTimeJobCount = 5,
            .totalAdventureSuccessCount = 14,
            .totalAdventureFailCount = 6,
            .subGrade = 101 });
        // These lists mix True and False, so a loader that gives every entry the same mark is
        // noticed.
        g.SetMyRetirements("3=True,5=False");
        g.SetTutorialCheckList("1=True,2=True,4=False");
        g.SetRetirementPercents("1=30,2=12.5,3=99.9");
        // A list of member function pointers lets one loop raise every flag; a new saved flag
        // needs its setter added here.
        for (const auto set : { &RunFlags::SetIsNoMoneyToPromotion, &RunFlags::SetRepayStudentLoan,
                 &RunFlags::SetHaveCar, &RunFlags::SetGetMarried, &RunFlags::SetHaveHouse, &RunFlags::SetWinLotto,
                 &RunFlags::SetMotherLuxuryBag, &RunFlags::SetGoodIconSNS, &RunFlags::SetGoodIconReview,
                 &RunFlags::SetGoodIconBonus, &RunFlags::SetGoToFaceBook, &RunFlags::SetGoToZorvane,
                 &RunFlags::SetCompanySecretSpillEvent, &RunFlags::SetCheckTwoJobEvent,
                 &RunFlags::SetIsCheckAdventureADTime, &RunFlags::SetIsCheckPartTimeJobTime,
                 &RunFlags::SetIsSkipOpening, &RunFlags::SetPushPermission })
            (g.*set)(true);
        g.SetGoodIconCount(3);
        // The counter is raised by single clicks, so twelve calls bring it to 12.
        for (int i = 0; i < 12; ++i)
            g.AddClickLowRankHardWorkCount();
        g.SetBackgroundImgNum(4);
        g.SetAdventureChargeTime("2026:3:7:10:0:0");
        g.SetAdventureADChargeTime("2026:3:7:9:30:0");
        g.SetPartTimeJobChargeTime("2026:3:7:9:10:0");
        // The three settings are switched off because the saved value must differ from the
        // default.
        g.SetSettingSound(false);
        g.SetSettingEffect(false);
        g.SetSettingPush(false);
        g.SetWorkListStr("1:3,2:4");
        g.SetMySubGradeList("101=True,103=True");
        // Three different numbers, one for each lower rank, so a changed order shows up.
        g.SetLowCharImgNumArr("4,2,7");
        g.SetPrevGameVersion("v.1.2.56");
        g.ConvertStringToNotiLanguagePopupCheckList("55=56");
        g.SetSaveDataVersion(5);
    }

    // The cloud document of the registry, decrypted.
    static std::string Document()
    {
        // Uses the same password as the saving side and returns the plain text, so tests can look
        // at its members.
        return EncryptString::Decrypt(Registry().GetSaveData(), BuildSettings::kSavePassword);
    }
    // Gives the store beneath the checks. A value written through it does not update its check,
    // which is how a test can bring about a mismatch.
    static engine::IKeyValueStore& Raw() { return GuardedKeyStore::Store(); }
};
