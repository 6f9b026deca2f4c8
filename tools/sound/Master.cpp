#include "Master.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace soundgen
{
namespace
{

// A one-pole DC blocker at about 20 Hz. A loop runs it twice round, so that its state at the
// seam is the state it would have after a turn: the seam stays as smooth as the rest.
void RemoveOffset(std::vector<float>& samples, bool looped)
{
    const double keep = std::exp(-2 * M_PI * 20.0 / kRate);
    double lastIn = 0, lastOut = 0;
    for (int pass = looped ? 0 : 1; pass < 2; ++pass)
        for (float& s : samples)
        {
            const double out = s - lastIn + keep * lastOut;
            lastIn = s;
            lastOut = out;
            if (pass == 1)
                s = static_cast<float>(out);
        }
    if (!looped) // what the filter leaves of a short clip's offset
    {
        double sum = 0;
        for (float s : samples)
            sum += s;
        const auto mean = static_cast<float>(sum / static_cast<double>(samples.size()));
        for (float& s : samples)
            s -= mean;
    }
}

// Short raised-cosine fades, so that an effect starts and ends on silence.
void FadeEnds(std::vector<float>& samples)
{
    const std::size_t in = std::min<std::size_t>(samples.size() / 4, kRate / 1000 * 2);
    const std::size_t out = std::min<std::size_t>(samples.size() / 4, kRate / 1000 * 6);
    auto shape = [](std::size_t i, std::size_t n) { return 0.5 - 0.5 * std::cos(M_PI * i / static_cast<double>(n)); };
    for (std::size_t i = 0; i < in; ++i)
        samples[i] = static_cast<float>(samples[i] * shape(i, in));
    for (std::size_t i = 0; i < out; ++i)
        samples[samples.size() - 1 - i] = static_cast<float>(samples[samples.size() - 1 - i] * shape(i, out));
}

std::string Fixed(double value)
{
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(1);
    text << value;
    return text.str();
}

} // namespace

bool Master(Clip* clip, const Kind& kind, engine::LoudnessMeasure* measure, std::string* why)
{
    if (clip->samples.empty())
        return *why = "no sound", false;
    RemoveOffset(clip->samples, clip->looped);
    if (!clip->looped)
        FadeEnds(clip->samples);
    const double played = clip->played > 0 ? clip->played : kind.played;
    const double target = kind.lufs - 20.0 * std::log10(played); // in the file, before the game's volume
    *measure = engine::MeasureLoudness(clip->samples, kRate, clip->looped);
    if (measure->lufs <= engine::LoudnessMeasure::kSilence)
        return *why = "silent", false;
    // The gain that meets the target, unless the peaks would pass the ceiling first.
    const double headroom = kTruePeakCeiling - 0.05 - measure->truePeakDb;
    const double gainDb = std::min(target - measure->lufs, headroom);
    const auto gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
    for (float& s : clip->samples)
        s *= gain;
    measure->lufs += gainDb;
    measure->truePeakDb += gainDb;
    measure->dc *= gain;
    if (std::abs(measure->lufs - target) > kLoudnessSlack)
        return *why = "reaches only " + Fixed(measure->lufs) + " LUFS of its target " + Fixed(target)
                   + " before its peaks pass " + Fixed(kTruePeakCeiling) + " dBTP: soften its attack or lower its kind",
               false;
    if (std::abs(measure->dc) >= kMostDc)
        return *why = "keeps an offset of " + std::to_string(measure->dc), false;
    return true;
}

} // namespace soundgen
