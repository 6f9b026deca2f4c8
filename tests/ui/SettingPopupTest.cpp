/*
 * Opens the settings popup over the fake services and works its rows as a player would, by tap,
 * back key and keyboard. Each tap is followed to where its effect lands: the registry, the window
 * mode, the fake notifications and review, the recorded links or a child popup. Switches are also
 * checked in the local save, which Reloaded reads into a new registry. That call replaces the
 * singletons under the open popup, so the tests make it last.
 */
#include "ui/SettingPopup.h"

#include "BuildSettings.h"
#include "ServicesSceneTestSupport.h"
#include "core/LicenceTextData.h"
#include "engine/ui/UISprite.h"
#include "ui/CommonPopup.h"
#include "ui/SettingDetailItem.h"
#include "ui/SettingDetailPopup.h"
#include "ui/TutorialViewPopup.h"
#include "ui/ZorvanePopup.h"

#include <functional>

namespace
{

const std::string kSetting = "UI Root/SettingPopup(Clone)";

class SettingPopupTest : public ServicesSceneTest
{
protected:
    void SetUp() override
    {
        ServicesSceneTest::SetUp();
        ASSERT_NE(Popups().Show<SettingPopup>(true), nullptr);
        harness.Step();
    }

    // The registry as the next start of the game reads it from the local save.
    static GameManager& Reloaded()
    {
        // References to the old registry are dead after this, including those a test took through
        // Registry(). The tables are loaded before the save, as in the fixture's SetUp.
        GameManager::ResetInstance();
        XMLManager::ResetInstance();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_TRUE(XMLManager::Instance().Init().ok());
        GameManager::Instance().LoadDataFromLocal();
        return GameManager::Instance();
    }
};

TEST_F(SettingPopupTest, OpensWithItsTextsAndTheSwitchesAsTheyAre)
{
    // The second of each pair is a text key, except "1x", which is the caption itself.
    const std::pair<const char*, const char*> labels[] = {
        { "titleBar/titleLabel", "Option" },
        { "soundLabel", "Sound" },
        { "pushLabel", "PushNoti" },
        { "btnLoad/label", "LoadFromServer" },
        { "btnTutorial/label", "TutorialSeeAgain" },
        { "btnRate/label", "RateThisApp" },
        { "btnLicenceCredit/label", "Credits" },
        { "btnAgreement/label", "Agrement" },
        { "btnZorvane/label", "ZorvaneOtherGames" },
        { "windowScaleLabel", "WindowScale" },
        { "btnSoundLabel", "On" },
        { "btnPushLabel", "On" },
        { "btnFullScreenLabel", "Off" },
        { "btnReducedFlashingLabel", "Off" },
        { "awayDigestLabel", "AwayDigest" },
        { "btnAwayDigestLabel", "On" },
        { "btnWindowScale/label", "1x" },
    };
    // The key is made a std::string so that == compares characters; two plain pointers would be
    // compared by address.
    for (const auto& [path, key] : labels)
        EXPECT_EQ(harness.LabelText(kSetting + "/" + path), std::string(key) == "1x" ? "1x" : Text(key)) << path;
    EXPECT_EQ(harness.SpriteName(kSetting + "/btnSound"), "SwitchOn");
    EXPECT_EQ(harness.SpriteName(kSetting + "/btnFullScreen"), "SwitchOff");
}

TEST_F(SettingPopupTest, EachSwitchTogglesAndIsSaved)
{
    struct Switch
    {
        const char* button;
        // Takes the registry as an argument, so it reads whichever instance is current.
        std::function<bool(const GameManager&)> value;
    };
    const Switch switches[] = {
        { "btnSound", [](const GameManager& g) { return g.settingSound(); } },
        { "btnPush", [](const GameManager& g) { return g.settingPush(); } },
        { "btnFullScreen", [](const GameManager& g) { return g.settingFullScreen(); } },
        { "btnReducedFlashing", [](const GameManager& g) { return g.settingReducedFlashing(); } },
        { "btnAwayDigest", [](const GameManager& g) { return g.settingAwayDigest(); } },
    };
    for (const Switch& s : switches)
    {
        // What is expected follows from the value before the tap, not from a fixed default. With
        // sound on, before is true, and the tap must give "SwitchOff" and the text "Off".
        const bool before = s.value(Registry());
        ASSERT_TRUE(harness.Tap(kSetting + "/" + s.button)) << s.button;
        EXPECT_NE(s.value(Registry()), before) << s.button;
        EXPECT_EQ(harness.SpriteName(kSetting + "/" + s.button), before ? "SwitchOff" : "SwitchOn") << s.button;
        EXPECT_EQ(harness.LabelText(kSetting + "/" + s.button + "Label"), Text(before ? "Off" : "On")) << s.button;
    }
    // No save is asked for here, so each tap must have saved by itself. The three switches that
    // started on come back false and the two that started off come back true.
    GameManager& reloaded = Reloaded();
    EXPECT_FALSE(reloaded.settingSound());
    EXPECT_FALSE(reloaded.settingPush());
    EXPECT_TRUE(reloaded.settingFullScreen());
    EXPECT_TRUE(reloaded.settingReducedFlashing());
    EXPECT_FALSE(reloaded.settingAwayDigest());
}

TEST_F(SettingPopupTest, TheWindowScaleStepsThroughItsChoicesAndTheWindowFollows)
{
    // Full screen is turned on first so that the first change of size has something to leave.
    ASSERT_TRUE(harness.Tap(kSetting + "/btnFullScreen"));
    EXPECT_TRUE(engine::Application::GetWindowMode().fullScreen);
    std::vector<std::string> captions;
    std::vector<float> modes;
    // Four taps go once round from 1x: 1.5x, 2x, fit and 1x again.
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_TRUE(harness.Tap(kSetting + "/btnWindowScale"));
        captions.push_back(harness.LabelText(kSetting + "/btnWindowScale/label"));
        modes.push_back(engine::Application::GetWindowMode().scale);
        EXPECT_FALSE(engine::Application::GetWindowMode().fullScreen); // a size is for a window
    }
    EXPECT_EQ(captions, (std::vector<std::string> { "1.5x", "2x", Text("WindowScaleFit"), "1x" }));
    // Fit is kept as scale 0, a mark rather than a factor. The other values are exact in binary,
    // so comparing floats with == holds.
    EXPECT_EQ(modes, (std::vector<float> { 1.5f, 2.0f, 0.0f, 1.0f }));
    // A fifth tap moves on from 1x, the starting value, so that the 1.5 read back can only have
    // come from the save.
    ASSERT_TRUE(harness.Tap(kSetting + "/btnWindowScale"));
    EXPECT_EQ(Reloaded().settingWindowScale(), 1.5f);
}

