#pragma once

#include "engine/Clock.h"
#include "engine/services/ServiceError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::services
{

// Sign-in states, with the values the game's rules name.
enum class AuthStatus
{
    NotAvailable = 0,
    SigningIn = 1,
    SignedIn = 2,
};

struct AuthStatusEvent
{
    AuthStatus status = AuthStatus::NotAvailable;
    ServiceResult error;
};

// What the game defines (on a phone, the store console does): id, title and text.
struct AchievementDescription
{
    std::string id;
    std::string title;
    std::string description;
};

// The player's progress on one achievement, as reported so far.
struct Achievement
{
    std::string id;
    double percent = 0.0;
    bool completed = false;
    DateTime lastReportedAt;
    std::optional<DateTime> completedAt;
};

struct LeaderboardDescription
{
    std::string id;
    std::string title;
};

// A leaderboard with the local player's best score of all time, if any.
struct Leaderboard
{
    std::string id;
    std::string title;
    std::optional<std::int64_t> bestScore;
    std::optional<DateTime> bestScoreAt;
};

enum class GameView
{
    Achievements,
    Leaderboards,
};

// One row of the achievements view: every defined achievement, earned or not.
struct AchievementRow
{
    AchievementDescription description;
    double percent = 0.0;
    bool earned = false;
    std::optional<DateTime> earnedAt;
};

// Asks the game's UI to open its overlay for a view; it carries what the overlay lists.
// The overlay calls IGameServices::CloseView when the player closes it.
struct GameViewRequest
{
    GameView view = GameView::Achievements;
    std::vector<AchievementRow> achievements;
    std::vector<Leaderboard> leaderboards;
};

} // namespace engine::services
