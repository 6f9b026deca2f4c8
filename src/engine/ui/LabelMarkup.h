#pragma once

#include "engine/render/RenderTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// A label's text with its markup taken out.
struct ParsedText
{
    std::string plain; // the text without markup
    std::vector<TextRun> runs; // the same text in pieces of one colour
};

// The labels' colour markup: "[RRGGBB]" (hex, either case) starts a colour, "[-]" goes back
// to the colour before it; colours nest. Any other bracket is text.
class LabelMarkup
{
public:
    // Text outside any colour tag gets the base colour; runs carry alpha 1 (alpha is the label's).
    static ParsedText Parse(std::string_view text, const Color& base);
    // The first count characters (UTF-8 code points) of the runs.
    static std::vector<TextRun> Truncate(const std::vector<TextRun>& runs, int count);
    static int CountCharacters(std::string_view utf8);
};

} // namespace engine
