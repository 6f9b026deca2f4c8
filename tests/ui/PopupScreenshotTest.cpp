// Pictures of the templates for whoever lays them out: each case draws one screen with the
// software renderer (written when ORLUMET_SCREENSHOT_DIR is set).
#include "UiTestSupport.h"
#include "engine/Format.h"
#include "engine/render/IRenderer.h"
#include "support/Screenshots.h"
#include "ui/CommonAlertPopup.h"
#include "ui/CommonPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/TutorialPopup.h"
#include "ui/WaitingPopup.h"

#include <functional>
#include <memory>
#include <string>

namespace
{

// Hands the software renderer to the base fixture, so that there are drawn pixels to save.
class PopupScreenshotTest : public UiTest
{
protected:
    PopupScreenshotTest()
        : UiTest(engine::CreateSoftwareRenderer())
    {
    }

    void Shoot(const std::string& name)
    {
        // Callers fill the popup with Init first, so both frames run with its final texts before
        // the picture is taken.
        harness.Step(2);
        SaveTestScreenshot(harness, name);
    }
};

TEST_F(PopupScreenshotTest, GenericPopups)
{
    CommonPopup* popup = Popups().Show<CommonPopup>(true);
    ASSERT_NE(popup, nullptr);
    popup->Init(Text("Networks"), Text("NetworkConnectionIsUnstable"), "((Keep)) the job.", nullptr,
        CommonPopup::ButtonType::Two);
    Shoot("CommonPopup");
    // Closed before the next popup is shown, so that each picture holds one popup. The last one
    // needs no close because the test ends there.
    popup->Close();

    WaitingPopup* waiting = Popups().Show<WaitingPopup>(false);
    ASSERT_NE(waiting, nullptr);
    waiting->Init(Text("Networks"), Text("Loading_LoadData"), nullptr);
    Shoot("WaitingPopup");
    waiting->Close();

    LoadingPopup* loading = Popups().Show<LoadingPopup>(false);
    ASSERT_NE(loading, nullptr);
    loading->Init(nullptr);
    Shoot("LoadingPopup");
    loading->Close();

    CommonAlertPopup* alert = Popups().Show<CommonAlertPopup>(false);
    ASSERT_NE(alert, nullptr);
    alert->Init(Text("Networks"), Text("NetworkConnectionIsUnstable"), "", nullptr, false);
    Shoot("CommonAlertPopup");
}

TEST_F(PopupScreenshotTest, TutorialPages)
{
    // The rows differ only in their index, 1 to 11, and must be registered before a popup's Init
    // looks one up.
    for (int n = 1; n <= 11; ++n)
        Registry().AddTutorialTextData(
            std::make_shared<TutorialTextData>(TutorialTextData::Row { .index = n, .count = 4 }));
    for (int index : { 1, 7, 8 })
    {
        TutorialPopup* popup = Popups().Show<TutorialPopup>(false);
        ASSERT_NE(popup, nullptr);
        popup->Init(index);
        // The format pads to two digits, so page 7 is saved as TutorialPopup07.
        Shoot(engine::Format("TutorialPopup{0:00}", index));
        popup->Close();
        // A frame passes after the close, before the same popup type is shown again for the next
        // page.
        harness.Step();
    }
}

TEST_F(PopupScreenshotTest, TutorialPageInKorean)
{
    LocalizeManager& texts = LocalizeManager::Instance();
    // The order counts: the language is chosen, then the texts are loaded, and only then is the
    // popup shown, so the page is filled from the Korean texts.
    texts.SetLanguage(LocalizeManager::Language::Korean);
    texts.Init();
    texts.LoadLocalization();
    for (int n = 1; n <= 11; ++n)
        Registry().AddTutorialTextData(
            std::make_shared<TutorialTextData>(TutorialTextData::Row { .index = n, .count = 4 }));
    TutorialPopup* popup = Popups().Show<TutorialPopup>(false);
    ASSERT_NE(popup, nullptr);
    popup->Init(11);
    Shoot("TutorialPopup11_ko");
}

} // namespace
