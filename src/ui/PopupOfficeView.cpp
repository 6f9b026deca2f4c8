/*
 * Turns the office controller's requests into popups, nearly all through the Open helper, and
 * reports whether the popup could be made. Callbacks travel in two ways: plain notices give theirs
 * to Open as the close callback, while popups that bring back an answer or an outcome pass nullptr
 * there and receive their callbacks during set-up. The class keeps no state; which popups are open
 * is known to PopupManager alone.
 */
#include "ui/PopupOfficeView.h"

#include "office/OfficeView.h"
#include "ui/AdventurePopup.h"
#include "ui/CommonPopup.h"
#include "ui/EventStoryPopup.h"
#include "ui/FeverTimePopup.h"
#include "ui/GameEndPopup.h"
#include "ui/GameExitPopup.h"
#include "ui/PromotionFailPopup.h"
#include "ui/PromotionPopup.h"
#include "ui/PromotionSuccessPopup.h"
#include "ui/ResultPopup.h"
#include "ui/ScreenShotPopup.h"
#include "uikit/PopupManager.h"

#include <memory>
#include <utility>

namespace
{
// Opens popup T, lets fill set it up and gives it the close callback (if any); false when T
// could not be made.
template <typename T, typename Fill> bool Open(bool backKeyCloses, OfficeView::CloseCallback onClose, Fill fill)
{
    T* popup = PopupManager::Instance().Show<T>(backKeyCloses);
    // On failure fill does not run and onClose is dropped without being called, so the caller has
    // to act on the false result itself.
    if (!popup)
        return false;
    // Runs before Open returns, which is why the lambdas below may capture their arguments by
    // reference and move callbacks out of them.
    fill(*popup);
    // An empty callback is not installed, so whatever fill has set on the popup stands.
    if (onClose)
        popup->SetCloseCallback(std::move(onClose));
    return true;
}

class PopupOfficeView : public OfficeView
{
public:
    bool ShowExit(CloseCallback onClose) override
    {
        return Open<GameExitPopup>(false, std::move(onClose), [](GameExitPopup&) {});
    }

    bool ShowScreenShot(const std::string& title, CloseCallback onClose) override
    {
        return Open<ScreenShotPopup>(true, std::move(onClose), [&](ScreenShotPopup& popup) { popup.Init(title); });
    }

    bool ShowMessage(
        const std::string& title, const std::string& desc, const std::string& reward, CloseCallback onClose) override
    {
        return Open<CommonPopup>(
            true, std::move(onClose), [&](CommonPopup& popup) { popup.Init(title, desc, reward); });
    }

    bool ShowEventStory(int index, const std::string& charImgPath, AnswerCallback onOk, AnswerCallback onCancel,
        StoryGameEndCallback onGameEnd) override
    {
        // The back key does not close the story and no close callback is given: the controller
        // hears from it through the three callbacks handed over here.
        return Open<EventStoryPopup>(false, nullptr,
            [&](EventStoryPopup& popup)
            {
                popup.Init(index, charImgPath, std::move(onOk), std::move(onCancel));
                popup.SetGameEndCallback(std::move(onGameEnd));
            });
    }

    void CloseEventStory() override { PopupManager::Instance().Close<EventStoryPopup>(); }

    bool ShowFeverTime(CloseCallback onClose) override
    {
        return Open<FeverTimePopup>(false, std::move(onClose), [](FeverTimePopup&) {});
    }

    bool ShowPromotionReview(const std::string& title, CloseCallback onVerdict) override
    {
        // Despite its type, onVerdict goes to Init and is not installed as the close callback, so
        // PopupPromotion's own code decides when it is called.
        return Open<PromotionPopup>(
            false, nullptr, [&](PromotionPopup& popup) { popup.Init(title, std::move(onVerdict)); });
    }

    bool ShowPromotionSuccess(const std::string& title, const std::string& desc, const std::string& gradeDesc,
        const std::string& imgPath, CloseCallback onClose) override
    {
        return Open<PromotionSuccessPopup>(true, std::move(onClose),
            [&](PromotionSuccessPopup& popup) { popup.Init(title, desc, gradeDesc, imgPath); });
    }

    bool IsPromotionSuccessShown() const override
    {
        // Asks the manager each time instead of keeping a flag, which would have to be updated
        // whenever the popup closes.
        return PopupManager::Instance().IsContainPopup<PromotionSuccessPopup>();
    }

    bool ShowPromotionFail(
        const std::string& title, const std::string& desc, const std::string& imgPath, CloseCallback onClose) override
    {
        return Open<PromotionFailPopup>(
            true, std::move(onClose), [&](PromotionFailPopup& popup) { popup.Init(title, desc, imgPath); });
    }

    bool ShowGameEnd(const Ending& ending, GameEndCallback onEnd) override
    {
        return Open<GameEndPopup>(false, nullptr,
            [&](GameEndPopup& popup)
            {
                // The ending is passed as separate arguments whose order must match Init.
                // ShowResult hands over a similar list, but without the index and with title and
                // desc after the retirement index, so a change to Ending may concern both calls.
                popup.Init(ending.type, ending.index, ending.retirementIndex, ending.gradeStr, ending.subGrade,
                    ending.severancePay, ending.prevPercent, ending.nextPercent, std::move(onEnd));
            });
    }

    bool ShowResult(
        const Ending& ending, const std::string& title, const std::string& desc, RestartCallback onRestart) override
    {
        return Open<ResultPopup>(false, nullptr,
            [&](ResultPopup& popup)
            {
                popup.Init(ending.type, ending.retirementIndex, title, desc, ending.gradeStr, ending.subGrade,
                    ending.severancePay, ending.prevPercent, ending.nextPercent, std::move(onRestart));
            });
    }

    // Only closing goes through this view; it has no call that opens an AdventurePopup.
    void CloseAdventure() override { PopupManager::Instance().Close<AdventurePopup>(); }
};
} // namespace

void InstallPopupOfficeView()
{
    // Ownership of the view passes to OfficeView.
    OfficeView::Install(std::make_unique<PopupOfficeView>());
}
