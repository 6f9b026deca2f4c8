/*
 * Checks the player's own avatar, the visiting boss and the secretary in an office world whose
 * registry and player come from OfficeTest. A test creates the character under an Office object,
 * may change the shared player or registry data, lets frames run, and reads sprites, labels,
 * positions and state back. Changes of health and work are given a frame to reach the avatar,
 * while a new grade or title is followed by RefreshCharSprite. Taps are called directly, except
 * for one that goes through the harness.
 */
#include "OfficeTestSupport.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/EmployerCharacter.h"
#include "office/MyCharacter.h"
#include "office/OfficeLayout.h"
#include "office/SecretaryCharacter.h"

#include <set>
#include <string>

namespace
{

class AvatarBossTest : public OfficeTest
{
protected:
    void SetUp() override
    {
        OfficeTest::SetUp();
        Registry().SetEtcData(std::make_shared<EtcData>(EtcData::Row { .employerTextCount = 5 }));
    }

    engine::GameObject& office = world.CreateObject("Office");
};

TEST_F(AvatarBossTest, TheAvatarWearsItsGradeOrItsTitle)
{
    MyCharacter& avatar = MyCharacter::Create(office);
    // The player's own picture of the rank; a title drawn only for coworkers falls back to theirs.
    EXPECT_EQ(avatar.m_charSprite->SpriteName(), "Me_Character_Grade03_01_1");
    RunFor(1.5f);
    EXPECT_EQ(avatar.charImgPath(), "Me_Character_Grade03_01");

    Registry().AddSubGradeData(102,
        std::make_shared<SubGradeData>(
            SubGradeData::Row { .index = 102, .imgPath = "Character_02_{0}", .checkNum = 3, .percent = 10 }));
    Player().SetSubGrade(102);
    avatar.RefreshCharSprite();
    EXPECT_EQ(avatar.charImgPath(), "Character_02_01");
    // Ninety frames are 1.5 s, which gives a leftover animation of the grade picture time to write
    // its own sprite name back. The name must start with the title's prefix in each of them.
    for (int i = 0; i < 90; ++i)
    {
        EXPECT_EQ(avatar.m_charSprite->SpriteName().rfind("Character_02_01_", 0), 0u)
            << "the old picture's animation does not come back: " << avatar.m_charSprite->SpriteName();
        Frame();
    }
}

TEST_F(AvatarBossTest, EveryRankAndTitleHasThePlayersOwnPicture)
{
    MyCharacter& avatar = MyCharacter::Create(office);
    for (int grade = 1; grade <= static_cast<int>(eGrade::President); ++grade)
    {
        // AddGrade takes a difference: from the starting grade 3, the first pass adds 1 - 3 = -2.
        Player().AddGrade(grade - Player().grade());
        avatar.RefreshCharSprite();
        EXPECT_EQ(avatar.charImgPath(), "Me_" + Registry().GetCharacterImgPath(grade, 0)) << grade;
    }
    // The title wins over the grade, which is President by now. The row's "Character_Grade101_{0}"
    // becomes Character_Grade101_01, and the avatar shows it with Me_ in front.
    for (int title = 101; title <= 104; ++title)
    {
        Registry().AddSubGradeData(title,
            std::make_shared<SubGradeData>(SubGradeData::Row { .index = title,
                .imgPath = "Character_Grade" + std::to_string(title) + "_{0}",
                .checkNum = 3,
                .percent = 10 }));
        Player().SetSubGrade(title);
        avatar.RefreshCharSprite();
        EXPECT_EQ(avatar.charImgPath(), engine::Format("Me_Character_Grade{0}_01", title));
        EXPECT_EQ(avatar.m_charSprite->SpriteName(), engine::Format("Me_Character_Grade{0}_01_1", title));
    }
}

TEST_F(AvatarBossTest, TheAvatarSweatsAtAQuarterOfItsHPOrLess)
{
    MyCharacter& avatar = MyCharacter::Create(office);
    struct Case
    {
        int hp;
        bool sweats;
    };
    // With a maximum of 100, the hp values below are percentages: 25 is the highest that sweats,
    // 26 the lowest that does not. The 90 comes after the 0, so it also shows that the drop is
    // hidden again on recovery.
    Player().AddMaxHP(100 - Player().maxHP());
    for (const Case c : { Case { 26, false }, Case { 25, true }, Case { 0, true }, Case { 90, false } })
    {
        Player().MinusHP(Player().hp());
        Player().AddHP(c.hp);
        Frame();
        EXPECT_EQ(avatar.sweatSprite->GetGameObject().ActiveSelf(), c.sweats) << c.hp;
    }
    // The drop runs down beside the face while it shows.
    Player().MinusHP(Player().hp());
    Frame();
    const float start = avatar.sweatSprite->GetTransform().LocalPosition().y;
    RunFor(0.4f);
    EXPECT_LT(avatar.sweatSprite->GetTransform().LocalPosition().y, start);
}

TEST_F(AvatarBossTest, DeskTapsBurnOncePerHalfSecond)
{
    MyCharacter& avatar = MyCharacter::Create(office);
    avatar.OnClickMyCharacter();
    EXPECT_TRUE(avatar.fireEffectSprite->GetGameObject().ActiveSelf());
    RunFor(0.3f);
    // A tap while burning must not extend it. The first burn lasts 0.5 s from its tap, so it is
    // out at 0.6 s; a restart at 0.3 s would keep it lit until 0.8 s.
    avatar.OnClickMyCharacter();
    RunFor(0.3f);
    EXPECT_FALSE(avatar.isClickMyChar());
    EXPECT_FALSE(avatar.fireEffectSprite->GetGameObject().ActiveSelf());

    Registry().SetGamePause();
    avatar.OnClickMyCharacter();
    EXPECT_FALSE(avatar.isClickMyChar()) << "no burning under a popup";
}

// Seats are numbered 1 to 12 and stored from index 0, so seat 7 is seats[6]. A number outside that
// range leaves the avatar where it stands, here beside seat 7.
TEST_F(AvatarBossTest, TheAvatarWalksBesideACoworkerAndBack)
{
    MyCharacter& avatar = MyCharacter::Create(office);
    const auto& seats = Registry().charPosArr;
    avatar.MoveMyPosition(3);
    avatar.MovePostion(7);
    EXPECT_FALSE(avatar.isMyPosition());
    EXPECT_FLOAT_EQ(avatar.GetTransform().LocalPosition().x, seats[6].x + 80.0f);
    EXPECT_FLOAT_EQ(avatar.GetTransform().LocalPosition().y, seats[6].y);
    for (int bad : { 0, 13, -1 })
    {
        avatar.MovePostion(bad);
        EXPECT_FLOAT_EQ(avatar.GetTransform().LocalPosition().x, seats[6].x + 80.0f) << bad;
    }
    avatar.MoveMyPosition(3);
    EXPECT_TRUE(avatar.isMyPosition());
    EXPECT_FLOAT_EQ(avatar.GetTransform().LocalPosition().x, seats[2].x);
    Registry().SetGameEnd(true);
    avatar.MovePostion(5);
    EXPECT_TRUE(avatar.isMyPosition()) << "nobody walks after the end";
}

TEST_F(AvatarBossTest, TheAvatarWorksHardWhileItSitsWithWork)
{
    MyCharacter& avatar = MyCharacter::Create(office);
    Frame();
    EXPECT_FALSE(avatar.isShowHardWork());
    Player().AddWork(1);
    Frame();
    EXPECT_TRUE(avatar.isShowHardWork());
    RunFor(1.0f);
    // The marks need not vanish with the last item: the round in progress plays out, hence the
    // second before the check.
    Player().ResetCurrWorkCount();
    RunFor(1.0f);
    EXPECT_FALSE(avatar.isShowHardWork()) << "the marks finish and stop without work";
}

TEST_F(AvatarBossTest, TheAvatarsOwnStoryWaitsForItsIcon)
{
    MyCharacter& avatar = MyCharacter::Create(office);
    std::string asked;
    avatar.SetClickEventStoryCallback(
        [&](int index, const std::string& img) { asked = engine::Format("{0} {1}", index, img); });
    Frame();
    avatar.ChangeEventStroyState(12);
    // Thirty seconds in quarter-second frames. A coworker's story runs out after ten, but the
    // avatar's must stay open.
    RunFor(30.0f, 0.25f);
    EXPECT_TRUE(Registry().isEventStory()) << "no time limit";
    ASSERT_TRUE(harness.Tap("Office/MyCharacter(Clone)/eventSprite"));
    EXPECT_EQ(asked, "12 Me_Character_Grade03_01");
    EXPECT_FALSE(Registry().isEventStory());
    EXPECT_FALSE(avatar.eventSprite->GetGameObject().ActiveSelf());

    asked.clear();
    avatar.ChangeEventStroyState(13);
    avatar.StartFeverTime();
    EXPECT_FALSE(avatar.eventSprite->GetGameObject().ActiveSelf());
    // The flag is cleared by hand so that the late click arrives with no story open and must not
    // call back.
    Registry().SetEventStory(false);
    avatar.OnClickEventStory();
    EXPECT_TRUE(asked.empty());
}

TEST_F(AvatarBossTest, TheBossWalksInSpeaksAndWalksOutOnce)
{
    EmployerCharacter& boss = EmployerCharacter::Create(office);
    boss.GetGameObject().SetActive(true);
    EXPECT_FLOAT_EQ(boss.GetTransform().LocalPosition().x, -500.0f);
    int finished = 0;
    boss.SetFinishAction([&] { ++finished; });
    boss.StartWalkIn();
    EXPECT_EQ(boss.state(), EmployerCharacter::eState::WalkIn);
    EXPECT_EQ(boss.m_sprite->SpriteName(), "Character_walk_01_09_1");

    // A step every other frame: 510 units at 200 per second of stepping frames.
    float walked = 0.0f;
    // The 10 s limit turns a boss who never arrives into a failed check instead of an endless
    // loop. Moving on every other frame halves 200 units per second to 100, so 510 units take 5.1
    // s.
    while (boss.state() == EmployerCharacter::eState::WalkIn && walked < 10.0f)
    {
        Frame();
        walked += engine::Harness::kFrameTime;
    }
    EXPECT_NEAR(walked, 5.1f, 0.1f);
    EXPECT_EQ(boss.state(), EmployerCharacter::eState::StandBy);
    EXPECT_EQ(boss.m_sprite->SpriteName(), "Character_01_09_1");
    EXPECT_TRUE(boss.m_text->GetGameObject().ActiveSelf());
    EXPECT_FALSE(boss.m_text->Text().empty());
    // He stands beside the president's desk (220 wide), not over whoever sits at it, and his
    // line stays inside the frame.
    const float standing = boss.m_sprite->GetTransform().WorldPosition().x;
    EXPECT_LE(standing + static_cast<float>(boss.m_sprite->Width()) / 2, OfficeLayout::SeatPosition(12).x - 110.0f);
    const float line = boss.m_text->GetTransform().WorldPosition().x;
    EXPECT_GE(line - boss.m_text->PrintedSize().width / 2, -360.0f);

    Registry().SetGamePause();
    // Five seconds exceed the rest of his stand, so a timer that ignored the pause would have sent
    // him off. After resuming, 2.1 s are enough.
    RunFor(5.0f);
    EXPECT_EQ(boss.state(), EmployerCharacter::eState::StandBy) << "a pause freezes the boss";
    Registry().SetGameResume();
    RunFor(2.1f);
    EXPECT_EQ(boss.state(), EmployerCharacter::eState::WalkOut);
    EXPECT_FALSE(boss.m_text->GetGameObject().ActiveSelf());
    EXPECT_LT(boss.m_sprite->GetTransform().LocalScale().x, 0.0f) << "facing left";
    // The way in took about 5.1 s, so 6 s cover the way out. The extra second afterwards would
    // reveal a second finish call.
    RunFor(6.0f);
    EXPECT_EQ(boss.state(), EmployerCharacter::eState::None);
    RunFor(1.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(AvatarBossTest, TheBossSaysOneOfTheLinesBelowTheCount)
{
    EmployerCharacter& boss = EmployerCharacter::Create(office);
    std::set<std::string> lines;
    // Each entry into StandBy draws a line anew. With four equally likely lines, 60 draws miss one
    // of them about once in eight million runs, so comparing the whole set is stable.
    for (int i = 0; i < 60; ++i)
    {
        boss.ChangeState(EmployerCharacter::eState::StandBy);
        lines.insert(boss.m_text->Text());
    }
    std::set<std::string> expected;
    for (int i = 1; i <= 4; ++i)
        expected.insert(LocalizeManager::Instance().Get(engine::Format("EmployerText{0:00}", i)));
    EXPECT_EQ(lines, expected);
}

TEST_F(AvatarBossTest, TheSecretaryAnnouncesTheBossForThreeSeconds)
{
    SecretaryCharacter& secretary = SecretaryCharacter::Create(office);
    Frame();
    const std::string picture = secretary.m_sprite->SpriteName();
    EXPECT_TRUE(picture == "Character_04_01_1" || picture == "Character_04_02_1" || picture == "Character_04_03_1")
        << picture;
    EXPECT_FALSE(secretary.m_sprite->IsMissing());
    EXPECT_EQ(secretary.m_text->Text(), LocalizeManager::Instance().Get("EmployerInComing"));
    EXPECT_FALSE(secretary.m_text->Text().empty());
    EXPECT_FALSE(secretary.m_text->GetGameObject().ActiveSelf());
    secretary.ShowText();
    RunFor(2.9f);
    EXPECT_TRUE(secretary.m_text->GetGameObject().ActiveSelf());
    RunFor(0.2f);
    EXPECT_FALSE(secretary.m_text->GetGameObject().ActiveSelf());
}

TEST_F(AvatarBossTest, ASecretaryWithoutPictureWarns)
{
    engine::LogCapture log;
    engine::GameObject& bare = world.CreateObject("Secretary", &office);
    // Adding the component by itself, without Create, leaves its sprite unset. Start runs with the
    // next frame and warns once.
    bare.AddComponent<SecretaryCharacter>();
    Frame();
    EXPECT_EQ(log.Warnings(), std::vector<std::string> { "SecretaryCharacter:: Start - sprite is null." });
}

} // namespace
