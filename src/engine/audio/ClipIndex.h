#pragma once

#include "engine/audio/IAudio.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

// Clip resource paths to ids: each path is looked up once, as <root>/<path>.wav or .ogg,
// and a missing one is logged once.
class ClipIndex
{
public:
    explicit ClipIndex(std::string resourceRoot);

    // Calls load with the clip's file the first time a path is asked for; kNoClip when
    // there is no file or load returns kNoClip.
    ClipId Find(const std::string& resourcePath, const std::function<ClipId(const std::string& file)>& load);

private:
    std::string m_root;
    std::unordered_map<std::string, ClipId> m_ids;
};

// Seconds of sound in a WAV file, from its header; 0 when the file is not a readable WAV.
float WavDuration(const std::string& path);

struct WavSamples
{
    int rate = 0;
    int channels = 0; // in the file
    std::vector<std::int16_t> samples; // mono
};
// A 16-bit PCM WAV, its channels mixed to one; false when the file is anything else.
bool ReadWav(const std::string& path, WavSamples* wav);

} // namespace engine
