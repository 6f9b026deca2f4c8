#pragma once

#include "engine/audio/ClipIndex.h"

#include <string>

namespace engine
{

// The browser build's music is Ogg Vorbis, an eighth of its size as WAV.
// Seconds of sound in an Ogg Vorbis file, from its headers; 0 when it is not one.
float OggDuration(const std::string& path);
// The file decoded by SDL_mixer (opened by the audio) into mono samples at the device's rate;
// false when it cannot be.
bool ReadOgg(const std::string& path, WavSamples* wav);

} // namespace engine
