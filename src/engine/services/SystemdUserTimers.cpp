/*
 * Schedules reminders that can appear after the game has exited, by having the per-user systemd
 * run notify-send later. CreateIfAvailable checks the name, the manager's socket and the programs,
 * and returns null if one is lacking. Start then creates a timer through the command runner, and
 * StopAll stops timers by a name pattern. No list of timers is kept here, so the name built by
 * UnitName is the one link between the two.
 */
#include "engine/services/SystemdUserTimers.h"

#include "engine/Log.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::services
{
namespace
{
// Milliseconds allowed for each command. The runner blocks while it waits, so this also bounds how
// long Start or StopAll holds up its caller.
constexpr int kTimeoutMs = 3000;

bool OnPath(std::string_view program)
{
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    while (!dirs.empty())
    {
        const auto colon = dirs.find(':');
        const auto dir = dirs.substr(0, colon);
        // An empty PATH entry means the current directory: "/usr/bin::/bin" tries "/usr/bin/",
        // "./" and "/bin/" in turn.
        const std::string candidate = std::string(dir.empty() ? "." : dir) + "/" + std::string(program);
        if (::access(candidate.c_str(), X_OK) == 0)
            return true;
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    }
    return false;
}

bool HasUserManager()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return false;
    struct stat st;
    const std::string socket = std::string(runtime) + "/systemd/private";
    // The socket shows that a user manager has been set up for this session; a failed stat counts
    // as none.
    return ::stat(socket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// systemd expands "$NAME" in a unit's command line when it runs it; "$$" stands for one '$'.
std::string EscapeForUnit(const std::string& text)
{
    std::string out;
    for (const char c : text)
    {
        // "Win $5" becomes "Win $$5", which systemd turns back into "Win $5".
        out += c;
        if (c == '$')
            out += '$';
    }
    return out;
}
} // namespace

SystemdUserTimers::SystemdUserTimers(std::string appName, std::unique_ptr<ICommandRunner> runner)
    : m_appName(std::move(appName))
    , m_runner(std::move(runner))
{
}

std::unique_ptr<SystemdUserTimers> SystemdUserTimers::CreateIfAvailable(const std::string& appName)
{
    // The name goes into unit names, so it follows the rule of reminder ids.
    if (!IsValidNotificationId(appName))
    {
        Log::Warning("Notifications:: not a usable application name for reminder timers: " + appName);
        return nullptr;
    }
    if (!HasUserManager() || !OnPath("systemd-run") || !OnPath("systemctl") || !OnPath("notify-send"))
    {
        Log::Info(
            "Notifications:: no per-user service manager with notify-send: reminders show only while the game runs");
        return nullptr;
    }
    return std::make_unique<SystemdUserTimers>(appName, CreateProcessRunner(kTimeoutMs));
}

std::string SystemdUserTimers::UnitName(const std::string& id) const
{
    return m_appName + "-reminder-" + id;
}

ServiceResult SystemdUserTimers::Start(const LocalNotification& notification, std::int64_t delaySeconds)
{
    if (!IsValidNotificationId(notification.id))
        return Failure("not a reminder id: " + notification.id);
    // App "game", id "daily" and delay 0 give unit "game-reminder-daily" and "--on-active=1s",
    // since delays below one second are raised to one. Collect and RemainAfterElapse=no unload
    // finished units, which frees the name for another use. The first "--" ends systemd-run's
    // options and the second ends notify-send's, so a title beginning with '-' stays text.
    const std::vector<std::string> argv = {
        "systemd-run",
        "--user",
        "--quiet",
        "--collect",
        "--unit=" + UnitName(notification.id),
        "--on-active=" + std::to_string(delaySeconds < 1 ? 1 : delaySeconds) + "s",
        "--timer-property=AccuracySec=1s",
        "--timer-property=RemainAfterElapse=no",
        "--",
        "notify-send",
        "--app-name=" + m_appName,
        "--",
        EscapeForUnit(notification.title),
        EscapeForUnit(notification.body),
    };
    const int status = m_runner->Run(argv);
    // Zero means the timer was set, not that the reminder was shown. The runner's own -1 also ends
    // up here.
    if (status != 0)
        return Failure("systemd-run ended with status " + std::to_string(status));
    return std::nullopt;
}

// For app "game" the pattern is "game-reminder-*.timer". The status is ignored, so having nothing
// to stop is no error.
void SystemdUserTimers::StopAll()
{
    // systemctl matches the pattern itself against the loaded units.
    m_runner->Run({ "systemctl", "--user", "stop", UnitName("*") + ".timer" });
}

} // namespace engine::services
