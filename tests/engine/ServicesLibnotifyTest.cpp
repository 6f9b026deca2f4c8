/*
 * Drives DesktopLocalNotifications with the notifier from CreateLibnotifyNotifier, once with no
 * session bus to reach and once against a private bus started for the test. The clock is frozen,
 * so a reminder falls due when a test advances the time and calls Update, while completions wait
 * in m_queue for Pump. In the second test a Python child talks back over a pipe: first the address
 * of its bus, later the notification it received.
 */
#include "ServicesTestSupport.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/services/DesktopLocalNotifications.h"
#include "engine/services/INotifier.h"
#include "support/ScopedEnv.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

using namespace engine;
using namespace engine::services;

namespace
{

std::string ReadLine(FILE* from)
{
    // A line longer than 4095 bytes comes back in pieces. End of file gives an empty string, the
    // same as an empty line.
    char buffer[4096];
    if (!std::fgets(buffer, sizeof buffer, from))
        return {};
    std::string line(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

class ServicesLibnotify : public ::testing::Test
{
protected:
    void SetUp() override { Clock::Set(*DateTime::FromCivil(2026, 3, 14, 8, 59, 30)); }
    void TearDown() override { Clock::UseSystemClock(); }

    ServiceQueue m_queue;
};

TEST_F(ServicesLibnotify, WithoutABusTheGameGoesOnWithOneLogLine)
{
    TempDir runtime;
    // With no address set, D-Bus clients look for a socket named "bus" in XDG_RUNTIME_DIR, so that
    // points at an empty folder. Without DISPLAY no bus can be launched through X11 either.
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    ScopedEnv xdg("XDG_RUNTIME_DIR", runtime.Path().string());
    ScopedEnv display("DISPLAY", std::nullopt);

    DesktopLocalNotifications notifications(m_queue, CreateLibnotifyNotifier("orlumet-test"), nullptr);
    LogCapture log;
    notifications.Schedule({ "One", "Title", "Body", 1 }, nullptr);
    notifications.Schedule({ "Two", "Title", "Body", 2 }, nullptr);
    Clock::Advance(5);
    notifications.Update();
    m_queue.Pump();
    // Both reminders are overdue after 5 seconds, yet they share one warning.
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_TRUE(log.Contains("no D-Bus session bus"));
}

TEST_F(ServicesLibnotify, AReminderReachesTheNotificationServiceOfTheSession)
{
    if (::access("/usr/bin/dbus-run-session", X_OK) != 0 || ::access("/usr/bin/python3", X_OK) != 0)
        GTEST_SKIP() << "dbus-run-session or python3 is not installed";
    const std::string server = std::string(ORLUMET_TEST_FIXTURES) + "/services/notification_server.py";
    // The quotes keep a path with spaces one argument, and exec replaces the shell that popen
    // starts.
    const std::string command = "exec /usr/bin/dbus-run-session -- /usr/bin/python3 '" + server + "' 2>/dev/null";
    FILE* out = ::popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    const std::string ready = ReadLine(out);
    if (ready.rfind("READY\t", 0) != 0)
    {
        ::pclose(out);
        GTEST_SKIP() << "no session bus could be started (" << ready << ")";
    }
    std::string received;
    {
        // Six characters, "READY" and the tab, stand before the address.
        ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", ready.substr(6));
        DesktopLocalNotifications notifications(m_queue, CreateLibnotifyNotifier("orlumet-test"), nullptr);
        LogCapture log;
        notifications.Schedule({ "Soon", "Back to work", "Tom & Jerry <b>now</b>", 30 }, nullptr);
        m_queue.Pump();
        Clock::Advance(30);
        notifications.Update();
        EXPECT_TRUE(log.Warnings().empty()) << (log.Warnings().empty() ? "" : log.Warnings()[0]);
        // Blocks until the server writes its line, so it has to come before pclose shuts the pipe.
        received = ReadLine(out);
    }
    ::pclose(out);
    // The server reads markup, so the text arrives escaped and shows as it was written.
    EXPECT_EQ(received, "NOTIFY\torlumet-test\tBack to work\tTom &amp; Jerry &lt;b&gt;now&lt;/b&gt;");
}

} // namespace
