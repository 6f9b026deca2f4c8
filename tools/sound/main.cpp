// Synthesises the effects and music described in assets/sound into res/ as WAV files.
#include "SoundScript.h"
#include "Synth.h"
#include "engine/Log.h"

#include <set>

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        engine::Log::Error("usage: orlumet_soundgen RES_DIR SOURCE...");
        return 2;
    }
    std::vector<soundgen::Clip> clips;
    std::string error;
    for (int i = 2; i < argc; ++i)
        if (!soundgen::ReadSoundFile(argv[i], &clips, &error))
        {
            engine::Log::Error(error);
            return 2;
        }
    std::set<std::string> seen;
    for (const auto& clip : clips)
    {
        if (!seen.insert(clip.path).second)
        {
            engine::Log::Error("the sound " + clip.path + " is described twice");
            return 2;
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
