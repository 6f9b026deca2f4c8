// The end of the program: the game's objects go while the managers they reach still exist.
#include "GameMainTestSupport.h"
#include "office/IUpdateable.h"

namespace
{

// Leaves the update list as the game's objects do when they go, and notes whether the list it
// left was still the one it joined.
class UpdateListProbe : public engine::Component, public IUpdateable
{
public:
    explicit UpdateListProbe(bool& leftItsOwnList)
        : m_leftItsOwnList(leftItsOwnList)
    {
    }
    void Awake() override
    {
        m_joined = &UpdateManager::Instance();
        m_joined->AddUpdateableObject(this);
    }
    void OnDestroy() override
    {
        UpdateManager& now = UpdateManager::Instance();
        m_leftItsOwnList = &now == m_joined && now.Contains(this);
        now.RemoveUpdateableObject(this);
    }
    void Kw_OnUpdate() override { }

private:
    bool& m_leftItsOwnList;
    UpdateManager* m_joined = nullptr;
};

using GameSingletonsTest = GameMainTest;

TEST_F(GameSingletonsTest, ShuttingDownTakesTheWorldBeforeTheManagers)
{
    engine::Harness& harness = EnterOffice();
    bool leftItsOwnList = false;
    harness.GetWorld().CreateObject("probe").AddComponent<UpdateListProbe>(leftItsOwnList);
    harness.Step();
    ASSERT_GT(UpdateManager::Instance().Count(), 1u);
    ASSERT_TRUE(GuardedKeyStore::Flush());

    ShutDownGame();
    EXPECT_TRUE(leftItsOwnList);
    EXPECT_EQ(engine::World::Instance().RootCount(), 0u);
    EXPECT_EQ(UpdateManager::Instance().Count(), 0u);
    EXPECT_EQ(PopupManager::Instance().GetCurrentPopupCount(), 0);
    EXPECT_EQ(GameManager::Instance().myPlayerInfo, nullptr);
    EXPECT_TRUE(GuardedKeyStore::Store().Keys().empty());
}

} // namespace
