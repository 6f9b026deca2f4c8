// The music reader: instruments, patterns of steps, and tracks that chain patterns.
#include "SoundScript.h"

#include <cmath>

namespace soundgen
{
namespace
{

// Turns one block of music lines into the samples of a looping clip. ReadMusic has ReadScore
// gather names and settings, then ReadLanes resolve each track into a Lane with one Step per
// pattern word, and finally adds the notes to the clip. Tracks are resolved only after the whole
// block is read, so they may stand before the instruments and patterns they name. Lanes point into
// the Score, which must outlive them. On failure why holds the reason and bad the line number to
// blame.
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
    // Splits a chord at its plus signs: "C4+E4" yields C4, then from = 3 yields E4. With <=, a
    // word ending in + still hands ParsePitch its empty last part.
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

struct Track
{
    std::string instrument;
    std::vector<std::string> patterns;
    int line;
};

// The defaults make a step last 60 / 100 / 4 = 0.15 seconds.
struct Score
{
    double tempo = 100, perBeat = 4;
    std::map<std::string, Instrument> instruments;
    std::map<std::string, std::vector<std::string>> patterns;
    std::vector<Track> tracks;
};

bool ReadInstrument(const std::vector<std::string>& w, Score* score, std::string* why)
{
    Instrument inst;
    inst.voice.sustain = 0.6;
    if (!ReadWave(w[2], &inst.voice))
        return *why = "unknown wave \"" + w[2] + "\"", false;
    // hit= sets a field of the Instrument, not of its Voice, so it is kept out of the words passed
    // to ReadOptions.
    std::vector<std::string> options { w[0] };
    for (size_t k = 3; k < w.size(); ++k)
        if (w[k].rfind("hit=", 0) != 0)
            options.push_back(w[k]);
        else if (!ParsePitch(w[k].substr(4), &inst.pitch))
            return *why = "bad hit pitch \"" + w[k] + "\"", false;
    if (!ReadOptions(options, 1, &inst.voice, nullptr, why))
        return false;
    score->instruments[w[1]] = inst;
    return true;
}

// music PATH / tempo BPM / steps PER_BEAT / instrument NAME WAVE [options] /
// pattern NAME WORDS... / track INSTRUMENT PATTERN... / end
bool ReadScore(const std::vector<Line>& block, Score* score, std::string* why, int* bad)
{
    // Entry 0 is the music header, which ReadMusic reads. Setting bad before the checks lets a
    // failure name this line.
    for (size_t i = 1; i < block.size(); ++i)
    {
        const auto& w = block[i].words;
        *bad = block[i].number;
        if (w[0] == "tempo" && w.size() == 2 && ToDouble(w[1], &score->tempo) && score->tempo > 0)
            continue;
        if (w[0] == "steps" && w.size() == 2 && ToDouble(w[1], &score->perBeat) && score->perBeat > 0)
            continue;
        if (w[0] == "instrument" && w.size() >= 3)
        {
            if (!ReadInstrument(w, score, why))
                return false;
            continue;
        }
        if (w[0] == "pattern" && w.size() >= 3)
        {
            auto& words = score->patterns[w[1]];
            words.insert(words.end(), w.begin() + 2, w.end()); // a second line goes on the same pattern
            continue;
        }
        if (w[0] == "track" && w.size() >= 3)
        {
            score->tracks.push_back({ w[1], std::vector<std::string>(w.begin() + 2, w.end()), block[i].number });
            continue;
        }
        // A known word with a bad value also ends up here, for example "tempo 0".
        return *why = "expected tempo, steps, instrument, pattern or track", false;
    }
    return true;
}

using Lane = std::pair<const Instrument*, std::vector<Step>>;

// Each track's steps, checked against the instruments and patterns.
bool ReadLanes(const Score& score, std::vector<Lane>* lanes, std::string* why, int* bad)
{
    for (const auto& [name, names, line] : score.tracks)
    {
        *bad = line;
        const auto inst = score.instruments.find(name);
        if (inst == score.instruments.end())
            return *why = "track of unknown instrument " + name, false;
        std::vector<Step> steps;
        for (const auto& p : names)
        {
            const auto pattern = score.patterns.find(p);
            if (pattern == score.patterns.end())
                return *why = "unknown pattern " + p, false;
            for (const auto& word : pattern->second)
            {
                Step step;
                if (!ReadStep(word, inst->second.pitch, &step))
                    return *why = "pattern " + p + ": bad step \"" + word + "\"", false;
                steps.push_back(step);
            }
        }
        // Neither a track nor a pattern is accepted without at least one word after its name, so a
        // lane has at least one step; ReadMusic divides by that count.
        lanes->push_back({ &inst->second, std::move(steps) });
    }
    return true;
}

} // namespace

bool ReadMusic(const std::vector<Line>& block, Clip* clip, std::string* why, int* bad)
{
    if (block[0].words.size() < 3 || !ReadClipKind(block[0].words, 2, clip))
        return *bad = block[0].number, *why = "expected \"music PATH KIND [played=VOLUME]\"", false;
    clip->path = block[0].words[1];
    clip->looped = true;
    Score score;
    std::vector<Lane> lanes;
    if (!ReadScore(block, &score, why, bad) || !ReadLanes(score, &lanes, why, bad))
        return false;
    // Shorter tracks repeat to the length of the longest.
    size_t longest = 0;
    for (const auto& lane : lanes)
        longest = std::max(longest, lane.second.size());
    if (longest == 0)
        return *bad = block[0].number, *why = "music without tracks", false;
    // lanes and score.tracks run in the same order, so i finds the line to blame. With a longest
    // track of 16 steps, one of 4 or 8 passes and one of 6 fails, as its last repeat would be cut
    // off at the seam.
    for (size_t i = 0; i < lanes.size(); ++i)
        if (longest % lanes[i].second.size() != 0)
            return *bad = score.tracks[i].line,
                   *why = "a track of " + std::to_string(lanes[i].second.size()) + " steps does not divide "
                       + std::to_string(longest),
                   false;
    const double stepSeconds = 60.0 / score.tempo / score.perBeat;
    // The whole loop is rounded to samples once; rounding each step would let the error add up.
    clip->samples.assign(static_cast<size_t>(std::llround(longest * stepSeconds * kRate)), 0.0f);
    unsigned seed = 1;
    for (const auto& [inst, steps] : lanes)
        for (size_t s = 0; s < longest; ++s)
        {
            const Step& step = steps[s % steps.size()];
            // Rests and holds both have no pitches, so a hold after a rest is silent too.
            if (step.pitches.empty())
                continue;
            size_t length = 1;
            // "C4 - - ." gives C4 a length of 3 steps. The index wraps, so a hold at the start of
            // a track can lengthen its last note across the seam.
            while (length < longest && steps[(s + length) % steps.size()].hold)
                ++length;
            // Each note takes a seed of its own, and the fixed order gives the same score the same
            // seeds.
            for (double hz : step.pitches) // the loop is seamless: tails wrap round to the start
                AddNote(clip->samples, inst->voice, s * stepSeconds, length * stepSeconds, hz, hz, true, seed++);
        }
    return true;
}

} // namespace soundgen
