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
PopupManager& Popups()
{
    return PopupManager::Instance();
}

class PopupOfficeView : public OfficeView
{
public:
    bool ShowExit(CloseCallback onClose) override
    {
        GameExitPopup* popup = Popups().Show<GameExitPopup>(false);
        if (!popup)
            return false;
        popup->SetCloseCallback(std::move(onClose));
        return true;
    }

    bool ShowScreenShot(const std::string& title, CloseCallback onClose) override
    {
        ScreenShotPopup* popup = Popups().Show<ScreenShotPopup>(true);
        if (!popup)
            return false;
        popup->Init(title);
        popup->SetCloseCallback(std::move(onClose));
        return true;
    }

    bool ShowMessage(
        const std::string& title, const std::string& desc, const std::string& reward, CloseCallback onClose) override
    {
        CommonPopup* popup = Popups().Show<CommonPopup>(true);
        if (!popup)
            return false;
        popup->Init(title, desc, reward);
        popup->SetCloseCallback(std::move(onClose));
        return true;
    }

    bool ShowEventStory(int index, const std::string& charImgPath, AnswerCallback onOk, AnswerCallback onCancel,
        StoryGameEndCallback onGameEnd) override
    {
        EventStoryPopup* popup = Popups().Show<EventStoryPopup>(false);
        if (!popup)
            return false;
        popup->Init(index, charImgPath, std::move(onOk), std::move(onCancel));
        popup->SetGameEndCallback(std::move(onGameEnd));
        return true;
    }

    void CloseEventStory() override { Popups().Close<EventStoryPopup>(); }

    bool ShowFeverTime(CloseCallback onClose) override
    {
        FeverTimePopup* popup = Popups().Show<FeverTimePopup>(false);
        if (!popup)
            return false;
        popup->SetCloseCallback(std::move(onClose));
        return true;
    }

    bool ShowPromotionReview(const std::string& title, CloseCallback onVerdict) override
    {
        PromotionPopup* popup = Popups().Show<PromotionPopup>(false);
        if (!popup)
            return false;
        popup->Init(title, std::move(onVerdict));
        return true;
    }

    bool ShowPromotionSuccess(const std::string& title, const std::string& desc, const std::string& gradeDesc,
        const std::string& imgPath, CloseCallback onClose) override
    {
        PromotionSuccessPopup* popup = Popups().Show<PromotionSuccessPopup>(true);
        if (!popup)
            return false;
        popup->Init(title, desc, gradeDesc, imgPath);
        popup->SetCloseCallback(std::move(onClose));
        return true;
    }

    bool IsPromotionSuccessShown() const override { return Popups().IsContainPopup<PromotionSuccessPopup>(); }

    bool ShowPromotionFail(
        const std::string& title, const std::string& desc, const std::string& imgPath, CloseCallback onClose) override
    {
        PromotionFailPopup* popup = Popups().Show<PromotionFailPopup>(true);
        if (!popup)
            return false;
        popup->Init(title, desc, imgPath);
        popup->SetCloseCallback(std::move(onClose));
        return true;
    }

    bool ShowGameEnd(const Ending& ending, GameEndCallback onEnd) override
    {
        GameEndPopup* popup = Popups().Show<GameEndPopup>(false);
        if (!popup)
            return false;
        popup->Init(ending.type, ending.index, ending.retirementIndex, ending.gradeStr, ending.subGrade,
            ending.severancePay, ending.prevPercent, ending.nextPercent, std::move(onEnd));
        return true;
    }

    bool ShowResult(
        const Ending& ending, const std::string& title, const std::string& desc, RestartCallback onRestart) override
    {
        ResultPopup* popup = Popups().Show<ResultPopup>(false);
        if (!popup)
            return false;
        popup->Init(ending.type, ending.retirementIndex, title, desc, ending.gradeStr, ending.subGrade,
            ending.severancePay, ending.prevPercent, ending.nextPercent, std::move(onRestart));
        return true;
    }

    void CloseAdventure() override { Popups().Close<AdventurePopup>(); }
};
} // namespace

void InstallPopupOfficeView()
{
    OfficeView::Install(std::make_unique<PopupOfficeView>());
}
