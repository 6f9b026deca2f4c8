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
    void SetUp() override
    {
        GameManager::ResetInstance();
        XMLManager::ResetInstance();
        engine::Random::ResetInstance();
        TextLookup::Reset();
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
        for (int g = 1; g <= count; ++g)
            Registry().AddGradeData(g,
                std::make_shared<GradeData>(g, 10 * g, 100 * g, 3, 10, 5, 50, 1000,
                    "Grade" + std::to_string(g) + "_{0}", 10, 20, 2, 1, 3, 2, 1, 30));
    }
    static void AddInitPlayer(int hp = 100, int maxAdventures = 3)
    {
        Registry().SetInitPlayerData(std::make_shared<InitPlayerData>(
            1, 1, 0, 0, hp, 2.0f, 1, 3, 1, maxAdventures, 2, 1, 1, 0.0f, 0, 0, 0, 0, 0));
    }
    static void AddEtc(int classStep = 2, int repeatOpening = 4)
    {
        Registry().SetEtcData(std::make_shared<EtcData>(
            repeatOpening, 3, 12, 25.0f, 7, 40.0f, 100, 300, 3, 3, 3, 3, 20, classStep, 10, 6));
    }
    static void AddRetirement(int index, float percent, float increased = 10.0f, float max = 99.9f)
    {
        Registry().AddRetirementData(
            index, std::make_shared<RetirementData>(index, "t", percent, increased, max, "Img_EndText01"));
    }
    // A player at a grade with everything else at zero (upgrade levels as given).
    static void MakePlayer(int grade, int subGrade = 0, int work = 0, int talk = 0, int hp = 0, int lead = 0)
    {
        Registry().myPlayerInfo = std::make_unique<PlayerInfo>(1, grade, 0, 0, 0, 100, 2.0f, 0, 3, 10, 0, 0, 3, 50.0f,
            0.0f, 1, work, talk, hp, lead, grade, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, subGrade);
    }
    static PlayerInfo& Player() { return *Registry().myPlayerInfo; }

    // Tables read from memory: path ("XML/Grades") -> text.
    static void UseTables(std::map<std::string, std::string> tables)
    {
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
