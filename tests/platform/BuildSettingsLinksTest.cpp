/*
 * Runs the address constants of BuildSettings through the engine's own URL handling and checks the
 * form of the mail contact and the ids. Both tests rely on Opens, which installs a fake opener,
 * calls OpenUrl and then resets Application, so each address is judged on its own.
 */
#include "BuildSettings.h"
#include "engine/app/Application.h"

#include <gtest/gtest.h>
#include <string_view>

namespace
{

// Whether the engine's opener accepts the address (nothing is really opened).
bool Opens(std::string_view url)
{
    bool reached = false;
    engine::Application::SetUrlOpener([&](const std::string&) { return reached = true; });
    const bool opened = engine::Application::OpenUrl(std::string(url));
    // The fake refers to the local "reached", so it must not stay installed once this function
    // returns.
    engine::Application::Reset();
    // A true result alone is not enough: the address must also have got as far as the opener.
    return opened && reached;
}

// Every configured link must be one the URL opener accepts, or its button would do nothing.
TEST(BuildSettingsLinks, EveryPageIsAnOpenableWebAddress)
{
    const std::string_view pages[] = {
        BuildSettings::kStoreUrl,
        BuildSettings::kIosStoreUrl,
        BuildSettings::kAndroidStoreUrl,
        BuildSettings::kReviewUrl,
        BuildSettings::kMakerDeveloperUrl,
        BuildSettings::kMakerFacebookUrl,
        BuildSettings::kMakerTwitterUrl,
        BuildSettings::kMakerInstagramUrl,
        BuildSettings::kMakerBlogUrl,
        BuildSettings::kTermsUrl,
        BuildSettings::kPendrakeStoreUrl,
        BuildSettings::kVellacourtStoreUrl,
    };
    for (const auto page : pages)
    {
        EXPECT_TRUE(Opens(page)) << page;
        // A separate check, because Opens accepts mailto addresses too.
        EXPECT_TRUE(page.starts_with("https://")) << page;
    }
}

TEST(BuildSettingsLinks, TheContactIsAMailAddressAndTheIdsAreSet)
{
    const std::string_view mail = BuildSettings::kContactMail;
    const auto at = mail.find('@');
    ASSERT_NE(at, std::string_view::npos);
    EXPECT_GT(at, 0u);
    // The search starts at the at sign, so a dot in the part before it does not count.
    EXPECT_NE(mail.find('.', at), std::string_view::npos);
    EXPECT_TRUE(Opens("mailto:" + std::string(mail)));

    EXPECT_FALSE(BuildSettings::kIosAppId.empty());
    EXPECT_FALSE(BuildSettings::kAndroidPackageId.empty());
    EXPECT_EQ(BuildSettings::kLeaderboardMoney, "leaderboard_money_ranking");
    EXPECT_EQ(BuildSettings::kLeaderboardRetire, "leaderboard_retire_ranking");
}

} // namespace
