// Pictures of the bottom bar's screens, to look at while laying them out: written only when
// ORLUMET_SCREENSHOT_DIR names a folder.
#include "BottomTestSupport.h"
#include "support/Screenshots.h"
#include "ui/AdventureChargePopup.h"
#include "ui/AdventureConfirmPopup.h"
#include "ui/AdventurePopup.h"
#include "ui/CollectionPopup.h"
#include "ui/CollectionViewPopup.h"
#include "ui/PartTimeJobPopup.h"
#include "ui/UpgradePopup.h"
#include "ui/UpgradeViewPopup.h"

#include <tuple>

namespace
{
// Hands the base fixture a software renderer, which it otherwise leaves out, so that there is
// something to save.
class BottomScreenshotTest : public BottomTest
{
protected:
    BottomScreenshotTest()
        : BottomTest(engine::CreateSoftwareRenderer())
    {
    }
    // Three frames pass before the picture, since some content, such as a countdown's text, is not
    // there on the first.
    void Shoot(const std::string& name)
    {
        harness.Step(3);
        SaveTestScreenshot(harness, name);
    }
    // Closes whichever popup comes first in the list until none is left. The loop relies on Close
    // lowering the count; the last step then lets the closed popups go before the next screen
    // opens.
    void CloseAll()
    {
        while (Popups().GetCurrentPopupCount() > 0)
            Popups().Close(Popups().m_popupList.begin()->first);
        harness.Step();
    }
};

// Walks through the screens in one career. The money, rank, endings and car are set first because
// the later screens show them, and each group ends with CloseAll so that no popup covers the next.
TEST_F(BottomScreenshotTest, EveryScreen)
{
    Player().AddMoney(12000);
    // Passes the difference to rank 6, the rank whose detail is opened further down.
    Player().AddGrade(6 - Player().grade());
    Registry().AddMyRetirement(2, false);
    Registry().AddMyRetirement(5, true);
    Registry().SetHaveCar(true);

    ASSERT_NE(Popups().Show<UpgradePopup>(true), nullptr);
    Shoot("UpgradePopup");
    CloseAll();
    UpgradeViewPopup* list = Popups().Show<UpgradeViewPopup>(true);
    ASSERT_NE(list, nullptr);
    list->Init(eUpgradeButtonType::Work, nullptr);
    Shoot("UpgradeViewPopup");
    harness.Drag(0, -300, 0, 200);
    Shoot("UpgradeViewPopupScrolled");
    // Calls the handler directly, so the item opens wherever the drag has left the list.
    list->OnClickUpgradeViewItem(1, eUpgradeButtonType::Work);
    Shoot("UpgradePurchase");
    CloseAll();

    ASSERT_NE(Popups().Show<CollectionPopup>(true), nullptr);
    Shoot("CollectionPopup");
    CloseAll();
    // Each index names something the setup above has reached, rank 6 and ending 5, so its detail
    // has something to show. Each round saves two pictures, such as CollectionGrades and
    // CollectionGradesDetail.
    for (auto [type, name, index] : { std::tuple { eCollectionButtonType::Grade, "CollectionGrades", 6 },
             std::tuple { eCollectionButtonType::Retirement, "CollectionRetirements", 5 } })
    {
        CollectionViewPopup* view = Popups().Show<CollectionViewPopup>(true);
        ASSERT_NE(view, nullptr);
        view->Init(type, nullptr);
        Shoot(name);
        if (type == eCollectionButtonType::Grade)
            view->OnClickGradeItem(index);
        else
            view->OnClickRetirementItem(index);
        Shoot(std::string(name) + "Detail");
        CloseAll();
    }

    // Stamps the charge time and uses up one adventure, so the two popups that follow show a
    // charge in progress.
    Registry().SetAdventureChargeTime();
    Player().MinusNumOfPossibleAdventure(1);
    AdventureConfirmPopup* confirm = Popups().Show<AdventureConfirmPopup>(true);
    ASSERT_NE(confirm, nullptr);
    confirm->Init(Text("Adventure"), nullptr);
    Shoot("AdventureConfirmPopup");
    CloseAll();
    AdventureChargePopup* charge = Popups().Show<AdventureChargePopup>(true);
    ASSERT_NE(charge, nullptr);
    charge->Init(Text("Adventure"), nullptr, nullptr);
    Shoot("AdventureChargePopup");
    CloseAll();
    AdventurePopup* story = Popups().Show<AdventurePopup>(false);
    ASSERT_NE(story, nullptr);
    story->Init(
        3, 43, Text("AdventureTitle03"), Text("AdventureDesc01_03"), Text("AdventureDesc02_03"), false, nullptr);
    // Gives the first text three seconds to type out before the picture.
    harness.RunFor(3.0f);
    Shoot("AdventurePopup");
    CloseAll();

    PartTimeJobPopup* job = Popups().Show<PartTimeJobPopup>(true);
    ASSERT_NE(job, nullptr);
    job->Init(nullptr);
    Shoot("PartTimeJobPopup");
}
} // namespace
