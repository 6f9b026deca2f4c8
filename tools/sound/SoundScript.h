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
    std::string kind; // its loudness target
    double played = 0; // the volume the game plays it at; 0: its kind's
    bool looped = false;
    std::string where; // "file:line", for errors
    std::vector<float> samples;
};

// A loudness target: every clip of the kind is made this loud (LUFS) as the game plays it, at
// `played` unless the clip names its own volume.
struct Kind
{
    double lufs = 0;
    double played = 1;
};

// Reads the sound descriptions of assets/sound (see assets/sound/README.md): "kind" lines,
// "effect" blocks of voices and "music" blocks of instruments, patterns and tracks. Errors
// name the file and line.
bool ReadSoundFile(
    const std::string& path, std::vector<Clip>* clips, std::map<std::string, Kind>* kinds, std::string* error);

// Reads "KIND [played=V]" from the words of a clip's first line, from `from` on.
bool ReadClipKind(const std::vector<std::string>& words, size_t from, Clip* clip);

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
