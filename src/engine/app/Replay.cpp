/*
 * Turns a recorded session into line-based text and back. WriteReplay puts out a header with the
 * layout number, then one line per record: a verb and its space-separated tokens. ReadReplay
 * checks the header itself and hands each later non-empty line to a Reader, which fills the Replay
 * and answers with a text at the first fault. The frame count has to come before the frame lines,
 * whose frame numbers are checked against it, and an end line has to close the text. A change to a
 * line's form must be made in both the writer and the Reader.
 */
#include "engine/app/Replay.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine
{

namespace
{

constexpr std::string_view kMagic = "replay";
// Longer than a week of play at 60 frames a second: anything beyond is damage.
constexpr long long kMaxFrames = 60LL * 60 * 60 * 24 * 8;
// Inputs are stored as the enum's plain integer, so reordering the enum changes what saved replays
// mean, and a type added after NextFocus is refused on reading until this bound moves.
constexpr int kLastInputType = static_cast<int>(InputEvent::Type::NextFocus);

// Texts go in one token: "%" and anything that is no printable character are written as %XX;
// the token begins with ':' so that an empty text still has one.
std::string Escape(std::string_view text)
{
    // Spaces must go because Split cuts at them, and newlines because ReadReplay ends a line
    // there: "a b%" becomes ":a%20b%25". Bytes from 0x80 up pass unchanged, so UTF-8 text stays as
    // it is.
    std::string out = ":";
    for (const char c : text)
    {
        // A plain char may be signed: a byte from 0x80 up would then be negative and be taken for
        // a control character.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f || c == '%')
        {
            // The percent sign, two digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", u);
            out += hex;
        }
        else
            out += c;
    }
    return out;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The reverse of Escape. A lone ":" gives an empty text, which callers must tell apart from no
// value, the answer to a damaged token.
std::optional<std::string> Unescape(std::string_view token)
{
    if (token.empty() || token.front() != ':')
        return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i < token.size(); ++i)
    {
        if (token[i] != '%')
        {
            out += token[i];
            continue;
        }
        // Both digits must lie inside the token: ":%4" has size 3, so at i = 1 the test 3 >= 3
        // refuses it, while ":%41" passes.
        if (i + 2 >= token.size())
            return std::nullopt;
        const int high = HexDigit(token[i + 1]);
        const int low = HexDigit(token[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        // Passes over the two digits; the loop's own step passes the percent sign.
        i += 2;
    }
    return out;
}

// Floats go in their shortest form that reads back exactly.
std::string FloatText(float value)
{
    // Enough for the shortest form of any float. Unlike printf, to_chars ignores the locale, so no
    // decimal comma can get into the text.
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

// The whole token must be the number: "12x", an empty token and a value that does not fit T all
// give none.
template <typename T> std::optional<T> Number(std::string_view token, int base = 10)
{
    T value {};
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value, base);
    if (ec != std::errc() || end != token.data() + token.size() || token.empty())
        return std::nullopt;
    return value;
}

// from_chars also reads "inf" and "nan", hence the extra test for a finite value.
std::optional<float> FiniteFloat(std::string_view token)
{
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc() || end != token.data() + token.size() || token.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The result has at least one word, so callers may use front() even for an empty line. Two spaces
// in a row, or one at the end, give an empty word, which throws off the word count that
// Reader::Line tests.
std::vector<std::string_view> Split(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= line.size())
    {
        const std::size_t space = line.find(' ', start);
        const std::size_t end = space == std::string_view::npos ? line.size() : space;
        words.push_back(line.substr(start, end - start));
        if (space == std::string_view::npos)
            break;
        start = space + 1;
    }
    return words;
}

// Reads the lines one by one; the first fault ends the reading.
class Reader
{
public:
    explicit Reader(Replay& replay)
        : m_replay(replay)
    {
    }

    // Empty when the line was read, else what is wrong with it.
    std::string Line(std::string_view line)
    {
        const auto words = Split(line);
        const std::string_view verb = words.front();
        if (m_ended)
            return "text after the end";
        // The word count is part of the match: a fact line with a token too many falls through to
        // the unknown-line answer below.
        if (verb == "fact" && words.size() == 3)
            return Fact(words);
        if (verb == "store" && words.size() == 4)
            return Store(words);
        if (verb == "frames" && words.size() == 2)
            return Frames(words[1]);
        if (verb == "final" && words.size() == 2)
        {
            const auto text = Unescape(words[1]);
            if (!text)
                return "a damaged text";
            m_replay.finalState = *text;
            return {};
        }
        if (verb == "end" && words.size() == 1)
        {
            m_ended = true;
            // The frame count is required, but a missing final line is no fault; finalState then
            // stays empty.
            return m_framesRead ? std::string() : "no frame count";
        }
        const bool frameLine = verb == "t" || verb == "c" || verb == "screen" || verb == "i" || verb == "d";
        if (frameLine && !m_framesRead)
            return "a frame line before the frame count";
        return frameLine ? FrameLine(words) : "an unknown line: " + std::string(verb);
    }
    bool Ended() const { return m_ended; }

private:
    std::string Fact(const std::vector<std::string_view>& words)
    {
        const auto name = Unescape(words[1]);
        const auto value = Unescape(words[2]);
        if (!name || !value)
            return "a damaged fact";
        m_replay.facts.emplace_back(*name, *value);
        return {};
    }

    std::string Store(const std::vector<std::string_view>& words)
    {
        const auto key = Unescape(words[2]);
        if (!key)
            return "a damaged key";
        // The type letter is needed because the value alone does not tell: the int 1 and the float
        // 1 are both written as "1".
        if (words[1] == "i")
        {
            // The comma drops emplace_back's result and returns the empty text that means success;
            // a value that does not parse goes on to the fault at the end.
            if (const auto value = Number<int>(words[3]))
                return m_replay.store.emplace_back(*key, *value), std::string();
        }
        else if (words[1] == "f")
        {
            if (const auto value = FiniteFloat(words[3]))
                return m_replay.store.emplace_back(*key, *value), std::string();
        }
        else if (words[1] == "s")
        {
            if (const auto value = Unescape(words[3]))
                return m_replay.store.emplace_back(*key, *value), std::string();
        }
        return "a damaged store entry";
    }

    std::string Frames(std::string_view word)
    {
        // Read wider than the int it ends in, so the limit is tested before the cast; kMaxFrames
        // is 41472000, which fits an int. A second count is refused, as earlier frame lines were
        // checked against the first.
        const auto frames = Number<long long>(word);
        if (!frames || *frames < 0 || *frames > kMaxFrames || m_framesRead)
            return "a bad frame count";
        m_replay.frames = static_cast<int>(*frames);
        m_framesRead = true;
        return {};
    }

    // The frame of a frame line: within the session, and not before the one of the line before.
    std::optional<int> FrameOf(std::string_view word, int& last, bool afterTick) const
    {
        const auto frame = Number<int>(word);
        // With 10 frames, lines that act before a tick may name frames 0 to 9, but a digest is
        // taken after a tick and may name 10.
        const int limit = afterTick ? m_replay.frames : m_replay.frames - 1;
        if (!frame || *frame < last || *frame < 0 || *frame > limit)
            return std::nullopt;
        last = *frame;
        return frame;
    }

    std::string FrameLine(const std::vector<std::string_view>& words)
    {
        const std::string_view verb = words.front();
        if (verb == "t" && words.size() == 3)
        {
            const auto frame = FrameOf(words[1], m_lastTime, false);
            const auto seconds = FiniteFloat(words[2]);
            if (!frame || !seconds || *seconds < 0.0f)
                return "a bad frame time";
            m_replay.frameTimes.push_back({ *frame, *seconds });
            return {};
        }
        if (verb == "c" && words.size() == 3)
        {
            const auto frame = FrameOf(words[1], m_lastClock, false);
            const auto seconds = Number<std::int64_t>(words[2]);
            if (!frame || !seconds)
                return "a bad clock";
            m_replay.clocks.push_back({ *frame, *seconds });
            return {};
        }
        if (verb == "screen" && words.size() == 4)
        {
            const auto frame = FrameOf(words[1], m_lastScreen, false);
            const auto width = Number<int>(words[2]);
            const auto height = Number<int>(words[3]);
            if (!frame || !width || !height || *width <= 0 || *height <= 0 || *width > 65536 || *height > 65536)
                return "a bad screen size";
            m_replay.screens.push_back({ *frame, *width, *height });
            return {};
        }
        if (verb == "i" && words.size() == 5)
        {
            const auto frame = FrameOf(words[1], m_lastInput, false);
            const auto type = Number<int>(words[2]);
            const auto x = FiniteFloat(words[3]);
            const auto y = FiniteFloat(words[4]);
            if (!frame || !type || *type < 0 || *type > kLastInputType || !x || !y)
                return "a bad input";
            m_replay.inputs.push_back({ *frame, { static_cast<InputEvent::Type>(*type), *x, *y } });
            return {};
        }
        if (verb == "d" && words.size() == 3)
        {
            const auto frame = FrameOf(words[1], m_lastCheck, true);
            // The number is parsed only to prove that the 16 characters are hex digits; the digest
            // is kept and compared as text.
            if (!frame || words[2].size() != 16 || !Number<std::uint64_t>(words[2], 16))
                return "a bad state digest";
            m_replay.checks.push_back({ *frame, std::string(words[2]) });
            return {};
        }
        return "a damaged line: " + std::string(verb);
    }

    // Owned by the caller. After a fault it is left partly filled, and ReadReplay then drops it.
    Replay& m_replay;
    bool m_framesRead = false;
    bool m_ended = false;
    // One mark per kind of line, so kinds may be mixed freely while each list still ends up sorted
    // by frame. Equal frames are allowed: several inputs can fall in one frame.
    int m_lastTime = 0;
    int m_lastClock = 0;
    int m_lastScreen = 0;
    int m_lastInput = 0;
    int m_lastCheck = 0;
};

} // namespace

// A linear search where the first of equal names wins. The pointer leads into facts and holds only
// until that list changes; null when the name is absent.
const std::string* Replay::Fact(std::string_view name) const
{
    for (const auto& [key, value] : facts)
        if (key == name)
            return &value;
    return nullptr;
}

std::string WriteReplay(const Replay& replay)
{
    std::string out = std::string(kMagic) + " " + std::to_string(replay.format) + "\n";
    for (const auto& [name, value] : replay.facts)
        out += "fact " + Escape(name) + " " + Escape(value) + "\n";
    for (const auto& [key, value] : replay.store)
    {
        if (const int* i = std::get_if<int>(&value))
            out += "store i " + Escape(key) + " " + std::to_string(*i) + "\n";
        else if (const float* f = std::get_if<float>(&value))
            out += "store f " + Escape(key) + " " + FloatText(*f) + "\n";
        else
            out += "store s " + Escape(key) + " " + Escape(std::get<std::string>(value)) + "\n";
    }
    // Has to precede the t, c, screen, i and d lines, which the Reader refuses until it knows the
    // count.
    out += "frames " + std::to_string(replay.frames) + "\n";
    for (const auto& t : replay.frameTimes)
        out += "t " + std::to_string(t.frame) + " " + FloatText(t.seconds) + "\n";
    for (const auto& c : replay.clocks)
        out += "c " + std::to_string(c.frame) + " " + std::to_string(c.seconds) + "\n";
    for (const auto& s : replay.screens)
        out += "screen " + std::to_string(s.frame) + " " + std::to_string(s.width) + " " + std::to_string(s.height)
            + "\n";
    for (const auto& i : replay.inputs)
        out += "i " + std::to_string(i.frame) + " " + std::to_string(static_cast<int>(i.event.type)) + " "
            + FloatText(i.event.x) + " " + FloatText(i.event.y) + "\n";
    for (const auto& d : replay.checks)
        out += "d " + std::to_string(d.frame) + " " + d.digest + "\n";
    // A state of many lines still takes one line here, since Escape encodes its newlines.
    out += "final " + Escape(replay.finalState) + "\n";
    out += "end\n";
    return out;
}

std::optional<Replay> ReadReplay(std::string_view text, std::string& error)
{
    Replay replay;
    Reader reader(replay);
    int number = 0;
    std::size_t start = 0;
    while (start < text.size())
    {
        const std::size_t newline = text.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        std::string_view line = text.substr(start, end - start);
        // After a last line without a newline this lands one past the size, which ends the loop.
        start = end + 1;
        ++number;
        // Lets a text with Windows line ends be read as well.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (number == 1)
        {
            const auto words = Split(line);
            const auto format = words.size() == 2 && words[0] == kMagic ? Number<int>(words[1]) : std::nullopt;
            if (!format)
            {
                error = "line 1: not a replay";
                return std::nullopt;
            }
            replay.format = *format;
            // Tested before any other line is read, since another layout's lines could be misread
            // as this one's.
            if (*format != Replay::kFormat)
            {
                error = "line 1: a replay of layout " + std::to_string(*format) + ", this program reads layout "
                    + std::to_string(Replay::kFormat);
                return std::nullopt;
            }
            continue;
        }
        if (line.empty())
            continue;
        if (const std::string fault = reader.Line(line); !fault.empty())
        {
            error = "line " + std::to_string(number) + ": " + fault;
            return std::nullopt;
        }
    }
    if (number == 0)
        error = "the file is empty";
    else if (!reader.Ended())
        error = "the replay is cut short (no end line)";
    else
        return replay;
    return std::nullopt;
}

std::vector<std::pair<std::string, StoreValue>> StoreEntries(const IKeyValueStore& store)
{
    std::vector<std::pair<std::string, StoreValue>> entries;
    for (const std::string& key : store.Keys())
        if (auto value = store.Get(key))
            entries.emplace_back(key, std::move(*value));
    return entries;
}

// Sets the entries on top of what the store holds; nothing is removed first, so start from an
// empty store for an exact copy.
void FillStore(IKeyValueStore& store, const std::vector<std::pair<std::string, StoreValue>>& entries)
{
    for (const auto& entry : entries)
    {
        const std::string& key = entry.first;
        if (const int* i = std::get_if<int>(&entry.second))
            store.SetInt(key, *i);
        else if (const float* f = std::get_if<float>(&entry.second))
            store.SetFloat(key, *f);
        else
            store.SetString(key, std::get<std::string>(entry.second));
    }
}

std::string StateDigest(std::string_view state)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : state)
    {
        // The cast prevents sign extension, which would flip the upper 56 bits for bytes from 0x80
        // up. The multiplication wraps at 64 bits, as the hash intends.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    char text[20];
    // Padded with zeros because the Reader accepts a digest of exactly 16 characters.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace engine
