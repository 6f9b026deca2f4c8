/*
 * Times frames of an office assembled by hand, with the table rows and the player written in code
 * instead of loaded. Run builds the office once, then times its frames, each stepping the engine's
 * world before ticking UpdateManager. The people and desks read process-wide singletons, so the
 * constructor resets these and fills GameManager before it creates anything, and only one such
 * office can exist at a time.
 */
#include "core/GameManager.h"
#include "engine/Paths.h"
#include "engine/render/IRenderer.h"
#include "engine/testing/Harness.h"
#include "office/Character.h"
#include "office/Desk.h"
#include "office/EmployerCharacter.h"
#include "office/MyCharacter.h"
#include "office/SecretaryCharacter.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace
{

constexpr int kPileSize = 10;

// Without the software renderer the field stays empty and the harness gets no renderer from here.
engine::HarnessOptions Options(bool software)
{
    engine::HarnessOptions options;
    options.resourceDir = ORLUMET_RES_DIR;
    if (software)
        options.renderer = engine::CreateSoftwareRenderer();
    return options;
}

// The office's people at work: twelve desks with full piles, the coworkers, the avatar, the
// boss walking and the secretary speaking, all their animations running. The piles are worked
// slowly enough that they stay full.
struct OfficePeople
{
    explicit OfficePeople(bool software)
        : harness(Options(software))
    {
        // The resets come before gm is taken, so that it refers to the new instance and nothing
        // carries over from the previous repetition.
        GameManager::ResetInstance();
        UpdateManager::ResetInstance();
        LocalizeManager::ResetInstance();
        GameManager& gm = GameManager::Instance();
        // Values grow with the grade: grade 7 gets 11 available work, 700 experience and the image
        // "Character_Grade07_{0}"; from 10 on no zero is added.
        for (int g = 1; g <= 12; ++g)
            gm.AddGradeData(g,
                std::make_shared<GradeData>(GradeData::Row { .index = g,
                    .availableWork = 4 + g,
                    .experience = 100 * g,
                    .workHP = 1000,
                    .rewardMoney = g,
                    .rewardExp = 2 * g,
                    .promotionPercent = 50,
                    .severancePay = 1000,
                    .imgPath = "Character_Grade" + std::string(g < 10 ? "0" : "") + std::to_string(g) + "_{0}",
                    .helpMinTime = 1,
                    .helpMaxTime = 3,
                    .lowRankWorkHP = 1000,
                    .lowRankWorkAbility = 1,
                    .lowRankMinusHPAtAddWork = 3,
                    .lowRankTouchHPConsume = 2,
                    .lowRankTouchWorkAbility = 2,
                    .partTimeJobRewardExp = 30 }));
        // Grade 6 here must match the coworker hidden below and the position given to the avatar.
        gm.myPlayerInfo = std::make_unique<PlayerInfo>(PlayerInfo::Start { .level = 1,
            .grade = 6,
            .hp = 100,
            .hpChargingTime = 2.0f,
            .currWorkCount = kPileSize,
            .workSpeed = 3,
            .availableWorkCount = 10,
            .numOfPossibleAdventure = 3,
            .promotionPercent = 50.0f,
            .upgradeAdventureCount = 1,
            .highScoreGrade = 6,
            .touchHPConsume = 1 });
        gm.myPlayerInfo->AddWorkAbility(1);

        engine::GameObject& office = harness.GetWorld().CreateObject("Office");
        for (int g = 1; g <= 12; ++g)
        {
            const auto grade = static_cast<eGrade>(g);
            Desk& desk = Desk::Create(office, grade);
            desk.AddWork(eGrade::President, kPileSize, -1);
            desk.DoWork();
            Character& coworker = Character::Create(office, grade);
            // Grades 1 to 5 work and the rest stand by; grade 6 is switched off because the avatar
            // takes that place.
            coworker.Init(g < 6 ? Character::eState::Working : Character::eState::StandBy);
            coworker.GetGameObject().SetActive(g != 6);
            coworkers.push_back(&coworker);
        }
        avatar = &MyCharacter::Create(office);
        avatar->MoveMyPosition(6);
        boss = &EmployerCharacter::Create(office);
        boss->GetGameObject().SetActive(true);
        // Starting the next walk whenever one finishes keeps the boss moving for the whole run.
        // The callback holds this, so the struct must stay where it was built.
        boss->SetFinishAction([this] { boss->StartWalkIn(); });
        boss->StartWalkIn();
        secretary = &SecretaryCharacter::Create(office);
        harness.Step(2);
    }
    // This body runs before the members are destroyed, so both singletons go while the harness
    // still exists.
    ~OfficePeople()
    {
        UpdateManager::ResetInstance();
        GameManager::ResetInstance();
    }

    // The extra events fall inside the timed loop, so their cost is spread over sixty frames in
    // the average.
    void Frame()
    {
        // Something new every second: a payout, a spur, the announcement.
        if (++frame % 60 == 0)
        {
            avatar->ShowGainMoneyAni(3);
            avatar->ShowGainExpAni(3);
            avatar->OnClickMyCharacter();
            // Picks among the first five, the working grades: frame 60 gives index 1, grade 2, and
            // frame 300 wraps to index 0, grade 1.
            coworkers[frame / 60 % 5]->OnClickCharacter();
            secretary->ShowText();
        }
        harness.Step();
        UpdateManager::Instance().Kw_OnUpdate();
    }

    // Declared first, so it is built before the constructor body needs its world and destroyed
    // after the pointers below, which own nothing.
    engine::Harness harness;
    std::vector<Character*> coworkers;
    MyCharacter* avatar = nullptr;
    EmployerCharacter* boss = nullptr;
    SecretaryCharacter* secretary = nullptr;
    int frame = 0;
};

void Run(benchmark::State& state, bool software)
{
    OfficePeople office(software);
    for (auto _ : state)
        office.Frame();
    state.counters["sprites"] = static_cast<double>(office.harness.LastDrawList().sprites.size());
}

void OfficePeopleNullRenderer(benchmark::State& state)
{
    Run(state, false);
}
void OfficePeopleSoftwareRenderer(benchmark::State& state)
{
    Run(state, true);
}
// Each repetition calls the function again and so builds a new office.
BENCHMARK(OfficePeopleNullRenderer)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OfficePeopleSoftwareRenderer)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
