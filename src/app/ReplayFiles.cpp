/*
 * Describes a session's start as named facts plus the store's entries, checks a replay file before
 * it is played, and writes finished sessions to the data folder. The tables' fingerprint ties the
 * two ends together: it is taken when recording starts and again at load, and a difference refuses
 * the replay. Facts are kept as text, and the seed and scene are parsed from it on each request.
 */
#include "app/ReplayFiles.h"

#include "BuildSettings.h"
#include "core/GameManager.h"
#include "core/GuardedKeyStore.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/scene/World.h"
#include "engine/storage/DatedCopies.h"
#include "engine/storage/FileRead.h"
#include "platform/LocalizeManager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace
{
// A replay of hours of play is well below this.
constexpr std::size_t kMaxReplayBytes = 64u << 20;
constexpr std::size_t kKeptReplays = 20;

// The tables decide play as much as the code does: a replay names the ones it was played with.
std::string TablesFingerprint()
{
    const auto folder = std::filesystem::path(engine::Paths::ResourceDir()) / "XML";
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // A folder that cannot be opened gives an empty loop rather than an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".xml")
            files.push_back(entry.path());
    // Directory order is unspecified; without the sort the same tables could give different
    // fingerprints.
    std::sort(files.begin(), files.end());
    // File names go in with the contents, so renaming a table changes the digest just as editing
    // it does.
    std::string all;
    for (const auto& file : files)
        if (const auto read = engine::ReadFileLimited(file.string(), kMaxReplayBytes); read.text)
            all += file.filename().string() + "\n" + *read.text;
    return engine::StateDigest(all);
}

// Gives 0 when the fact is missing or does not start with a number that fits T. Parsing stops at
// the first character that does not belong, so "2x" reads as 2.
template <typename T> T FactNumber(const engine::Replay& replay, std::string_view name)
{
    T value {};
    if (const std::string* text = replay.Fact(name))
        std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}
} // namespace

// Recording and playing both use this function to describe the game, so changing a field, its
// order or its wording can make replays recorded earlier disagree.
std::string CareerState()
{
    const GameManager& gm = GameManager::Instance();
    std::string state = "scene " + std::to_string(engine::World::Instance().CurrentScene());
    // A 64-bit value takes 16 hex digits and a terminator, 17 of the 24 bytes; a state of 255 is
    // written as 00000000000000ff.
    char draws[24];
    std::snprintf(draws, sizeof draws, "%016llx", static_cast<unsigned long long>(engine::Random::Instance().State()));
    state += std::string(", draws ") + draws;
    state += std::string(", paused ") + (gm.isGamePause() ? "yes" : "no");
    state += std::string(", fever ") + (gm.isFeverTime() ? "yes" : "no");
    state += std::string(", ended ") + (gm.isGameEnd() ? "yes" : "no");
    // Without a loaded career the line simply ends after the "ended" flag.
    if (const PlayerInfo* p = gm.myPlayerInfo.get())
        for (const auto& [name, value] : std::initializer_list<std::pair<const char*, long long>> {
                 { "grade", p->grade() }, { "title", p->subGrade() }, { "level", p->level() }, { "money", p->money() },
                 { "experience", p->experience() }, { "HP", p->hp() }, { "work", p->currWorkCount() },
                 { "adventures", p->numOfPossibleAdventure() }, { "retirements", p->retirementCount() },
                 { "promotion fails", p->promotionFailCount() } })
            state += ", " + std::string(name) + " " + std::to_string(value);
    return state;
}

// The save, language and test panel are taken as they stand at the call. It must therefore run
// after the store is opened and before StartWorld, as PlayCommand does, or the facts would
// describe a game already under way.
engine::Replay ReplayStart(std::uint64_t seed, int scene)
{
    engine::Replay replay;
    const bool english = LocalizeManager::Instance().language() == LocalizeManager::Language::English;
    replay.facts = {
        { "version", std::string(BuildSettings::kVersion) },
        { "tables", TablesFingerprint() },
        { "seed", std::to_string(seed) },
        { "scene", std::to_string(scene) },
        { "lang", english ? "en" : "ko" },
        { "test-mode", GameManager::Instance().checkTestMode() ? "on" : "off" },
    };
    replay.store = engine::StoreEntries(GuardedKeyStore::Store());
    return replay;
}

std::optional<engine::Replay> LoadReplay(const std::string& path, std::string& problem)
{
    const engine::FileRead read = engine::ReadFileLimited(path, kMaxReplayBytes);
    if (!read.text)
    {
        problem = "The replay " + path + " " + read.problem + ".";
        return std::nullopt;
    }
    std::string error;
    auto replay = engine::ReadReplay(*read.text, error);
    if (!replay)
    {
        problem = "The replay " + path + " cannot be played: " + error + ".";
        return std::nullopt;
    }
    const std::string* version = replay->Fact("version");
    const std::string* tables = replay->Fact("tables");
    // The scene is not demanded here: a replay without one reads as scene 0 and passes the range
    // check below.
    if (!version || !tables || !replay->Fact("seed"))
    {
        problem = "The replay " + path + " cannot be played: it does not say which game made it.";
        return std::nullopt;
    }
    // The fingerprint decides here, not the version, which only fills the message.
    if (*tables != TablesFingerprint())
    {
        problem = "The replay " + path + " was made by orlumet " + *version
            + " and play has changed since (this is orlumet " + std::string(BuildSettings::kVersion)
            + "); it cannot be played again.";
        return std::nullopt;
    }
    const int scene = FactNumber<int>(*replay, "scene");
    // The same range that --scene accepts.
    if (scene < 0 || scene > 3)
    {
        problem = "The replay " + path + " cannot be played: it starts in no scene of the game.";
        return std::nullopt;
    }
    return replay;
}

std::uint64_t ReplaySeed(const engine::Replay& replay)
{
    // LoadReplay refuses a replay without a seed fact, so a loaded one does not get here with it
    // missing.
    return FactNumber<std::uint64_t>(replay, "seed");
}

int ReplayScene(const engine::Replay& replay)
{
    return FactNumber<int>(replay, "scene");
}

bool KeepSessionReplay(const engine::Replay& replay)
{
    const engine::DatedCopies copies(std::filesystem::path(engine::Paths::DataDir()) / "replays", "session", ".replay",
        kKeptReplays, std::chrono::hours(1));
    // Failure is only logged and returned; PlayCommand ignores the result, so its exit status does
    // not depend on it.
    std::string error;
    if (copies.Write(engine::WriteReplay(replay), error))
        return true;
    engine::Log::Warning("ReplayFiles:: KeepSessionReplay - the session's replay is not kept: " + error);
    return false;
}
