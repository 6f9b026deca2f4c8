/*
 * Sets up one office with twelve coworkers and their desks, the avatar, the employer and the
 * secretary, puts them into different states and runs drawn frames. The log capture opens before
 * the first object is made, so warnings from creation count as well as those from later frames.
 * Two bursts of frames each end in a possible screenshot, and the captured warnings are searched
 * after both. The pictures are optional, so in a run without them the warning search decides the
 * result.
 */
#include "OfficeTestSupport.h"
#include "engine/Log.h"
#include "engine/ui/UISprite.h"
#include "office/Character.h"
#include "office/Desk.h"
#include "office/EmployerCharacter.h"
#include "office/MyCharacter.h"
#include "office/SecretaryCharacter.h"

#include <cstdlib>
#include <filesystem>

namespace
{

// The office's people at their desks, drawn: every picture they ask for is in the atlases.
// ORLUMET_SCREENSHOT_DIR keeps the picture to look at.
class OfficeRowScreenshotTest : public OfficeTest
{
protected:
    OfficeRowScreenshotTest()
        : OfficeTest(true)
    {
    }

    void Save(const char* name)
    {
        // With the variable unset this does nothing, and the test still passes or fails on its
        // warnings.
        if (const char* dir = std::getenv("ORLUMET_SCREENSHOT_DIR"))
        {
            std::filesystem::create_directories(dir);
            EXPECT_TRUE(harness.SaveScreenshot((std::filesystem::path(dir) / name).string()));
        }
    }
};

TEST_F(OfficeRowScreenshotTest, TheDeskRowsWithTheirPeopleDrawWithoutMissingArt)
{
    engine::LogCapture log;
    // Replaces the grade 3 player from SetUp.
    MakePlayer(6);
    Registry().SetEtcData(std::make_shared<EtcData>(EtcData::Row { .employerTextCount = 11 }));
    engine::GameObject& office = world.CreateObject("Office");
    office.AddComponent<engine::UISprite>().SetSpriteName("Background01");
    office.GetComponent<engine::UISprite>()->SizeToPicture(5.0f);
    std::vector<Character*> coworkers;
    std::vector<Desk*> desks;
    for (int g = 1; g <= 12; ++g)
    {
        Character& c = Character::Create(office, static_cast<eGrade>(g));
        c.Init(g < 6 ? Character::eState::Working : Character::eState::StandBy);
        coworkers.push_back(&c);
        desks.push_back(&Desk::Create(office, static_cast<eGrade>(g)));
    }
    // Index 5 is grade 6, the player's own grade, so this coworker is hidden and the avatar stands
    // in.
    coworkers[5]->GetGameObject().SetActive(false);
    MyCharacter& avatar = MyCharacter::Create(office);
    avatar.MoveMyPosition(6);
    EmployerCharacter& boss = EmployerCharacter::Create(office);
    SecretaryCharacter& secretary = SecretaryCharacter::Create(office);
    Player().AddWork(4);
    desks[5]->AddWork(eGrade::DeputyGeneralManager, 4, -1);
    // Grades 1, 2 and 4 sit at indexes 0, 1 and 3 and are given 3, 4 and 6.
    for (int g : { 1, 2, 4 })
        desks[static_cast<std::size_t>(g - 1)]->AddWork(eGrade::DeputyGeneralManager, g + 2, -1);
    harness.Step();

    coworkers[7]->SetTime();
    coworkers[7]->Init(Character::eState::Helping);
    coworkers[7]->Do();
    coworkers[2]->Init(Character::eState::Sleep);
    coworkers[2]->Do();
    coworkers[9]->ChangeEventStroyState(1);
    coworkers[0]->OnClickCharacter();
    avatar.ShowGainMoneyAni(2);
    avatar.ShowGainExpAni(2);
    boss.GetGameObject().SetActive(true);
    boss.StartWalkIn();
    secretary.ShowText();
    for (int i = 0; i < 150; ++i)
        Frame();

    Save("office-people.png");

    // A moment into a payout, a spur and a desk tap.
    avatar.ShowGainMoneyAni(3);
    avatar.ShowGainExpAni(3);
    avatar.OnClickMyCharacter();
    coworkers[1]->OnClickCharacter();
    for (int i = 0; i < 15; ++i)
        Frame();
    Save("office-payout.png");

    // Only the missing sprite message fails the test; other warnings are let through.
    for (const std::string& line : log.Warnings())
        EXPECT_EQ(line.find("sprite is not in any atlas"), std::string::npos) << line;
}

} // namespace
