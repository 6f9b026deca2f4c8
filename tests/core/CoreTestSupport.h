/*
 * Provides the common fixture for tests of the core classes, which share process-wide singletons.
 * SetUp replaces those singletons and fixes the clock, and TearDown puts the system clock back, so
 * state does not leak from one test into the next. The Add helpers then fill the registry with
 * small tables of round numbers, and MakePlayer installs a player directly, without a load. Tests
 * that need table text instead hand it to the XML reader through UseTables. A test adds just the
 * tables its subject reads.
 */
#pragma once

#include "core/GameManager.h"
#include "core/TextLookup.h"
#include "core/XMLManager.h"
#include "engine/Clock.h"
#include "engine/Random.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

// Every core test starts from fresh singletons, a fixed clock and an unscripted random source.
class CoreTest : public ::testing::Test
{
protected:
    // A derived fixture that overrides this must call it first, because rows added before the
    // reset would be lost with the old instances.
    void SetUp() override
    {
        GameManager::ResetInstance();
        XMLManager::ResetInstance();
        engine::Random::ResetInstance();
        TextLookup::Reset();
        // FromCivil gives an optional, and this date is a real one, so it can be dereferenced.
        // Tests compare against it as the text 2026:3:7:9:5:0.
        engine::Clock::Set(*engine::DateTime::FromCivil(2026, 3, 7, 9, 5, 0));
    }
    void TearDown() override
    {
        engine::Clock::UseSystemClock();
        engine::Random::ResetInstance();
        GameManager::ResetInstance();
        XMLManager::ResetInstance();
    }

    static GameManager& Registry() { return GameManager::Instance(); }

    // Grade g: 10 g work slots, 100 g experience, pay 10, exp 5, chance 50, severance 1000.
    static void AddGrades(int count = 12)
    {
        // Grades count from 1, as the rows do. Grade 3, for example, gets 30 work slots, 300
        // experience and the image path Grade3_{0}.
        for (int g = 1; g <= count; ++g)
            Registry().AddGradeData(g,
                std::make_shared<GradeData>(GradeData::Row { .index = g,
                    .availableWork = 10 * g,
                    .experience = 100 * g,
                    .workHP = 3,
                    .rewardMoney = 10,
                    .rewardExp = 5,
                    .promotionPercent = 50,
                    .severancePay = 1000,
                    .imgPath = "Grade" + std::to_string(g) + "_{0}",
                    .helpMinTime = 10,
                    .helpMaxTime = 20,
                    .lowRankWorkHP = 2,
                    .lowRankWorkAbility = 1,
                    .lowRankMinusHPAtAddWork = 3,
                    .lowRankTouchHPConsume = 2,
                    .lowRankTouchWorkAbility = 1,
                    .partTimeJobRewardExp = 30 }));
    }
    // Here hp is the ceiling that recovery fills up to, and maxAdventures is the size of a full
    // stock. The defaults match the 100 HP and 3 adventures of MakePlayer, so such a player starts
    // full.
    static void AddInitPlayer(int hp = 100, int maxAdventures = 3)
    {
        Registry().SetInitPlayerData(std::make_shared<InitPlayerData>(InitPlayerData::Row { .level = 1,
            .grade = 1,
            .hp = hp,
            .hpChargingTime = 2.0f,
            .hpChargeQuantity = 1,
            .workSpeed = 3,
            .workAbility = 1,
            .numOfPossibleAdventure = maxAdventures,
            .numOfPossibleAdventurePurchaseCount = 2,
            .touchWorkAbility = 1,
            .touchHPConsume = 1 }));
    }
    // The parameter repeatOpening is the level from which opening stories are drawn at random
    // instead of following the level.
    static void AddEtc(int classStep = 2, int repeatOpening = 4)
    {
        Registry().SetEtcData(std::make_shared<EtcData>(EtcData::Row { .repeatOpeningNum = repeatOpening,
            .skipOpeningNum = 3,
            .feverTimeCheckNum = 12,
            .feverTimePercent = 25.0f,
            .eventStoryCheckNum = 7,
            .eventStoryPercent = 40.0f,
            .partTimeJobRewardMin = 100,
            .partTimeJobRewardMax = 300,
            .contractEmployeeFailCount = 3,
            .promotionFailCount = 3,
            .negativeAnswerCheckNum = 3,
            .goodIconMaxCount = 3,
            .lowRankEmployeeAngerCheckNum = 20,
            .addPromotionPercentAtClassType = classStep,
            .loadingTextCount = 10,
            .employerTextCount = 6 }));
    }
    static void AddRetirement(int index, float percent, float increased = 10.0f, float max = 99.9f)
    {
        Registry().AddRetirementData(index,
            std::make_shared<RetirementData>(RetirementData::Row { .index = index,
                .type = "t",
                .percent = percent,
                .increasedPercent = increased,
                .maxPercent = max,
                .gameEndTextImgPath = "Img_EndText01" }));
    }
    // A player at a grade with everything else at zero (upgrade levels as given).
    static void MakePlayer(int grade, int subGrade = 0, int work = 0, int talk = 0, int hp = 0, int lead = 0)
    {
        Registry().myPlayerInfo = std::make_unique<PlayerInfo>(PlayerInfo::Start { .level = 1,
            .grade = grade,
            .hp = 100,
            .hpChargingTime = 2.0f,
            .workSpeed = 3,
            .availableWorkCount = 10,
            .numOfPossibleAdventure = 3,
            .promotionPercent = 50.0f,
            .upgradeAdventureCount = 1,
            .upgradeWorkCount = work,
            .upgradeTalingCount = talk,
            .upgradeHPCount = hp,
            .upgradeLeaderShipCount = lead,
            .highScoreGrade = grade,
            .touchHPConsume = 1,
            .subGrade = subGrade });
    }
    static PlayerInfo& Player() { return *Registry().myPlayerInfo; }

    // Tables read from memory: path ("XML/Grades") -> text.
    static void UseTables(std::map<std::string, std::string> tables)
    {
        // The reader owns the moved map, so the caller's tables may go out of scope. Paths must
        // match exactly, without a file extension, and an unknown path gives no text instead of an
        // empty one.
        XMLManager::Instance().SetResourceReader(
            [tables = std::move(tables)](std::string_view path) -> std::optional<std::string>
            {
                const auto it = tables.find(std::string(path));
                if (it == tables.end())
                    return std::nullopt;
                return it->second;
            });
    }
};
