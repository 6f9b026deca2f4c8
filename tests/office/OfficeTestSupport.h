#pragma once

#include "core/GameManager.h"
#include "core/TextLookup.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/render/IRenderer.h"
#include "engine/scene/World.h"
#include "engine/testing/Harness.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// An office without its controller: the shipped art, a registry with small round tables and
// a player at a chosen grade. Frames run the way the office scene runs them: the world, then
// the office's own ticks.
class OfficeTest : public ::testing::Test
{
protected:
    // With software true the frames are drawn, for screenshots.
    explicit OfficeTest(bool software = false)
        : harness(OfficeHarnessOptions(software))
    {
    }

    void SetUp() override
    {
        GameManager::ResetInstance();
        UpdateManager::ResetInstance();
        engine::Random::ResetInstance();
        TextLookup::Reset();
        engine::Paths::SetResourceDir(ORLUMET_RES_DIR);
        LocalizeManager::ResetInstance();
        LocalizeManager::Instance().SetLanguage(LocalizeManager::Language::English);
        LocalizeManager::Instance().Init();
        LocalizeManager::Instance().LoadLocalization();
        AddGrades();
        MakePlayer(3);
    }
    void TearDown() override
    {
        UpdateManager::ResetInstance();
        engine::Random::ResetInstance();
        GameManager::ResetInstance();
    }

    static GameManager& Registry() { return GameManager::Instance(); }
    static PlayerInfo& Player() { return *Registry().myPlayerInfo; }

    // Grade g: room for 4 + g items, work HP 3, handed-down HP 2, pay g and exp 2 g, asks for
    // help after 20 to 30 s; its coworker hits 1, spurred hits 2.
    static void AddGrades()
    {
        for (int g = 1; g <= 12; ++g)
            Registry().AddGradeData(g,
                std::make_shared<GradeData>(GradeData::Row { .index = g,
                    .availableWork = 4 + g,
                    .experience = 100 * g,
                    .workHP = 3,
                    .rewardMoney = g,
                    .rewardExp = 2 * g,
                    .promotionPercent = 50,
                    .severancePay = 1000,
                    .imgPath = "Character_Grade" + std::string(g < 10 ? "0" : "") + std::to_string(g) + "_{0}",
                    .helpMinTime = 20,
                    .helpMaxTime = 30,
                    .lowRankWorkHP = 2,
                    .lowRankWorkAbility = 1,
                    .lowRankMinusHPAtAddWork = 3,
                    .lowRankTouchHPConsume = 2,
                    .lowRankTouchWorkAbility = 2,
                    .partTimeJobRewardExp = 30 }));
    }
    // A player at a grade with 100 HP, a work speed of 3 s, hitting 1 by itself and 2 per tap.
    static void MakePlayer(int grade, int hp = 100)
    {
        Registry().myPlayerInfo = std::make_unique<PlayerInfo>(PlayerInfo::Start { .level = 1,
            .grade = grade,
            .hp = hp,
            .hpChargingTime = 2.0f,
            .workSpeed = 3,
            .availableWorkCount = 10,
            .numOfPossibleAdventure = 3,
            .promotionPercent = 50.0f,
            .upgradeAdventureCount = 1,
            .highScoreGrade = grade,
            .touchHPConsume = 1 });
        Player().AddWorkAbility(1);
        Player().AddTouchWorkAbility(2);
    }

    void Frame(float dt = engine::Harness::kFrameTime)
    {
        harness.Step(1, dt);
        UpdateManager::Instance().Kw_OnUpdate();
    }
    void RunFor(float seconds, float dt = engine::Harness::kFrameTime)
    {
        for (float t = 0.0f; t < seconds; t += dt)
            Frame(dt);
    }

    engine::Harness harness;
    engine::World& world = harness.GetWorld();

private:
    static engine::HarnessOptions OfficeHarnessOptions(bool software)
    {
        engine::HarnessOptions options;
        options.resourceDir = ORLUMET_RES_DIR;
        if (software)
            options.renderer = engine::CreateSoftwareRenderer();
        return options;
    }
};
