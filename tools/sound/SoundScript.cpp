/*
 * Turns text descriptions of sounds into clips ready for mastering. ReadSoundFile splits a file
 * into lines of words, stores each "kind" line at once and gathers an "effect" or "music" block up
 * to its "end" before handing it to the matching reader. An effect is rendered here: its voice
 * lines become notes, and AddNote mixes these into one buffer. The block readers report a reason
 * and a line number, and ReadSoundFile puts the path in front. A clip's kind is only stored as a
 * name, so it may be defined after the clip.
 */
#include "SoundScript.h"

#include "Synth.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace soundgen
{

// The whole text has to be a number: strtod stops at the first character it cannot use, so "0.5x"
// fails. Empty text needs its own test, because there strtod stops at the terminator as well.
// `value` is written even on failure.
bool ToDouble(const std::string& text, double* value)
{
    char* end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0';
}

// Reads "key=value" options into the voice; repeat settings go to the optional out-values.
bool ReadOptions(const std::vector<std::string>& words, size_t from, Voice* voice, std::map<std::string, double>* extra,
    std::string* why)
{
    for (size_t i = from; i < words.size(); ++i)
    {
        const auto eq = words[i].find('=');
        double v = 0;
        // The comma expression sets the message and then yields false, a form used for errors
        // throughout these readers.
        if (eq == std::string::npos || !ToDouble(words[i].substr(eq + 1), &v))
            return *why = "expected key=number, not \"" + words[i] + "\"", false;
        const auto key = words[i].substr(0, eq);
        // The floor of 0.0005 s keeps about 11 samples of ramp at 22050 Hz, so a note cannot jump
        // straight to full level. A negative release becomes 0, as AddNote adds it to the note's
        // length. With a null `extra`, the repeat keys end up as unknown options.
        if (key == "vol")
            voice->volume = v;
        else if (key == "duty")
            voice->duty = v;
        else if (key == "a")
            voice->attack = std::max(v, 0.0005);
        else if (key == "d")
            voice->decay = std::max(v, 0.0005);
        else if (key == "s")
            voice->sustain = v;
        else if (key == "r")
            voice->release = std::max(v, 0.0);
        else if (key == "lp")
            voice->lowpass = v;
        else if (key == "vib")
            voice->vibratoHz = v;
        else if (key == "vibd")
            voice->vibratoSemitones = v;
        else if (extra && (key == "rep" || key == "every" || key == "step" || key == "seed"))
            (*extra)[key] = v;
        else
            return *why = "unknown option \"" + key + "\"", false;
    }
    return true;
}

bool ReadWave(const std::string& word, Voice* voice)
{
    static const std::map<std::string, Wave> waves { { "square", Wave::Square }, { "triangle", Wave::Triangle },
        { "sine", Wave::Sine }, { "saw", Wave::Saw }, { "noise", Wave::Noise } };
    const auto found = waves.find(word);
    if (found == waves.end())
        return false;
    voice->wave = found->second;
    return true;
}

namespace
{

// effect NAME KIND [played=V] / WAVE START DUR F0 F1 VOL [options] ... / end
bool ReadEffect(const std::vector<Line>& block, Clip* clip, std::string* why, int* bad)
{
    // block[0] is the "effect" line and the rest are voices; the "end" line has already been
    // removed by the caller.
    const auto& head = block[0].words;
    if (head.size() < 3 || !ReadClipKind(head, 2, clip))
        return *bad = block[0].number, *why = "expected \"effect NAME KIND [played=VOLUME]\"", false;
    clip->path = "Sound/Effect/" + head[1];
    double length = 0;
    struct Note
    {
        Voice voice;
        double start, dur, f0, f1;
        unsigned seed;
    };
    std::vector<Note> notes;
    for (size_t i = 1; i < block.size(); ++i)
    {
        // Set before parsing, so that every failure below names this voice's line.
        const auto& w = block[i].words;
        *bad = block[i].number;
        Note note {};
        double volume = 0;
        if (w.size() < 6 || !ReadWave(w[0], &note.voice) || !ToDouble(w[1], &note.start) || !ToDouble(w[2], &note.dur)
            || !ParsePitch(w[3], &note.f0) || !ParsePitch(w[4], &note.f1) || !ToDouble(w[5], &volume))
            return *why = "expected \"WAVE START SECONDS PITCH PITCH VOLUME [options]\"", false;
        // These defaults must come before ReadOptions, which may override them, even the volume
        // column through "vol". As decay lasts the whole note and sustain stays 0, a plain voice
        // fades almost to silence by its end: a 0.1 s note has 3% left, which the 10 ms release
        // removes.
        note.voice.volume = volume;
        note.voice.attack = 0.003;
        note.voice.decay = note.dur;
        note.voice.release = 0.01;
        std::map<std::string, double> extra { { "rep", 1 }, { "every", 0 }, { "step", 0 }, { "seed", 1 } };
        if (!ReadOptions(w, 6, &note.voice, &extra, why))
            return false;
        // A fractional count is cut, so rep=2.9 plays twice and anything below 1 adds no note.
        // With rep=3 every=0.1 step=12 the copies start 0, 0.1 and 0.2 s later at 1, 2 and 4 times
        // the pitch.
        for (int r = 0; r < static_cast<int>(extra["rep"]); ++r)
        {
            Note copy = note;
            copy.start += r * extra["every"];
            const double shift = std::pow(2.0, r * extra["step"] / 12.0);
            copy.f0 *= shift;
            copy.f1 *= shift;
            // Each copy gets its own seed, so repeated noise hits are not identical.
            copy.seed = static_cast<unsigned>(extra["seed"]) + r;
            length = std::max(length, copy.start + copy.dur + copy.voice.release);
            notes.push_back(copy);
        }
    }
    // Also reached when every voice had a repeat count below 1. `bad` goes back to the block's
    // first line, since it still names the last voice.
    if (notes.empty())
        return *bad = block[0].number, *why = "an effect needs at least one voice", false;
    // The buffer is sized only after all voices are known, because AddNote drops what falls
    // outside it. The extra sample covers AddNote rounding start and length separately, which can
    // add up to one sample.
    clip->samples.assign(static_cast<size_t>(std::ceil(length * kRate)) + 1, 0.0f);
    for (const auto& n : notes)
        AddNote(clip->samples, n.voice, n.start, n.dur, n.f0, n.f1, false, n.seed);
    return true;
}

// kind NAME LUFS [played=V]
bool ReadKind(const Line& line, std::map<std::string, Kind>* kinds)
{
    const auto& w = line.words;
    Kind kind;
    // The target must be below 0 LUFS; 7 is the length of "played=".
    if (w.size() < 3 || w.size() > 4 || !ToDouble(w[2], &kind.lufs) || kind.lufs >= 0
        || (w.size() == 4 && (w[3].rfind("played=", 0) != 0 || !ToDouble(w[3].substr(7), &kind.played))))
        return false;
    // emplace comes last, so a rejected line adds nothing, and it refuses a name already in the
    // map, even one from an earlier file read into the same map.
    return kind.played > 0 && kind.played <= 1 && kinds->emplace(w[1], kind).second;
}

} // namespace

// Accepts one or two words from `from` on and nothing after them. An explicit played=0 is refused,
// which leaves 0 free to mean that the clip names no volume of its own.
bool ReadClipKind(const std::vector<std::string>& words, size_t from, Clip* clip)
{
    if (words.size() <= from || words.size() > from + 2)
        return false;
    clip->kind = words[from];
    if (words.size() == from + 1)
        return true;
    const std::string& played = words[from + 1];
    return played.rfind("played=", 0) == 0 && ToDouble(played.substr(7), &clip->played) && clip->played > 0
        && clip->played <= 1;
}

bool ReadSoundFile(
    const std::string& path, std::vector<Clip>* clips, std::map<std::string, Kind>* kinds, std::string* error)
{
    std::ifstream in(path);
    if (!in)
        return *error = path + ": cannot open", false;
    std::vector<Line> block;
    std::string text;
    // The count goes up for skipped comments and blank lines too, so that errors match the file.
    for (int number = 1; std::getline(in, text); ++number)
    {
        if (const auto first = text.find_first_not_of(" \t"); first != std::string::npos && text[first] == '#')
            continue; // a comment line ('#' inside a line is a sharp)
        std::istringstream words(text);
        Line line { number, {} };
        for (std::string w; words >> w;)
            line.words.push_back(w);
        if (line.words.empty())
            continue;
        const auto& first = line.words[0];
        // Only recognised between blocks; inside one, the line goes to the block's reader like any
        // other.
        if (block.empty() && first == "kind")
        {
            if (!ReadKind(line, kinds))
                return *error = path + ":" + std::to_string(number)
                           + ": expected \"kind NAME LUFS [played=VOLUME]\", once per name",
                       false;
            continue;
        }
        if (block.empty() && first != "effect" && first != "music")
            return *error = path + ":" + std::to_string(number) + ": expected \"kind\", \"effect\" or \"music\"", false;
        block.push_back(line);
        if (first != "end")
            continue;
        Clip clip;
        clip.where = path + ":" + std::to_string(block[0].number);
        std::string why;
        // Starts at the opening line, so a reader that fails without setting it still names a real
        // place.
        int bad = block[0].number;
        const bool ok = block[0].words[0] == "effect"
            ? ReadEffect(std::vector<Line>(block.begin(), block.end() - 1), &clip, &why, &bad)
            : ReadMusic(std::vector<Line>(block.begin(), block.end() - 1), &clip, &why, &bad);
        if (!ok)
            return *error = path + ":" + std::to_string(bad) + ": " + why, false;
        clips->push_back(std::move(clip));
        block.clear();
    }
    // Reports where the open block began, as the end of the file would not show which one lacks
    // its "end".
    if (!block.empty())
        return *error = path + ":" + std::to_string(block[0].number) + ": no \"end\" for this block", false;
    return true;
}

} // namespace soundgen
