/*
 * Drives the plugin facade's sign-in, cloud loads and cloud saves against in-memory fakes and
 * checks what each callback is told. A test arranges the fake cloud folder or game service, runs
 * StartUp, then makes its requests. Completions wait in the services' queue until Settle pumps it,
 * so a check placed before Settle sees the state with work still pending. Load answers gather in
 * m_loads through RecordLoad and stay there until a test clears them. Failures and cloud contents
 * have to be arranged before StartUp, because sign-in and the first synchronisation run inside it.
 */
#include "PluginTestSupport.h"

namespace
{
using engine::services::AuthStatus;
using engine::services::FakeGameServices;
using Call = FakeGameServices::Call;

// The tests write and read the fake folder directly under this key, so it has to equal the key the
// facade saves under. If the two drift apart, prepared saves are taken for other data and lookups
// of stored saves fail.
constexpr const char* kKey = "TessalineSaveData";

// The facade stores the career encrypted with the save password, so a stored or loaded save goes
// through here before it is compared with the plain text of Document().
std::string Decrypted(const std::string& document)
{
    return EncryptString::Decrypt(document, BuildSettings::kSavePassword);
}

TEST_F(PluginTest, StartUpSignsInThenLoadsTheCloudTheAchievementsAndTheLeaderboardsOnce)
{
    // The text need not be a real save: the facade hands the stored string to the callback unread
    // and unchanged, as the check on the answer's data shows.
    m_fake.cloudFolder->Put(kKey, "cloud-document");
    Plugin().SetOnFinishedLoadDataCallback(RecordLoad());
    StartUp();

    EXPECT_EQ(m_fake.game->AuthenticateCount(), 1);
    EXPECT_TRUE(Plugin().checkConnect());
    EXPECT_FALSE(Plugin().checkConnectFail());
    EXPECT_TRUE(Plugin().checkInitLoadData());
    EXPECT_EQ(m_fake.game->CallCount(Call::LoadAchievements), 1);
    EXPECT_EQ(m_fake.game->CallCount(Call::LoadAchievementDescriptions), 1);
    EXPECT_EQ(m_fake.game->CallCount(Call::LoadLeaderboards), 1);
    // The start menu's waiting callback gets the first synchronisation's answer, once.
    ASSERT_EQ(m_loads.size(), 1u);
    EXPECT_EQ(m_loads[0].type, eCallBackType::Success);
    EXPECT_EQ(m_loads[0].data, "cloud-document");
    // Every achievement of the table is known to the game services.
    EXPECT_EQ(Plugin().achievementList().size(), Registry().achievementDataList().size());

    // A second signed-in event, or a second sign-in, loads nothing again.
    Plugin().Services()->Game().AuthStatusChanged().Raise({ AuthStatus::SignedIn, std::nullopt });
    // The facade is already connected here, so this call must not reach the game service: the
    // count of sign-ins stays at 1.
    Plugin().Init_GameServices();
    Settle();
    EXPECT_EQ(m_fake.game->AuthenticateCount(), 1);
    EXPECT_EQ(m_fake.game->CallCount(Call::LoadAchievements), 1);
    EXPECT_EQ(m_fake.game->CallCount(Call::LoadLeaderboards), 1);
    EXPECT_EQ(m_loads.size(), 1u);
}

TEST_F(PluginTest, WithoutNetworkNothingStartsAndEveryRequestAnswersNetworkFail)
{
    // Whether the cloud folder can be reached is what counts as having a network. Without it,
    // start-up neither signs in nor asks for the notification permission, and the waiting load
    // callback stays unanswered.
    m_fake.cloudFolder->SetReachable(false);
    Plugin().SetOnFinishedLoadDataCallback(RecordLoad());
    StartUp();
    EXPECT_EQ(m_fake.game->AuthenticateCount(), 0);
    EXPECT_EQ(m_fake.notifications->RequestCount(), 0);
    EXPECT_TRUE(m_loads.empty());

    Plugin().LoadDataFromServer(RecordLoad(), false);
    std::vector<eCallBackType> saves;
    Plugin().SaveDataAtServer([&](eCallBackType type) { saves.push_back(type); }, false);
    // A save may be asked for without a callback, and the failing path has to cope with that too.
    Plugin().SaveDataAtServer(nullptr, false);
    Settle();
    ASSERT_EQ(m_loads.size(), 1u);
    EXPECT_EQ(m_loads[0].type, eCallBackType::NetworkFail);
    EXPECT_EQ(saves, std::vector<eCallBackType> { eCallBackType::NetworkFail });
    EXPECT_TRUE(m_fake.cloudFolder->Stored().empty());
}

TEST_F(PluginTest, WithoutServicesTheFacadeActsAsWithoutNetwork)
{
    // The reset drops the facade that SetUp gave its services to, and none are installed in the
    // new one. Settle goes through Services(), so it cannot be used here; the load has to be
    // answered within the call itself.
    PluginManager::ResetInstance();
    Plugin().Init();
    Plugin().LoadDataFromServer(RecordLoad(), true);
    Plugin().ReportAchievement(eAchievementType::Car);
    Plugin().SettingPushNotification();
    Plugin().SNSShareEtc({});
    ASSERT_EQ(m_loads.size(), 1u);
    EXPECT_EQ(m_loads[0].type, eCallBackType::NetworkFail);
}

TEST_F(PluginTest, SignInStatusEvents)
{
    // The failure applies to the next sign-in alone, so the second attempt below succeeds without
    // any further preparation.
    m_fake.game->FailNext(Call::Authenticate, "refused");
    StartUp();
    EXPECT_FALSE(Plugin().checkConnect());
    EXPECT_TRUE(Plugin().checkConnectFail());
    EXPECT_EQ(m_fake.game->CallCount(Call::LoadAchievements), 0);

    // Trying again signs in; signing out clears the flag, and the next sign-in loads nothing again.
    Plugin().Init_GameServices();
    Settle();
    EXPECT_TRUE(Plugin().checkConnect());
    EXPECT_FALSE(Plugin().checkConnectFail());
    auto& events = Plugin().Services()->Game().AuthStatusChanged();
    events.Raise({ AuthStatus::NotAvailable, std::nullopt });
    Settle();
    EXPECT_FALSE(Plugin().checkConnect());
    events.Raise({ AuthStatus::SignedIn, std::nullopt });
    Settle();
    EXPECT_TRUE(Plugin().checkConnect());
    EXPECT_EQ(m_fake.game->CallCount(Call::LoadAchievements), 2);
}

TEST_F(PluginTest, ASignInThatFailedIsTriedAgainWhenAServiceIsWanted)
{
    // Each case pairs a way for the start to fail with a request that has to bring the sign-in
    // back.
    struct Case
    {
        const char* name;
        std::function<void()> failStart;
        std::function<void()> want;
    };
    // These lambdas capture the fixture and look up m_fake when they run. They therefore act on
    // the fakes installed for the current case, not on those that existed when the table was
    // built.
    const auto unreachable = [this] { m_fake.cloudFolder->SetReachable(false); };
    const auto refused = [this] { m_fake.game->FailNext(Call::Authenticate, "refused"); };
    const auto load = [this] { Plugin().LoadDataFromServer(RecordLoad(), true); };
    const Case cases[] = {
        { "the cloud folder unreachable at start, then a cloud load", unreachable, load },
        { "the cloud folder unreachable at start, then a cloud save", unreachable,
            [] { Plugin().SaveDataAtServer(nullptr, false); } },
        { "the cloud folder unreachable at start, then an achievement", unreachable,
            [] { Plugin().ReportAchievement(eAchievementType::Car); } },
        { "the cloud folder unreachable at start, then the leaderboards", unreachable,
            [] { Plugin().ShowLeaderBoardUI(); } },
        { "sign-in refused at start, then a cloud load", refused, load },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new facade and new fakes for each case: connection flags and call counts would
        // otherwise carry over, and the exact counts below would hold for the first case only.
        PluginManager::ResetInstance();
        Install(engine::services::FakePlatformServices::Create());
        m_fake.cloudFolder->Put(kKey, "doc");
        c.failStart();
        StartUp();
        ASSERT_FALSE(Plugin().checkConnect());
        // Must come after StartUp, which needed the obstacle in place. For the refused case the
        // folder was reachable all along and this changes nothing.
        m_fake.cloudFolder->SetReachable(true);
        // An unreachable folder stops start-up before any sign-in, while a refusal happens during
        // one, so the checks below count from here instead of from zero.
        const int attempts = m_fake.game->AuthenticateCount();

        // Asked twice before the answer comes: one sign-in.
        c.want();
        c.want();
        // Checked before Settle, while the first sign-in is still unanswered: the second request
        // has to notice the pending attempt and not start another.
        EXPECT_EQ(m_fake.game->AuthenticateCount(), attempts + 1);
        Settle();
        EXPECT_TRUE(Plugin().checkConnect());
        EXPECT_FALSE(Plugin().checkConnectFail());
        EXPECT_EQ(m_fake.game->CallCount(Call::LoadAchievements), 1);
        EXPECT_EQ(m_fake.game->CallCount(Call::LoadLeaderboards), 1);
        EXPECT_TRUE(Plugin().checkInitLoadData());
        // In the load cases the two early requests left answers of their own, which are not judged
        // here. Only the load asked after the synchronisation counts, and it is answered without
        // another Settle.
        m_loads.clear();
        Plugin().LoadDataFromServer(RecordLoad(), true);
        ASSERT_EQ(m_loads.size(), 1u);
        EXPECT_EQ(m_loads[0].type, eCallBackType::Success);
        // Signed in, nothing is tried again.
        c.want();
        Settle();
        EXPECT_EQ(m_fake.game->AuthenticateCount(), attempts + 1);
    }
}

TEST_F(PluginTest, LoadOnRequestAnswersOnceWithTheCloudsState)
{
    // The entries in cloud are in the folder before start-up; expected and data describe the
    // answer to a load asked once the first synchronisation is over.
    struct Case
    {
        const char* name;
        std::map<std::string, std::string> cloud;
        eCallBackType expected;
        std::string data;
    };
    const Case cases[] = {
        { "empty", {}, eCallBackType::LoadDataNotExist, "" },
        // Entries under other keys are no save.
        { "other keys only", { { "OtherGameData", "x" } }, eCallBackType::LoadDataNotExist, "" },
        { "an empty save", { { kKey, "" } }, eCallBackType::LoadDataNotExist, "" },
        { "a save", { { kKey, "doc" }, { "OtherGameData", "x" } }, eCallBackType::Success, "doc" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PluginManager::ResetInstance();
        Install(engine::services::FakePlatformServices::Create());
        for (const auto& [key, value] : c.cloud)
            m_fake.cloudFolder->Put(key, value);
        StartUp();
        // m_loads belongs to the fixture and outlives each round of the loop, so it is emptied for
        // the count of one to hold in every case.
        m_loads.clear();
        Plugin().LoadDataFromServer(RecordLoad(), true);
        Settle();
        ASSERT_EQ(m_loads.size(), 1u);
        EXPECT_EQ(m_loads[0].type, c.expected);
        EXPECT_EQ(m_loads[0].data, c.data);
    }
}

TEST_F(PluginTest, ALoadRightAfterASaveFailsAndStartsASynchronisation)
{
    StartUp();
    // There is deliberately no Settle between this save and the load. The save withdraws the
    // loaded flag at once, so the load fails immediately instead of handing out data from before
    // the save, and Settle then lets the synchronisation restore the flag.
    Plugin().SaveDataAtServer(nullptr, false);
    EXPECT_FALSE(Plugin().checkInitLoadData());
    Plugin().LoadDataFromServer(RecordLoad(), true);
    ASSERT_EQ(m_loads.size(), 1u);
    EXPECT_EQ(m_loads[0].type, eCallBackType::LoadDataFail);
    Settle();
    EXPECT_TRUE(Plugin().checkInitLoadData());
    // The synchronisation's completion found no callback waiting.
    EXPECT_EQ(m_loads.size(), 1u);

    Plugin().LoadDataFromServer(RecordLoad(), true);
    ASSERT_EQ(m_loads.size(), 2u);
    EXPECT_EQ(m_loads[1].type, eCallBackType::Success);
    // A load hands out the save still encrypted; decrypting is left to the receiver. The answer
    // and the stored entry both have to yield the current career.
    EXPECT_EQ(Decrypted(m_loads[1].data), Document());
    EXPECT_EQ(Decrypted(m_fake.cloudFolder->Stored().at(kKey)), Document());
}

TEST_F(PluginTest, BeforeTheFirstSynchronisationALoadFails)
{
    m_fake.cloudFolder->Put(kKey, "doc");
    // StartUp has not run, so the save in the folder is not known yet. The answer is LoadDataFail
    // and not LoadDataNotExist, which would tell the caller that the player has no cloud save.
    Plugin().LoadDataFromServer(RecordLoad(), false);
    ASSERT_EQ(m_loads.size(), 1u);
    EXPECT_EQ(m_loads[0].type, eCallBackType::LoadDataFail);
}

TEST_F(PluginTest, AFailedSynchronisationAnswersLoadDataFailAndKeepsTheCloudAndTheCareer)
{
    m_fake.cloudFolder->Put(kKey, "doc");
    // Failing differs from unreachable: the folder is there but its operations go wrong, so
    // callers hear LoadDataFail instead of NetworkFail.
    m_fake.cloudFolder->SetFailing(true);
    const std::string career = Document();
    Plugin().SetOnFinishedLoadDataCallback(RecordLoad());
    StartUp();
    ASSERT_EQ(m_loads.size(), 1u);
    EXPECT_EQ(m_loads[0].type, eCallBackType::LoadDataFail);
    EXPECT_FALSE(Plugin().checkInitLoadData());

    // A save made while the folder fails must leave the old entry as it was, and it does not make
    // the next load succeed either.
    Plugin().SaveDataAtServer(nullptr, false);
    Settle();
    Plugin().LoadDataFromServer(RecordLoad(), false);
    ASSERT_EQ(m_loads.size(), 2u);
    EXPECT_EQ(m_loads[1].type, eCallBackType::LoadDataFail);
    m_fake.cloudFolder->SetFailing(false);
    EXPECT_EQ(m_fake.cloudFolder->Stored().at(kKey), "doc");
    EXPECT_EQ(Document(), career);
}

TEST_F(PluginTest, AfterCheatingCloudRequestsAreRefusedAsFailed)
{
    StartUp();
    // Reported after a normal start, so that the refusals below can come only from the cheating
    // flag and not from a missing connection.
    Registry().ReportCheating();
    std::vector<eCallBackType> saves;
    Plugin().SaveDataAtServer([&](eCallBackType type) { saves.push_back(type); }, false);
    Plugin().LoadDataFromServer(RecordLoad(), false);
    Settle();
    // A refused save is answered with LoadDataFail as well, and exactly once, so the caller is not
    // left waiting.
    EXPECT_EQ(saves, std::vector<eCallBackType> { eCallBackType::LoadDataFail });
    ASSERT_EQ(m_loads.size(), 1u);
    EXPECT_EQ(m_loads[0].type, eCallBackType::LoadDataFail);
    EXPECT_FALSE(m_fake.cloudFolder->Stored().contains(kKey));
    EXPECT_TRUE(m_log.Contains("SaveDataAtServer - cheating was detected"));
    EXPECT_TRUE(m_log.Contains("LoadDataFromServer - cheating was detected"));
}

TEST_F(PluginTest, ASaveWithoutACareerKeepsTheCloudSave)
{
    StartUp();
    Plugin().SaveDataAtServer(nullptr, false);
    Settle();
    const std::string saved = m_fake.cloudFolder->Stored().at(kKey);
    // With the career gone there is nothing to write. The save must then neither replace nor
    // remove the entry, yet it still has to end with the loaded flag set, or later loads would
    // fail.
    Registry().myPlayerInfo.reset();
    Plugin().SaveDataAtServer(nullptr, false);
    Settle();
    EXPECT_EQ(m_fake.cloudFolder->Stored().at(kKey), saved);
    EXPECT_TRUE(Plugin().checkInitLoadData());
}

} // namespace
