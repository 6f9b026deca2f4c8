/*
 * Measures an Ogg Vorbis file from its raw bytes and, separately, decodes one into mono 16-bit
 * samples. Measuring needs no audio device; decoding goes through SDL_mixer and fails until the
 * device is open.
 */
#include "engine/web/OggClips.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine
{
namespace
{
// The caller keeps at + size within the vector. Bytes are taken from the highest down: 44 AC 00 00
// gives 0xAC44, which is 44100.
std::uint64_t LittleEndian(const std::vector<unsigned char>& bytes, std::size_t at, int size)
{
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}
} // namespace

float OggDuration(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    // The first page holds the identification header ("\1vorbis", version, channels, rate); the
    // last page's granule position counts every sample.
    const std::string marker = "\x01vorbis";
    constexpr std::size_t kRateAt = 7 + 4 + 1;
    std::size_t header = 0;
    while (header + marker.size() + kRateAt + 4 <= bytes.size() && header < 512
        && !std::equal(marker.begin(), marker.end(), bytes.begin() + header))
        ++header;
    if (header + kRateAt + 4 > bytes.size() || header >= 512)
        return 0.0f;
    const auto rate = LittleEndian(bytes, header + kRateAt, 4);
    // Searched from the end, so the first mark met is the last page's. Starting 14 bytes before
    // the end leaves room for the 8-byte position at page + 6. 441000 samples at a rate of 44100
    // give 10 s.
    for (std::size_t page = bytes.size() >= 14 ? bytes.size() - 14 : 0; page > 0; --page)
        if (bytes[page] == 'O' && bytes[page + 1] == 'g' && bytes[page + 2] == 'g' && bytes[page + 3] == 'S')
            return rate == 0 ? 0.0f : static_cast<float>(LittleEndian(bytes, page + 6, 8) / static_cast<double>(rate));
    return 0.0f;
}

bool ReadOgg(const std::string& path, WavSamples* wav)
{
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    // The decoded chunk has the device's format, so it may be read as int16 only when the device
    // uses that.
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || channels < 1)
        return false;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
        return false;
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    const std::size_t frames = chunk->alen / sizeof(std::int16_t) / static_cast<std::size_t>(channels);
    wav->rate = rate;
    wav->channels = channels;
    wav->samples.resize(frames);
    for (std::size_t f = 0; f < frames; ++f)
    {
        // An int holds what 16 bits cannot: 30000 + 30000 is 60000, and the average is 30000
        // again.
        int sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += samples[f * channels + c];
        wav->samples[f] = static_cast<std::int16_t>(sum / channels);
    }
    Mix_FreeChunk(chunk);
    return true;
}

} // namespace engine
