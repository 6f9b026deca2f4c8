#pragma once

#include <string>
#include <vector>

namespace soundgen
{

constexpr int kRate = 22050;

enum class Wave
{
    Square,
    Triangle,
    Sine,
    Saw,
    Noise,
};

// How one voice sounds: wave, loudness envelope (attack, decay to the sustain level, release
// after the note ends) and a soft one-pole low-pass that keeps the highs gentle.
struct Voice
{
    Wave wave = Wave::Square;
    double volume = 0.3;
    double duty = 0.5;
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.0;
    double release = 0.02;
    double lowpass = 6000; // Hz
    double vibratoHz = 0;
    double vibratoSemitones = 0;
};

// Adds one note to a buffer: frequency slides from f0 to f1 (for noise: the low-pass cut-off
// slides) over `seconds`; the release follows. With wrap, samples past the end go to the start,
// so a loop's last notes ring on into its first beat.
void AddNote(std::vector<float>& buffer, const Voice& voice, double start, double seconds, double f0, double f1,
    bool wrap, unsigned seed);

// 16-bit PCM mono WAV.
bool WriteWav(const std::string& path, const std::vector<float>& buffer, std::string* error);

// "A4" = 440 Hz; also "C#5", "Bb3", or a plain number of Hz. False when it is neither.
bool ParsePitch(const std::string& text, double* hz);

} // namespace soundgen
