/*
 * Shows reminders as browser notifications and tells whether the browser is online. Two small
 * classes turn the results of inline JavaScript into the engine's service interfaces, and the
 * factories at the end hand them out as owned pointers. Neither class keeps state, so permission
 * and connection are read anew at each call.
 */
#include "engine/web/BrowserServices.h"

#include <emscripten.h>

namespace engine::services
{
namespace
{
// 1 shown, 0 not allowed (yet: the browser asks the player), -1 no notifications here.
EM_JS(int, ShowNotification, (const char* title, const char* body), {
    if (typeof Notification == "undefined")
        return -1;
    if (Notification.permission == "granted")
    {
        new Notification(UTF8ToString(title), { body : UTF8ToString(body), icon : "icons/128.png" });
        return 1;
    }
    if (Notification.permission == "default")
        Notification.requestPermission().catch(function() {});
    return 0;
});

EM_JS(int, IsOnline, (), { return navigator.onLine ? 1 : 0; });

class BrowserNotifier : public INotifier
{
public:
    ServiceResult Show(const std::string& title, const std::string& body) override
    {
        switch (ShowNotification(title.c_str(), body.c_str()))
        {
        case 1:
            return std::nullopt;
        // Also the answer while the permission question is open: the script does not wait for the
        // player, so this reminder is not shown later.
        case 0:
            return Failure("the player has not allowed notifications");
        default:
            return Failure("this browser shows no notifications");
        }
    }
};

class BrowserReachability : public INetworkReachability
{
public:
    bool IsReachable() const override { return IsOnline() != 0; }
};
} // namespace

std::unique_ptr<INotifier> CreateBrowserNotifier()
{
    return std::make_unique<BrowserNotifier>();
}

std::unique_ptr<INetworkReachability> CreateBrowserReachability()
{
    return std::make_unique<BrowserReachability>();
}

} // namespace engine::services
