#pragma once

#include "engine/app/Replay.h"

#include <cstdint>
#include <optional>
#include <string>

// What the game puts into a replay and how it keeps them.

// The career's state as a line of text: what two runs that played alike agree on.
std::string CareerState();

// The facts a session starts from: the version, the tables' fingerprint, the seed, the first
// scene, the language and the test panel, and the save as it was loaded.
engine::Replay ReplayStart(std::uint64_t seed, int scene);

// A replay file read and checked against this program: none, with one line for the player,
// when it cannot be read, is damaged, or was made by a version whose play differs from this one's.
std::optional<engine::Replay> LoadReplay(const std::string& path, std::string& problem);

// The seed and first scene a replay starts from.
std::uint64_t ReplaySeed(const engine::Replay& replay);
int ReplayScene(const engine::Replay& replay);

// Keeps a session's replay in the data folder's replays/ (the newest 20); false, logged, when
// it cannot be written.
bool KeepSessionReplay(const engine::Replay& replay);
