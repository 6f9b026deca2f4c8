/*
 * Renders notes into float buffers, writes a buffer as a WAV file and turns pitch names into
 * frequencies. For each sample AddNote runs an oscillator, smooths it with a one-pole low-pass,
 * scales it by volume and Envelope, and adds it to what the buffer holds, so overlapping notes
 * mix. Blep softens the jumps of the square and saw waves. Sums may pass 1.0 in the buffer; only
 * WriteWav clamps them.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace soundgen
{
namespace
{

double Envelope(const Voice& v, double t, double held)
{
    auto level = [&](double u)
    {
        if (u < v.attack)
            return u / v.attack;
        const double d = u - v.attack;
        return d < v.decay ? 1.0 - (1.0 - v.sustain) * (d / v.decay) : v.sustain;
    };
    if (t < held)
        return level(t);
    const double r = t - held;
    return r >= v.release ? 0.0 : level(held) * (1.0 - r / v.release);
}

// The correction that rounds a jump of 2 in a wave at phase 0 to what a band-limited wave
// does there (polyBLEP), so that a square's edges do not fold back as noise at 22 kHz.
double Blep(double phase, double step)
{
    // Only the samples within one step of the jump change. Half a step before it the result is
    // 0.25 and half a step after it -0.25, which pulls both sides towards the middle.
    if (phase < step)
    {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step)
    {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

void AddNote(std::vector<float>& buffer, const Voice& voice, double start, double seconds, double f0, double f1,
    bool wrap, unsigned seed)
{
    const long long first = std::llround(start * kRate);
    const long long count = std::llround((seconds + voice.release) * kRate);
    const long long size = static_cast<long long>(buffer.size());
    double phase = 0, filtered = 0;
    // The noise depends only on the seed, so the same script renders the same samples.
    unsigned noise = seed * 747796405u + 2891336453u;
    // Most notes hold one pitch and one filter: those are worked out once, not every sample.
    const bool slides = f0 != f1;
    auto smoothing = [](double cutoff) { return 1.0 - std::exp(-2 * M_PI * std::min(cutoff, kRate * 0.45) / kRate); };
    // Noise uses its pitch as the cut-off, so the voice's lowpass has no effect on it. The cut-off
    // is capped at 0.45 of the rate, 9922.5 Hz; the default 6000 Hz gives a factor of about 0.82.
    const double steadyAlpha = smoothing(voice.wave == Wave::Noise ? f0 : voice.lowpass);
    for (long long n = 0; n < count; ++n)
    {
        long long at = first + n;
        if (wrap && size > 0)
            at %= size;
        if (at < 0 || at >= size)
            continue;
        const double t = static_cast<double>(n) / kRate;
        double f = f0;
        // The slide is even in semitones, not in Hz: from 200 to 800 Hz it is at 400 Hz halfway.
        // After `seconds` it stays at f1 for the release. f0 must not be 0, which ParsePitch
        // ensures for parsed pitches.
        if (slides)
            f *= std::pow(f1 / f0, seconds > 0 ? std::min(1.0, t / seconds) : 1.0);
        const double bright = f; // the "pitch" of noise is its brightness
        if (voice.vibratoHz > 0)
            f *= std::pow(2.0, voice.vibratoSemitones / 12.0 * std::sin(2 * M_PI * voice.vibratoHz * t));
        double sample = 0;
        // The cap keeps the two ranges Blep corrects from overlapping.
        const double step = std::min(f / kRate, 0.5);
        switch (voice.wave)
        {
        case Wave::Square: // less its mean, so that a narrow pulse carries no offset
        {
            // With duty 0.25 the levels become 1.5 and -0.5, which average to 0. The second Blep
            // handles the falling edge, so the phase is shifted to put that edge at 0 and wrapped
            // back into 0..1.
            const double fall = phase - voice.duty;
            sample = (phase < voice.duty ? 1.0 : -1.0) + 1.0 - 2.0 * voice.duty + Blep(phase, step)
                - Blep(fall - std::floor(fall), step);
            break;
        }
        case Wave::Triangle:
            sample = 4.0 * std::abs(phase - 0.5) - 1.0;
            break;
        case Wave::Sine:
            sample = std::sin(2 * M_PI * phase);
            break;
        case Wave::Saw:
            // The saw drops where the phase wraps, so the correction is subtracted. The triangle
            // has no jump and needs none.
            sample = 2.0 * phase - 1.0 - Blep(phase, step);
            break;
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;
            // The upper 24 bits map to -1 up to just below 1.
            sample = static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1.0;
            break;
        }
        phase += f / kRate;
        phase -= std::floor(phase);
        const double alpha = slides && voice.wave == Wave::Noise ? smoothing(bright) : steadyAlpha;
        filtered += alpha * (sample - filtered);
        buffer[at] += static_cast<float>(filtered * voice.volume * Envelope(voice, t, seconds));
    }
}

bool WriteWav(const std::string& path, const std::vector<float>& buffer, std::string* error)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    // Writes the lowest byte first, as WAV requires, whatever the machine's own byte order.
    auto put = [&](std::uint32_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const auto dataBytes = static_cast<std::uint32_t>(buffer.size() * 2);
    out.write("RIFF", 4);
    // 36 is the rest of the header: 4 for "WAVE", 24 for the format chunk and 8 for the data
    // chunk's head.
    put(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    out.write("data", 4);
    put(dataBytes, 4);
    for (float s : buffer)
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))), 2);
    if (!out)
        *error = "cannot write " + path;
    return static_cast<bool>(out);
}

bool ParsePitch(const std::string& text, double* hz)
{
    if (text.empty())
        return false;
    // A leading digit means Hz, and zero is refused.
    if (std::isdigit(static_cast<unsigned char>(text[0])))
    {
        char* end = nullptr;
        *hz = std::strtod(text.c_str(), &end);
        return *end == '\0' && *hz > 0;
    }
    static const int semitone[] = { 9, 11, 0, 2, 4, 5, 7 }; // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G')
        return false;
    int n = semitone[letter - 'A'];
    size_t i = 1;
    if (i < text.size() && (text[i] == '#' || text[i] == 'b'))
        n += text[i++] == '#' ? 1 : -1;
    // Exactly one octave digit must remain, so "C" and "C10" both fail.
    if (i + 1 != text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
        return false;
    // Semitones are counted from A4, where n is 9. "C#5" has n = 1, giving 1 - 9 + 12 = 4
    // semitones up, about 554.4 Hz.
    const int octave = text[i] - '0';
    *hz = 440.0 * std::pow(2.0, (n - 9 + 12 * (octave - 4)) / 12.0);
    return true;
}

} // namespace soundgen