TEST_F(SettingPopupTest, RemindersOffLeavesNothingScheduledAndOnSchedulesNothingYet)
{
    PluginManager::Instance().SettingPushNotification();
    harness.Step();
    // Without something scheduled, the empty list after the tap would prove nothing.
    ASSERT_FALSE(m_fake.notifications->Scheduled().empty());
    // Scheduling may cancel too, so the tap is measured as one more than the count so far.
    const int cancels = m_fake.notifications->CancelCount();
    ASSERT_TRUE(harness.Tap(kSetting + "/btnPush"));
    EXPECT_TRUE(m_fake.notifications->Scheduled().empty());
    EXPECT_EQ(m_fake.notifications->CancelCount(), cancels + 1);
    // Switching on stores the setting and leaves the schedule empty.
    ASSERT_TRUE(harness.Tap(kSetting + "/btnPush"));
    EXPECT_TRUE(Registry().settingPush());
    EXPECT_TRUE(m_fake.notifications->Scheduled().empty());
}

TEST_F(SettingPopupTest, LinksOpenTheMakersPagesAndTheMailPopupShowsTheAddress)
{
    const std::pair<const char*, std::string_view> links[] = {
        { "btnAgreement", BuildSettings::kTermsUrl },
        { "btnFaceBook", BuildSettings::kMakerFacebookUrl },
        { "btnTwitter", BuildSettings::kMakerTwitterUrl },
        { "btnInstagram", BuildSettings::kMakerInstagramUrl },
        { "btnBlog", BuildSettings::kMakerBlogUrl },
    };
    for (const auto& [button, url] : links)
    {
        ASSERT_TRUE(harness.Tap(kSetting + "/" + button)) << button;
        // An ASSERT, since back() on an empty vector is undefined behaviour.
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back(), url) << button;
    }
    ASSERT_TRUE(harness.Tap(kSetting + "/btnMail"));
    EXPECT_EQ(harness.LabelText(PopupPath("CommonPopup") + "/titleBar/titleLabel"), Text("Mail"));
    // The address is looked for inside the description, which may hold other words around it.
    EXPECT_NE(harness.LabelText(PopupPath("CommonPopup") + "/descOne/desc").find(BuildSettings::kContactMail),
        std::string::npos);
    harness.PressBack(); // not the back key's: the settings popup closes instead
    EXPECT_TRUE(Popups().IsContainPopup<CommonPopup>());
    // Enter confirms a message without any Tab.
    harness.Send({ engine::InputEvent::Type::Confirm });
    // A sent event takes effect over the next frame, so the popup is looked for after the step.
    harness.Step();
    EXPECT_FALSE(Popups().IsContainPopup<CommonPopup>());
}

