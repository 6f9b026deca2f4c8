#pragma once

#include "SoundScript.h"
#include "engine/audio/Loudness.h"

#include <string>

namespace soundgen
{

// How far a finished clip may miss its kind's loudness, and the highest true peak allowed.
constexpr double kLoudnessSlack = 1.0; // LU
constexpr double kTruePeakCeiling = -1.0; // dBTP
constexpr double kMostDc = 0.005;

// Makes a synthesised clip ready to ship: the offset filtered out, the effects' ends faded to
// silence, and the level set to its kind's loudness as played, under the true-peak ceiling.
// False with the reason when it cannot meet its target (then the build stops).
bool Master(Clip* clip, const Kind& kind, engine::LoudnessMeasure* measure, std::string* why);

} // namespace soundgen
