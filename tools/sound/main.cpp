// Synthesises the effects and music described in assets/sound into res/ as WAV files, each made
// to its kind's loudness; `--measure WAV...` prints the loudness of WAV files already made.
#include "Master.h"
#include "SoundScript.h"
#include "Synth.h"
#include "engine/Log.h"
#include "engine/audio/ClipIndex.h"

#include <cstdio>
#include <set>

namespace
{

void PrintMeasure(const std::string& name, const engine::LoudnessMeasure& m)
{
    std::printf("%-28s %7.1f LUFS %6.1f dBTP  DC %+.4f\n", name.c_str(), m.lufs, m.truePeakDb, m.dc);
}

// An unreadable file is reported and skipped, so the others are still measured, but the exit
// status becomes 1.
int Measure(int argc, char** argv)
{
    int status = 0;
    for (int i = 2; i < argc; ++i)
    {
        engine::WavSamples wav;
        if (!engine::ReadWav(argv[i], &wav))
        {
            engine::Log::Error(std::string(argv[i]) + ": not a 16-bit PCM WAV");
            status = 1;
            continue;
        }
        std::vector<float> samples(wav.samples.begin(), wav.samples.end());
        // Brings 16-bit values into -1..1, the float range WriteWav also works with.
        for (float& s : samples)
            s /= 32768.0f;
        PrintMeasure(argv[i], engine::MeasureLoudness(samples, wav.rate, false));
    }
    return status;
}

} // namespace

// Exit status 2 means wrong usage or a faulty description; 1 means that mastering or writing
// failed.
int main(int argc, char** argv)
{
    // Tested first, because "--measure a.wav" would otherwise pass the count check below and be
    // taken for RES_DIR and a source.
    if (argc >= 2 && std::string(argv[1]) == "--measure")
        return Measure(argc, argv);
    if (argc < 3)
    {
        engine::Log::Error("usage: orlumet_soundgen RES_DIR SOURCE... | --measure WAV...");
        return 2;
    }
    std::vector<soundgen::Clip> clips;
    std::map<std::string, soundgen::Kind> kinds;
    std::string error;
    // All sources are read before any clip is written, so a syntax error leaves the output
    // untouched and a kind may stand in a later file than the clips using it.
    for (int i = 2; i < argc; ++i)
        if (!soundgen::ReadSoundFile(argv[i], &clips, &kinds, &error))
        {
            engine::Log::Error(error);
            return 2;
        }
    std::set<std::string> seen;
    for (auto& clip : clips)
    {
        // Two clips with one path would write the same file. This check and the kind lookup run
        // clip by clip, so earlier clips are already written when one fails.
        if (!seen.insert(clip.path).second)
        {
            engine::Log::Error("the sound " + clip.path + " is described twice");
            return 2;
        }
        const auto kind = kinds.find(clip.kind);
        if (kind == kinds.end())
        {
            engine::Log::Error(clip.where + ": unknown kind " + clip.kind);
            return 2;
        }
        engine::LoudnessMeasure measure;
        // Mastering comes before WriteWav, which saves the samples held in the clip.
        if (!soundgen::Master(&clip, kind->second, &measure, &error))
        {
            engine::Log::Error(clip.where + ": " + clip.path + " " + error);
            return 1;
        }
        if (!soundgen::WriteWav(std::string(argv[1]) + "/" + clip.path + ".wav", clip.samples, &error))
        {
            engine::Log::Error(error);
            return 1;
        }
    }
    engine::Log::Info("sounds: " + std::to_string(clips.size()) + " written");
    return 0;
}
