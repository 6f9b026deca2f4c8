#pragma once

#include "Synth.h"

#include <map>
#include <string>
#include <vector>

namespace soundgen
{

struct Clip
{
    std::string path; // resource path without extension, e.g. "Sound/Effect/Coin1"
    std::vector<float> samples;
};

// Reads the sound descriptions of assets/sound (see assets/sound/README.md): "effect" blocks of
// voices and "music" blocks of instruments, patterns and tracks. Errors name the file and line.
bool ReadSoundFile(const std::string& path, std::vector<Clip>* clips, std::string* error);

// Shared by the effect and music readers.
struct Line
{
    int number = 0;
    std::vector<std::string> words;
};
bool ToDouble(const std::string& text, double* value);
bool ReadWave(const std::string& word, Voice* voice);
bool ReadOptions(const std::vector<std::string>& words, size_t from, Voice* voice, std::map<std::string, double>* extra,
    std::string* why);
bool ReadMusic(const std::vector<Line>& block, Clip* clip, std::string* why, int* bad);

} // namespace soundgen
