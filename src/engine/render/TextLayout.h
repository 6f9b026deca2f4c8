#pragma once

#include "engine/render/RenderTypes.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// Part of one line drawn in the colour of one run.
struct TextPiece
{
    std::size_t run = 0;
    std::string text;
    int x = 0;
    int width = 0;
};

struct TextLine
{
    std::vector<TextPiece> pieces;
    int width = 0;
};

// Width of one character in the units of the layout (font pixels, or an estimate).
using GlyphAdvance = std::function<int(char32_t)>;

// Reads one UTF-8 character at pos and moves past it; a broken byte reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

// Splits the runs into lines no wider than wrapWidth (0: no limit), breaking at a space where
// one is on the line and between characters otherwise (Korean lines often have no space to
// break at). "\n" always breaks.
std::vector<TextLine> LayoutText(const std::vector<TextRun>& runs, const GlyphAdvance& advance, int wrapWidth);

// The lines with the size of the block they fill, lines lineStep apart.
struct TextBlock
{
    std::vector<TextLine> lines;
    int width = 0;
    int height = 0;
    int lineStep = 0;
    bool IsEmpty() const { return width == 0; }
};

TextBlock LayoutTextBlock(
    const std::vector<TextRun>& runs, const GlyphAdvance& advance, int wrapWidth, int lineHeight, int lineGap);

} // namespace engine
