/*
 * Checks which sound effects the message popup and the alert popup start when they are filled and
 * closed. The fixture creates the sound manager from its prefab, and a helper reads its effect
 * index before and after an action. The clips in the slots between the two values are what the
 * action played, in order.
 */
#include "UiTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "platform/SoundManager.h"
#include "ui/CommonAlertPopup.h"
#include "ui/CommonPopup.h"

#include <string>
#include <vector>

namespace
{

class PopupSoundTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Registry().SetSettingSound(true);
        engine::GameObject* object = world.Instantiate("Prefabs/SoundManager");
        ASSERT_NE(object, nullptr);
        sound = object->GetComponent<SoundManager>();
        harness.Step();
    }

    // The effects started while fn runs, by clip name.
    template <typename Fn> std::vector<std::string> Played(Fn fn)
    {
        const int before = sound->effectIndex();
        fn();
        std::vector<std::string> names;
        // The pool is used as a ring, so the walk wraps from the last slot to 0. The action must
        // start fewer than EFFECT_POOL_SIZE effects: a full turn brings the index back to its old
        // value and reads as silence.
        for (int i = before; i != sound->effectIndex(); i = (i + 1) % SoundManager::EFFECT_POOL_SIZE)
            names.push_back(sound->EffectSource(i)->ClipPath().substr(std::string("Sound/Effect/").size()));
        return names;
    }

    SoundManager* sound = nullptr;
};

TEST_F(PopupSoundTest, PopupsSoundAsTheyOpenAndClose)
{
    using Names = std::vector<std::string>;
    CommonPopup* common = Popups().Show<CommonPopup>(true);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(Played([&] { common->Init("t", "d"); }), Names {}); // the message popup opens quietly
    EXPECT_EQ(Played([&] { common->Close(); }), Names { "PopupClose" });
    harness.Step();

    CommonAlertPopup* alert = Popups().Show<CommonAlertPopup>(true);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(Played([&] { alert->Init("t", "d"); }), Names { "PopupOpen" });
    EXPECT_EQ(Played(
                  [&]
                  {
                      alert->Close();
                      alert->Close(); // a second close in the frame is nothing
                  }),
        Names { "PopupClose" });
}

} // namespace
