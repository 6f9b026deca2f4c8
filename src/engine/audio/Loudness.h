#pragma once

#include <vector>

namespace engine
{

// How loud a mono clip is, as the broadcast meters measure it (ITU-R BS.1770, EBU R128).
struct LoudnessMeasure
{
    double lufs = kSilence; // integrated loudness, K-weighted and gated
    double truePeakDb = kSilence; // dBTP, from the 4x oversampled wave
    double dc = 0; // the mean sample

    static constexpr double kSilence = -200;
};

// Integrated loudness over 400 ms blocks overlapping by 75 %, with the absolute (-70 LUFS)
// and relative (-10 LU) gates. A clip shorter than one block counts as one block of its own
// length, so that short effects get a loudness at all. `looped` clips wrap at the seam, for
// the filters and the oversampling alike.
LoudnessMeasure MeasureLoudness(const std::vector<float>& samples, int rate, bool looped);

} // namespace engine
