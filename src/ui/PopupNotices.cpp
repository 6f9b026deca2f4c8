#include "ui/PopupNotices.h"

#include "core/Notices.h"
#include "platform/ServiceViews.h"
#include "ui/CommonPopup.h"
#include "ui/GameServicesViewPopup.h"
#include "ui/TutorialPopup.h"
#include "uikit/PopupManager.h"

#include <memory>
#include <utility>

namespace
{
class PopupNotices : public Notices
{
public:
    void ShowMessage(const std::string& title, const std::string& desc, bool backKeyCloses) override
    {
        if (CommonPopup* popup = PopupManager::Instance().Show<CommonPopup>(backKeyCloses))
            popup->Init(title, desc);
    }

    bool ShowTutorial(int index, CloseCallback onClose) override
    {
        TutorialPopup* popup = PopupManager::Instance().Show<TutorialPopup>(false);
        if (!popup)
            return false;
        popup->Init(index);
        popup->SetCloseCallback(std::move(onClose));
        return true;
    }
};

class PopupServiceViews : public ServiceViews
{
public:
    bool Show(const engine::services::GameViewRequest& request, CloseCallback onClose) override
    {
        PopupManager& popups = PopupManager::Instance();
        // One overlay at a time, as on the phones: a new view replaces the open one, which closes
        // itself (handing the back key back to what it covered, for the new one to take).
        if (const auto open = popups.m_popupList.find(GameServicesViewPopup::kPopupName);
            open != popups.m_popupList.end())
            if (auto* overlay = open->second ? open->second->GetComponent<GameServicesViewPopup>() : nullptr)
                overlay->Close();
        GameServicesViewPopup* popup = popups.Show<GameServicesViewPopup>(true);
        if (!popup)
            return false;
        popup->Init(request);
        popup->SetCloseCallback(std::move(onClose));
        return true;
    }
};
} // namespace

void InstallPopupNotices()
{
    Notices::Install(std::make_unique<PopupNotices>());
    ServiceViews::Install(std::make_unique<PopupServiceViews>());
}
