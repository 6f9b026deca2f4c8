/*
 * Keeps reminders in memory with an absolute due time and, on Update, shows the ones whose time
 * has come. Results of requests are posted to the service queue, so a callback runs when the queue
 * is pumped and not inside the call. At destruction the reminders still waiting are turned into
 * per-user timers, if there are any timers to use. One flag records whether this run may replace
 * those timers, another whether the notifier has failed.
 */
#include "engine/services/DesktopLocalNotifications.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/services/SystemdUserTimers.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/BrowserServices.h"
#endif

#include <algorithm>

namespace engine::services
{
namespace
{
constexpr std::size_t kMaxIdLength = 64;

std::int64_t NowSeconds()
{
    return Clock::Now().SecondsSinceEpoch();
}
} // namespace

bool IsValidNotificationId(const std::string& id)
{
    if (id.empty() || id.size() > kMaxIdLength)
        return false;
    return std::all_of(id.begin(), id.end(),
        [](char c)
        { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'; });
}

DesktopLocalNotifications::DesktopLocalNotifications(
    ServiceQueue& queue, std::unique_ptr<INotifier> notifier, std::unique_ptr<IUserTimers> timers)
    : m_queue(queue)
    , m_notifier(std::move(notifier))
    , m_timers(std::move(timers))
{
}

DesktopLocalNotifications::~DesktopLocalNotifications()
{
    HandOver();
}

void DesktopLocalNotifications::GetPermission(SettingsCallback callback)
{
    if (callback)
        m_queue.Post([callback] { callback(NotificationPermission::Authorized); });
}

void DesktopLocalNotifications::RequestPermission(unsigned, bool, PermissionCallback callback)
{
    if (callback)
        m_queue.Post([callback] { callback(true, std::nullopt); });
}

void DesktopLocalNotifications::Schedule(const LocalNotification& notification, DoneCallback callback)
{
    // A refused reminder leaves the list as it was, including an earlier reminder with the same
    // id.
    ServiceResult error;
    if (!IsValidNotificationId(notification.id))
        error = Failure("not a reminder id: " + notification.id);
    else if (notification.delaySeconds < 1)
        error = Failure("a reminder needs a delay of at least one second: " + notification.id);
    else
    {
        // At most one reminder waits per id: scheduling an id again replaces its text and its
        // time.
        std::erase_if(m_pending, [&](const Pending& p) { return p.notification.id == notification.id; });
        m_pending.push_back({ notification, NowSeconds() + notification.delaySeconds });
        m_ownsTimers = true;
    }
    if (callback)
        m_queue.Post([callback, error = std::move(error)] { callback(error); });
}

void DesktopLocalNotifications::CancelAll()
{
    m_pending.clear();
    // Set even when nothing was pending, so that HandOver leaves no timers after a cancel.
    m_ownsTimers = true;
    if (m_timers)
        m_timers->StopAll();
}

void DesktopLocalNotifications::Update()
{
    if (m_pending.empty())
        return;
    const std::int64_t now = NowSeconds();
    // Due reminders leave the pending list before the first is shown. One that cannot be shown is
    // therefore dropped, neither tried again nor handed to the timers.
    std::vector<Pending> due;
    std::erase_if(m_pending,
        [&](Pending& p)
        {
            if (p.dueAt > now)
                return false;
            due.push_back(std::move(p));
            return true;
        });
    for (const auto& p : due)
    {
        if (m_notifierFailed)
            return;
        if (ServiceResult error = m_notifier->Show(p.notification.title, p.notification.body))
        {
            m_notifierFailed = true;
            Log::Warning(
                "Notifications:: Update - no notification service, reminders are skipped: " + error->description);
        }
    }
}

void DesktopLocalNotifications::HandOver()
{
    // The flag also makes a second call harmless: without it, the destructor would stop the timers
    // that an explicit HandOver had just started, with an empty list to replace them.
    if (!m_timers || !m_ownsTimers)
        return;
    m_timers->StopAll();
    const std::int64_t now = NowSeconds();
    // The timers take a delay, not a date. Scheduled at 1000 with a delay of 60, a reminder is due
    // at 1060; handed over at 1045 it gets 15 seconds. If it is already overdue, the minimum of 1
    // applies.
    for (const auto& p : m_pending)
        if (ServiceResult error = m_timers->Start(p.notification, std::max<std::int64_t>(1, p.dueAt - now)))
            Log::Warning("Notifications:: HandOver - " + p.notification.id + ": " + error->description);
    m_pending.clear();
    m_ownsTimers = false;
}

std::unique_ptr<ILocalNotifications> CreateDesktopLocalNotifications(
    ServiceQueue& queue, [[maybe_unused]] const std::string& appName)
{
#ifdef __EMSCRIPTEN__
    // A closed page runs nothing: its reminders show while it is open, through the browser.
    return std::make_unique<DesktopLocalNotifications>(queue, CreateBrowserNotifier(), nullptr);
#else
    return std::make_unique<DesktopLocalNotifications>(
        queue, CreateLibnotifyNotifier(appName), SystemdUserTimers::CreateIfAvailable(appName));
#endif
}

} // namespace engine::services
