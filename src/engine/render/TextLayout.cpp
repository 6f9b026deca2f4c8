/*
 * Breaks runs of UTF-8 text into measured lines of coloured pieces. LayoutText decodes the runs
 * one code point at a time and feeds them to a LineBuilder, which closes its open line on a
 * newline, on overflow or at the end. Glyphs hold byte ranges into the runs instead of text, so
 * the runs must outlive the builder. LayoutTextBlock adds the overall size.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine
{

namespace
{

struct Glyph
{
    std::size_t run;
    std::size_t begin; // bytes in the run's text
    std::size_t end;
    int advance;
    bool space;
};

class LineBuilder
{
public:
    LineBuilder(const std::vector<TextRun>& runs, int wrapWidth)
        : m_runs(runs)
        , m_wrapWidth(wrapWidth)
    {
    }

    void Add(const Glyph& glyph)
    {
        // One wrap may not be enough, as the part carried over can still be too wide; each pass
        // shortens the line, so the loop ends. An empty line takes the glyph even if it is wider
        // than wrapWidth. With wrapWidth 50 and advances of 10, the "e" of "abc def" makes 60:
        // "abc" is emitted and "d" (10) stays.
        while (m_wrapWidth > 0 && !m_line.empty() && m_width + glyph.advance > m_wrapWidth)
            Wrap(glyph.space);
        // m_wrapped holds only until a glyph is stored or a newline comes, so spaces that open the
        // text or follow "\n" are kept.
        if (glyph.space && m_line.empty() && !m_lines.empty() && m_wrapped)
            return; // a space that starts a wrapped line would only push it right
        m_line.push_back(glyph);
        m_width += glyph.advance;
        m_wrapped = false;
    }

    void Break()
    {
        // An empty line is emitted too, which keeps blank lines and gives empty text one line of
        // width 0.
        Emit(m_line.size());
        m_line.clear();
        m_width = 0;
        m_wrapped = false;
    }

    std::vector<TextLine> Finish()
    {
        Break();
        return std::move(m_lines);
    }

private:
    void Wrap(bool atSpace)
    {
        std::size_t cut = m_line.size();
        // An overflowing space ends the line itself. Otherwise the last space is searched for from
        // the end; without one, cut stays at the line's end.
        if (!atSpace)
            for (std::size_t i = m_line.size(); i-- > 0;)
                if (m_line[i].space)
                {
                    cut = i;
                    break;
                }
        Emit(cut);
        // What followed the space moves to the next line; the space itself is dropped.
        const std::size_t rest = cut < m_line.size() ? cut + 1 : cut;
        m_line.erase(m_line.begin(), m_line.begin() + static_cast<std::ptrdiff_t>(rest));
        m_width = 0;
        for (const auto& g : m_line)
            m_width += g.advance;
        m_wrapped = true;
    }

    void Emit(std::size_t count)
    {
        TextLine line;
        int x = 0;
        for (std::size_t i = 0; i < count; ++i)
        {
            const Glyph& g = m_line[i];
            if (line.pieces.empty() || line.pieces.back().run != g.run)
                line.pieces.push_back({ g.run, {}, x, 0 });
            auto& piece = line.pieces.back();
            piece.text.append(m_runs[g.run].text, g.begin, g.end - g.begin);
            piece.width += g.advance;
            x += g.advance;
        }
        line.width = x;
        m_lines.push_back(std::move(line));
    }

    const std::vector<TextRun>& m_runs;
    int m_wrapWidth;
    std::vector<Glyph> m_line;
    int m_width = 0;
    bool m_wrapped = false;
    std::vector<TextLine> m_lines;
};

} // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int length = 0;
    char32_t cp = 0;
    // The lead byte's top bits give the length and its low bits start the value: EA B0 80 gives
    // 0xA, then 0x2B0, then U+AC00.
    if (lead < 0x80)
        length = 1, cp = lead;
    else if ((lead & 0xE0) == 0xC0)
        length = 2, cp = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, cp = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, cp = lead & 0x07;
    if (length == 0 || pos + length > text.size())
    {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i < length; ++i)
    {
        if ((byte(pos + i) & 0xC0) != 0x80)
        {
            // Only the lead byte is skipped, so a valid character right after it is still read.
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    pos += length;
    return cp;
}

std::vector<TextLine> LayoutText(const std::vector<TextRun>& runs, const GlyphAdvance& advance, int wrapWidth)
{
    LineBuilder builder(runs, wrapWidth);
    for (std::size_t r = 0; r < runs.size(); ++r)
    {
        const std::string_view text = runs[r].text;
        std::size_t pos = 0;
        while (pos < text.size())
        {
            const std::size_t begin = pos;
            const char32_t cp = NextCodePoint(text, pos);
            if (cp == U'\n')
                builder.Break();
            else if (cp != U'\r')
                builder.Add({ r, begin, pos, advance(cp), cp == U' ' });
        }
    }
    return builder.Finish();
}

TextBlock LayoutTextBlock(
    const std::vector<TextRun>& runs, const GlyphAdvance& advance, int wrapWidth, int lineHeight, int lineGap)
{
    TextBlock block;
    block.lines = LayoutText(runs, advance, wrapWidth);
    block.lineStep = lineHeight + lineGap;
    for (const auto& line : block.lines)
        block.width = std::max(block.width, line.width);
    const int count = static_cast<int>(block.lines.size());
    // The gap lies only between lines: 3 lines of height 20 with gap 4 give 2 * 24 + 20 = 68.
    block.height = count == 0 ? 0 : (count - 1) * block.lineStep + lineHeight;
    return block;
}

} // namespace engine
