// The music reader: instruments, patterns of steps, and tracks that chain patterns.
#include "SoundScript.h"

#include <cmath>

namespace soundgen
{
namespace
{

struct Step
{
    std::vector<double> pitches; // empty = rest
    bool hold = false; // "-": the note before goes on
};

// A pattern word: "C4", "C4+E4+G4" (a chord), "x" (a hit at the instrument's own pitch),
// "." (rest) or "-" (hold).
bool ReadStep(const std::string& word, double hitPitch, Step* step)
{
    if (word == "-")
        return step->hold = true;
    if (word == ".")
        return true;
    if (word == "x")
        return step->pitches.push_back(hitPitch), true;
    size_t from = 0;
    while (from <= word.size())
    {
        const size_t plus = word.find('+', from);
        double hz = 0;
        if (!ParsePitch(word.substr(from, plus == std::string::npos ? std::string::npos : plus - from), &hz))
            return false;
        step->pitches.push_back(hz);
        if (plus == std::string::npos)
            break;
        from = plus + 1;
    }
    return true;
}

struct Instrument
{
    Voice voice;
    double pitch = 1000; // of "x" hits
};

} // namespace

// music PATH / tempo BPM / steps PER_BEAT / instrument NAME WAVE [options] /
// pattern NAME WORDS... / track INSTRUMENT PATTERN... / end
bool ReadMusic(const std::vector<Line>& block, Clip* clip, std::string* why, int* bad)
{
    if (block[0].words.size() != 2)
        return *bad = block[0].number, *why = "expected \"music PATH\"", false;
    clip->path = block[0].words[1];
    double tempo = 100, perBeat = 4;
    std::map<std::string, Instrument> instruments;
    std::map<std::string, std::vector<std::string>> patterns;
    struct Track
    {
        std::string instrument;
        std::vector<std::string> patterns;
        int line;
    };
    std::vector<Track> tracks;
    for (size_t i = 1; i < block.size(); ++i)
    {
        const auto& w = block[i].words;
        *bad = block[i].number;
        if (w[0] == "tempo" && w.size() == 2 && ToDouble(w[1], &tempo) && tempo > 0)
            continue;
        if (w[0] == "steps" && w.size() == 2 && ToDouble(w[1], &perBeat) && perBeat > 0)
            continue;
        if (w[0] == "instrument" && w.size() >= 3)
        {
            Instrument inst;
            inst.voice.sustain = 0.6;
            std::map<std::string, double> extra { { "seed", 0 } };
            if (!ReadWave(w[2], &inst.voice))
                return *why = "unknown wave \"" + w[2] + "\"", false;
            std::vector<std::string> options;
            for (size_t k = 3; k < w.size(); ++k)
                if (w[k].rfind("hit=", 0) == 0)
                {
                    if (!ParsePitch(w[k].substr(4), &inst.pitch))
                        return *why = "bad hit pitch \"" + w[k] + "\"", false;
                }
                else
                    options.push_back(w[k]);
            options.insert(options.begin(), w[0]);
            if (!ReadOptions(options, 1, &inst.voice, nullptr, why))
                return false;
            instruments[w[1]] = inst;
            continue;
        }
        if (w[0] == "pattern" && w.size() >= 3)
        {
            auto& words = patterns[w[1]];
            words.insert(words.end(), w.begin() + 2, w.end()); // a second line goes on the same pattern
            continue;
        }
        if (w[0] == "track" && w.size() >= 3)
        {
            tracks.push_back({ w[1], std::vector<std::string>(w.begin() + 2, w.end()), block[i].number });
            continue;
        }
        return *why = "expected tempo, steps, instrument, pattern or track", false;
    }
    // Each track's steps; shorter tracks repeat to the length of the longest.
    std::vector<std::pair<const Instrument*, std::vector<Step>>> lanes;
    size_t longest = 0;
    for (const auto& [name, names, line] : tracks)
    {
        *bad = line;
        const auto inst = instruments.find(name);
        if (inst == instruments.end())
            return *why = "track of unknown instrument " + name, false;
        std::vector<Step> steps;
        for (const auto& p : names)
        {
            const auto pattern = patterns.find(p);
            if (pattern == patterns.end())
                return *why = "unknown pattern " + p, false;
            for (const auto& word : pattern->second)
            {
                Step step;
                if (!ReadStep(word, inst->second.pitch, &step))
                    return *why = "pattern " + p + ": bad step \"" + word + "\"", false;
                steps.push_back(step);
            }
        }
        longest = std::max(longest, steps.size());
        lanes.push_back({ &inst->second, std::move(steps) });
    }
    if (lanes.empty() || longest == 0)
        return *bad = block[0].number, *why = "music without tracks", false;
    for (size_t i = 0; i < lanes.size(); ++i)
        if (const auto& lane = lanes[i]; (*bad = tracks[i].line) && longest % lane.second.size() != 0)
            return *why = "a track of " + std::to_string(lane.second.size()) + " steps does not divide "
                       + std::to_string(longest),
                   false;
    const double stepSeconds = 60.0 / tempo / perBeat;
    clip->samples.assign(static_cast<size_t>(std::llround(longest * stepSeconds * kRate)), 0.0f);
    unsigned seed = 1;
    for (const auto& [inst, steps] : lanes)
        for (size_t s = 0; s < longest; ++s)
        {
            const Step& step = steps[s % steps.size()];
            if (step.pitches.empty())
                continue;
            size_t length = 1;
            while (length < longest && steps[(s + length) % steps.size()].hold)
                ++length;
            for (double hz : step.pitches) // the loop is seamless: tails wrap round to the start
                AddNote(clip->samples, inst->voice, s * stepSeconds, length * stepSeconds, hz, hz, true, seed++);
        }
    Normalise(clip->samples, -4);
    return true;
}

} // namespace soundgen
