/*
 * Measures how loud a sound is, how high its peak reaches and how far its mean lies from zero.
 * Integrated filters the samples, takes the power of overlapping blocks and averages those that
 * pass two gates; TruePeak works on the unfiltered samples and also looks between them. A looped
 * sound is treated as running on from its end into its start, both in the filters and at the edges
 * of the peak search.
 */
#include "engine/audio/Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine
{
namespace
{

// A second-order filter that remembers its last two inputs and outputs, so samples must come in
// order and each signal needs a filter of its own. The coefficients are already divided by a0.
struct Biquad
{
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting (a high shelf for the head, a high-pass for the ear),
// from their analogue prototypes so that any sample rate works.
std::array<Biquad, 2> KWeighting(int rate)
{
    const double pi = 3.14159265358979323846;
    // The tangent makes up for the frequency warping of the bilinear transform, so the corner
    // stays in place at any rate.
    double k = std::tan(pi * 1681.974450955533 / rate);
    const double q1 = 0.7071752369554196;
    // Gain of the shelf far above its corner, about 1.58 times; low frequencies pass unchanged.
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q1 + k * k;
    const Biquad shelf { (vh + vb * k / q1 + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q1 + k * k) / a0,
        2.0 * (k * k - 1.0) / a0, (1.0 - k / q1 + k * k) / a0 };
    k = std::tan(pi * 38.13547087602444 / rate);
    const double q2 = 0.5003270373238773;
    a0 = 1.0 + k / q2 + k * k;
    // The numerator sums to zero, so a constant offset dies away and adds nothing lasting to the
    // loudness.
    const Biquad highPass { 1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q2 + k * k) / a0 };
    return { shelf, highPass };
}

double ToLufs(double meanSquare)
{
    return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : -1e9;
}

double Integrated(const std::vector<float>& samples, int rate, bool looped)
{
    auto filters = KWeighting(rate);
    std::vector<double> squares(samples.size());
    for (int pass = looped ? 0 : 1; pass < 2; ++pass) // a loop's first pass only settles the filters
        for (std::size_t i = 0; i < samples.size(); ++i)
        {
            const double y = filters[1](filters[0](samples[i]));
            squares[i] = y * y;
        }
    // At 48000 Hz a block is 19200 samples and a hop 4800, so neighbours share three quarters. A
    // sound shorter than a block is measured as one block of its own length.
    const std::size_t block = std::min(samples.size(), static_cast<std::size_t>(0.4 * rate));
    const std::size_t hop = std::max<std::size_t>(1, static_cast<std::size_t>(0.1 * rate));
    if (block == 0)
        return LoudnessMeasure::kSilence;
    std::vector<double> power;
    double sum = 0;
    for (std::size_t i = 0; i < block; ++i)
        sum += squares[i];
    for (std::size_t start = 0;; start += hop)
    {
        power.push_back(sum / static_cast<double>(block));
        // Checked before the sum moves on, which keeps squares[i + block] inside the array. A tail
        // shorter than a hop is left out.
        if (start + hop + block > samples.size())
            break;
        // Slides the sum along by adding the samples that enter and taking off those that leave,
        // instead of adding up each block anew.
        for (std::size_t i = start; i < start + hop; ++i)
            sum += squares[i + block] - squares[i];
    }
    auto gatedMean = [&](double gate)
    {
        double total = 0;
        int count = 0;
        for (double p : power)
            if (ToLufs(p) > gate)
                total += p, ++count;
        // The mean is of power, not of decibels, and is 0 when no block passes.
        return count > 0 ? total / count : 0.0;
    };
    const double absolute = gatedMean(-70.0);
    if (absolute <= 0)
        return LoudnessMeasure::kSilence;
    // The second gate follows the sound: a first result of -20 sets it at -30, so quiet stretches
    // do not pull the loudness down. The loudest block is never below the mean, so at least one
    // passes.
    return ToLufs(gatedMean(ToLufs(absolute) - 10.0));
}

// Between every two samples, three more by windowed-sinc interpolation.
double TruePeak(const std::vector<float>& samples, bool looped)
{
    constexpr int kHalf = 8, kPhases = 4;
    const double pi = 3.14159265358979323846;
    double taps[kPhases][2 * kHalf] = {}; // plain arrays: this loop runs unoptimised in Debug builds
    for (int p = 1; p < kPhases; ++p)
        for (int m = -kHalf + 1; m <= kHalf; ++m)
        {
            // Distance from the wanted point to sample m. As p starts at 1 it is never whole, so
            // the sine is not divided by zero; it stays within 7.75, just inside the window's end
            // at 8.
            const double u = static_cast<double>(p) / kPhases - m;
            taps[p][m + kHalf - 1] = std::sin(pi * u) / (pi * u) * 0.5 * (1.0 + std::cos(pi * u / kHalf));
        }
    const long n = static_cast<long>(samples.size());
    std::vector<double> padded(samples.size() + 2 * kHalf, 0.0);
    // The 8 places on each side let the filter run over the edges without a test. They stay silent
    // unless looped; then -1 in a loop of 5 reads sample 4, and the second modulo lifts negative
    // remainders.
    for (long i = -kHalf; i < n + kHalf; ++i)
        if (i >= 0 && i < n)
            padded[i + kHalf] = samples[i];
        else if (looped && n > 0)
            padded[i + kHalf] = samples[((i % n) + n) % n];
    double peak = 0;
    const double* data = padded.data();
    for (long i = 0; i < n; ++i)
    {
        const double* around = data + i + 1; // samples i-7 .. i+8
        // This is sample i itself, so the result is never below the plain sample peak.
        peak = std::max(peak, std::abs(around[kHalf - 1]));
        for (int p = 1; p < kPhases; ++p)
        {
            const double* tap = taps[p];
            double y = 0;
            for (int k = 0; k < 2 * kHalf; ++k)
                y += around[k] * tap[k];
            peak = std::max(peak, std::abs(y));
        }
    }
    // A peak of 1.0 is 0 dB and 0.5 about -6; values between samples can go above 0.
    return peak > 0 ? 20.0 * std::log10(peak) : LoudnessMeasure::kSilence;
}

} // namespace

LoudnessMeasure MeasureLoudness(const std::vector<float>& samples, int rate, bool looped)
{
    LoudnessMeasure measure;
    if (samples.empty() || rate <= 0)
        return measure;
    measure.lufs = std::max(Integrated(samples, rate, looped), LoudnessMeasure::kSilence);
    measure.truePeakDb = TruePeak(samples, looped);
    double sum = 0;
    for (float s : samples)
        sum += s;
    measure.dc = sum / static_cast<double>(samples.size());
    return measure;
}

} // namespace engine