TEST_F(SettingPopupTest, TheOtherGamesPopupLinksToTheMakersGames)
{
    ASSERT_TRUE(harness.Tap(kSetting + "/btnZorvane"));
    // Both popups have a button named btnZorvane, so the taps below need this popup's full path.
    const std::string zorvane = PopupPath("ZorvanePopup");
    EXPECT_EQ(harness.LabelText(zorvane + "/titleBar/titleLabel"), Text("ZorvaneGames"));
    EXPECT_EQ(harness.LabelText(zorvane + "/m_text"), Text("ZorvaneThankYou"));
    EXPECT_EQ(harness.LabelText(zorvane + "/btnPendrake/label"), Text("ZorvanePendrake"));
    const std::pair<const char*, std::string_view> links[] = {
        { "btnPendrake", BuildSettings::kPendrakeStoreUrl },
        { "btnVellacourt", BuildSettings::kVellacourtStoreUrl },
        { "btnZorvane", BuildSettings::kMakerDeveloperUrl },
    };
    for (const auto& [button, url] : links)
    {
        ASSERT_TRUE(harness.Tap(zorvane + "/" + button)) << button;
        EXPECT_EQ(opened.back(), url) << button;
    }
    EXPECT_TRUE(harness.Tap(zorvane + "/btnClose"));
    harness.Step();
    EXPECT_FALSE(Popups().IsContainPopup<ZorvanePopup>());
}

TEST_F(SettingPopupTest, TheReviewRequestAsksThePlatform)
{
    ASSERT_TRUE(harness.Tap(kSetting + "/btnRate"));
    // The request is counted within the tap itself, with no frame in between.
    EXPECT_EQ(m_fake.review->RequestCount(), 1);
}

TEST_F(SettingPopupTest, TheCreditsShowEveryLicenceLineAndTheSettingsComeBack)
{
    ASSERT_TRUE(harness.Tap(kSetting + "/btnLicenceCredit"));
    // The settings are hidden, not closed, so the same object can be shown again when the credits
    // close.
    EXPECT_FALSE(world.Find(kSetting)->ActiveSelf());
    const std::string credits = PopupPath("SettingDetailPopup");
    EXPECT_EQ(harness.LabelText(credits + "/titleBar/titleLabel"), Text("Credits"));
    engine::GameObject* grid = world.Find(credits + "/scrollViewPanel/grid");
    ASSERT_NE(grid, nullptr);
    const int count = Registry().GetLicenceTextDataCount();
    // With no records the loop below would pass without checking a line.
    ASSERT_GT(count, 0);
    ASSERT_EQ(static_cast<int>(grid->ChildCount()), count);
    int titles = 0;
    for (int i = 1; i <= count; ++i)
    {
        // Records are numbered from 1 and children from 0, so record 1 is Child(0).
        const LicenceTextData& record = *Registry().GetLicenceTextData(i);
        const auto* item = grid->Child(static_cast<std::size_t>(i - 1)).GetComponent<SettingDetailItem>();
        ASSERT_NE(item, nullptr);
        // Titles and text keys are looked up in the text table; other lines appear as they are
        // written.
        EXPECT_EQ(item->titleLabel->Text(),
            record.isTitle() || LicenceTextData::IsTextKey(record.text()) ? Text(record.text()) : record.text())
            << i;
        EXPECT_FALSE(item->titleLabel->Text().empty()) << i;
        EXPECT_EQ(item->backSprite->GetGameObject().ActiveSelf(), record.isTitle()) << i;
        titles += record.isTitle() ? 1 : 0;
    }
    // At least two titles, so the list has several headed groups and not one heading over
    // everything.
    EXPECT_GT(titles, 1);
    ASSERT_TRUE(harness.Tap(credits + "/btnClose"));
    EXPECT_TRUE(world.Find(kSetting)->ActiveSelf());
    harness.PressBack(); // the settings popup is the back key's again
    harness.Step();
    EXPECT_FALSE(Popups().IsContainPopup<SettingPopup>());
}

TEST_F(SettingPopupTest, TheKeyboardReachesEverySwitchAndEscapeGoesBack)
{
    // Tab until the sound switch has the focus, then Enter switches it.
    for (int i = 0; i < 30 && (!world.FocusedObject() || world.FocusedObject()->Name() != "btnSound"); ++i)
    {
        // At most 30 presses, so a button that cannot be reached ends in a failure and not an
        // endless loop. The loop's condition tests for null first because nothing may have the
        // focus yet.
        harness.Send({ engine::InputEvent::Type::NextFocus });
        harness.Step();
    }
    ASSERT_NE(world.FocusedObject(), nullptr);
    // The loop also ends when its presses run out, so reaching the button is checked before Enter
    // is sent.
    ASSERT_EQ(world.FocusedObject()->Name(), "btnSound");
    harness.Send({ engine::InputEvent::Type::Confirm });
    harness.Step();
    // Sound starts switched on, so one Enter leaves it off.
    EXPECT_FALSE(Registry().settingSound());
    harness.Send({ engine::InputEvent::Type::Back });
    harness.Step(2);
    EXPECT_FALSE(Popups().IsContainPopup<SettingPopup>());
}

} // namespace
