/*
 * Writes a small PCM sound file field by field, computing its chunk sizes from the number of
 * samples.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

// A mono 16-bit WAV of these samples; an extra chunk before "data" as some editors write.
inline void WriteTestWav(
    const std::filesystem::path& file, std::uint32_t rate, const std::vector<std::int16_t>& samples)
{
    // Puts the low byte first whatever the machine's own order: 0x0102 in two bytes goes out as 02
    // 01.
    auto put = [](std::ofstream& out, std::uint32_t v, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size of all that follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header, 10 for LIST, then the samples. Three samples give 52.
    put(out, 36 + 10 + bytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, 1, 2);
    put(out, rate, 4);
    put(out, rate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out.write("LIST", 4);
    put(out, 1, 4);
    out.write("x\0", 2); // odd size, padded
    out.write("data", 4);
    put(out, bytes, 4);
    for (std::int16_t s : samples)
        put(out, static_cast<std::uint16_t>(s), 2);
}
