/*
 * Splits label text into plain text and coloured runs with a stack of colours, and cuts or counts
 * text by UTF-8 code points. Truncate works on runs such as Parse makes and counts characters the
 * same way as CountCharacters.
 */
#include "engine/ui/LabelMarkup.h"

#include <optional>

namespace engine
{

namespace
{
// Returns 0 to 15, or -1 for any other character, which makes ColorTag reject the whole tag.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "[RRGGBB]" at the start of text.
std::optional<Color> ColorTag(std::string_view text)
{
    // The size test comes first, so the fixed positions up to 7 are in range.
    if (text.size() < 8 || text[0] != '[' || text[7] != ']')
        return std::nullopt;
    int value[6];
    for (int i = 0; i < 6; ++i)
        if ((value[i] = HexDigit(text[1 + i])) < 0)
            return std::nullopt;
    // Two digits make one byte: "80" is 8 * 16 + 0 = 128.
    return Color::FromRgb(static_cast<std::uint8_t>(value[0] * 16 + value[1]),
        static_cast<std::uint8_t>(value[2] * 16 + value[3]), static_cast<std::uint8_t>(value[4] * 16 + value[5]));
}

bool IsContinuationByte(char c)
{
    // In UTF-8 each byte of a character after its first has the top bits 10.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

ParsedText LabelMarkup::Parse(std::string_view text, const Color& base)
{
    ParsedText out;
    Color opaqueBase = base;
    opaqueBase.a = 1.0f;
    // The base colour is never popped, so back() stays valid even after surplus "[-]" tags.
    std::vector<Color> stack { opaqueBase };
    auto append = [&](std::string_view piece)
    {
        out.plain.append(piece);
        // Pieces of equal colour join one run, so a bracket in plain text doesn't split it.
        if (out.runs.empty() || !(out.runs.back().color == stack.back()))
            out.runs.push_back({ std::string(), stack.back() });
        out.runs.back().text.append(piece);
    };
    std::size_t i = 0;
    while (i < text.size())
    {
        if (text[i] == '[')
        {
            if (text.substr(i, 3) == "[-]")
            {
                if (stack.size() > 1)
                    stack.pop_back();
                i += 3;
                continue;
            }
            if (const auto color = ColorTag(text.substr(i)))
            {
                stack.push_back(*color);
                i += 8;
                continue;
            }
        }
        // The search starts after i, so a bracket that begins no tag is added as text and the loop
        // still moves on.
        const std::size_t next = text.find('[', i + 1);
        const std::size_t end = next == std::string_view::npos ? text.size() : next;
        append(text.substr(i, end - i));
        i = end;
    }
    return out;
}

std::vector<TextRun> LabelMarkup::Truncate(const std::vector<TextRun>& runs, int count)
{
    std::vector<TextRun> out;
    for (const TextRun& run : runs)
    {
        if (count <= 0)
            break;
        std::size_t cut = 0;
        while (cut < run.text.size() && count > 0)
        {
            ++cut;
            // Takes the character's remaining bytes too, so the cut can't split it: a two-byte
            // letter uses up one count.
            while (cut < run.text.size() && IsContinuationByte(run.text[cut]))
                ++cut;
            --count;
        }
        out.push_back({ run.text.substr(0, cut), run.color });
    }
    return out;
}

int LabelMarkup::CountCharacters(std::string_view utf8)
{
    int count = 0;
    for (char c : utf8)
        if (!IsContinuationByte(c))
            ++count;
    return count;
}

} // namespace engine
