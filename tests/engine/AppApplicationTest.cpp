/*
 * Checks which addresses Application passes on to its URL opener, and that version and screen size
 * read back as set. The state is static and outlives a test, so both tests end with Reset, which
 * also empties the version.
 */
#include "engine/Log.h"
#include "engine/app/Application.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using engine::Application;

TEST(Application, OpensOnlyWebAndMailAddresses)
{
    std::vector<std::string> opened;
    // The opener records into a local by reference, so it must not be called once this test has
    // returned.
    Application::SetUrlOpener(
        [&](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    const std::pair<const char*, bool> cases[] = {
        { "https://example.com/orlumet", true },
        { "http://example.com", true },
        { "HTTPS://example.com", true },
        { "mailto:maker@example.com", true },
        { "file:///etc/passwd", false },
        { "javascript:alert(1)", false },
        { "steam://run/1", false },
        { "https:/example.com", false },
        { "https://", false },
        { "example.com", false },
        { "", false },
        { "https://example.com/a b", false },
        { "https://example.com/\n--flag", false },
    };
    for (const auto& [url, allowed] : cases)
    {
        // A fresh capture for each address keeps an earlier refusal from counting for a later one.
        engine::LogCapture log;
        EXPECT_EQ(Application::OpenUrl(url), allowed) << url;
        EXPECT_EQ(log.Contains("refused"), !allowed) << url;
    }
    // Four rows are allowed, so the refused ones never reached the opener.
    EXPECT_EQ(opened.size(), 4u);
    Application::Reset();
}

TEST(Application, KnowsItsVersionAndPlatform)
{
    Application::SetVersion("1.2.3");
    EXPECT_EQ(Application::Version(), "1.2.3");
    EXPECT_FALSE(Application::IsIOS());
    EXPECT_FALSE(Application::IsAndroid());
    Application::SetScreenSize(450, 800);
    EXPECT_EQ(Application::ScreenWidth(), 450);
    EXPECT_EQ(Application::ScreenHeight(), 800);
    Application::Reset();
    EXPECT_EQ(Application::Version(), "");
}

} // namespace
