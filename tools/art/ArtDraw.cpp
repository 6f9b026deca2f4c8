// The drawing steps of the art scripts.
#include "ArtScript.h"

#include <SDL_ttf.h>
#include <charconv>
#include <map>

namespace artgen
{
namespace
{

// What each step takes: i = whole number, c = colour key, n = picture name, * = any remaining words.
const std::map<std::string, std::string>& Shapes()
{
    // Draw reads the arguments by these letters, and the value of letter n lands in v[n]: for
    // "rect" v[0] to v[3] are numbers and v[4] is a colour. A new step also needs a branch in Draw
    // or DrawShape, because DrawShape returns true for a name it does not handle.
    static const std::map<std::string, std::string> shapes {
        { "grid", "ii" },
        { "rect", "iiiic" },
        { "box", "iiiicc" },
        { "line", "iiiic" },
        { "oval", "iiiic" },
        { "disc", "iiic" },
        { "pix", "*" },
        { "stamp", "nii*" },
        { "stampflip", "nii*" },
        { "shift", "ii" },
        { "flip", "" },
        { "recolor", "*" },
        { "outline", "c" },
        { "autooutline", "" },
        { "darken", "" },
        { "lighten", "" },
        { "dither", "iiiic" },
        { "noise", "iiiicii" },
        { "text", "*" },
        { "trim", "" },
        { "scale", "i" },
    };
    return shapes;
}

// The whole token must be a number that fits an int: "-3" passes, while "", "+3" and "12px" fail.
bool ToInt(const std::string& token, int* value)
{
    const auto* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, *value);
    return ec == std::errc() && ptr == end;
}

} // namespace

bool ArtScript::Draw(const std::vector<std::string>& args, std::string* why)
{
    const auto shape = Shapes().find(args[0]);
    // The comma form used throughout assigns the message to *why first and then returns false.
    if (shape == Shapes().end())
        return *why = "unknown step \"" + args[0] + "\"", false;
    const std::string& kinds = shape->second;
    // A trailing '*' makes the count a minimum: "nii*" needs 3 values and takes more, "*" alone
    // needs none, and "iiiic" needs exactly 5. The extra words are checked by the step itself.
    const bool open = !kinds.empty() && kinds.back() == '*';
    const size_t fixed = open ? kinds.size() - 1 : kinds.size();
    if (args.size() - 1 < fixed || (!open && args.size() - 1 != fixed))
        return *why = "\"" + args[0] + "\" takes " + std::to_string(fixed) + " values", false;
    // One slot for each fixed letter. The slot of an 'n' stays 0, as the picture goes into the
    // pointer below.
    std::vector<int> v(fixed, 0);
    const Canvas* picture = nullptr;
    for (size_t i = 0; i < fixed; ++i)
    {
        const auto& token = args[i + 1];
        if (kinds[i] == 'i' && !ToInt(token, &v[i]))
            return *why = "\"" + token + "\" is not a whole number", false;
        if (kinds[i] == 'c' && !Colour(token, &v[i], why))
            return false;
        if (kinds[i] == 'n' && !(picture = Find(token)))
            return *why = "unknown picture " + token, false;
    }
    const auto& op = args[0];
    if (op == "pix")
        return DrawPixels(args, why);
    // Both stamp shapes begin with 'n', so the loop has set picture by now and X and Y are v[1]
    // and v[2].
    if (op == "stamp" || op == "stampflip")
        return DrawStamp(args, *picture, v[1], v[2], why);
    if (op == "recolor")
        return Recolor(args, why);
    if (op == "text")
        return DrawText(args, why);
    return DrawShape(op, v, why);
}

// Relies on Draw for the number and kind of values, and on Step for an open picture. A disc is an
// oval around its centre: "disc 5 5 2" fills the box at 3,3 with size 5 x 5, the odd size giving
// it a middle pixel.
bool ArtScript::DrawShape(const std::string& op, const std::vector<int>& v, std::string* why)
{
    Canvas& c = *m_current;
    if (op == "grid")
    {
        // Draws nothing yet. Setting the row to 0 makes Run send what follows to GridRow until
        // "endgrid".
        m_gridX = v[0];
        m_gridY = v[1];
        m_gridRow = 0;
    }
    else if (op == "rect")
        c.Rect(v[0], v[1], v[2], v[3], v[4]);
    else if (op == "box")
    {
        // The frame is what remains of a full rectangle in the second colour after the first
        // colour fills the inside: a 10 x 6 box gets an 8 x 4 inside, one pixel in.
        c.Rect(v[0], v[1], v[2], v[3], v[5]);
        c.Rect(v[0] + 1, v[1] + 1, v[2] - 2, v[3] - 2, v[4]);
    }
    else if (op == "line")
        c.Line(v[0], v[1], v[2], v[3], v[4]);
    else if (op == "oval")
        c.Oval(v[0], v[1], v[2], v[3], v[4]);
    else if (op == "disc")
        c.Oval(v[0] - v[2], v[1] - v[2], 2 * v[2] + 1, 2 * v[2] + 1, v[3]);
    else if (op == "dither")
        c.Dither(v[0], v[1], v[2], v[3], v[4]);
    else if (op == "noise")
        c.Noise(v[0], v[1], v[2], v[3], v[4], v[5], static_cast<unsigned>(v[6]));
    else if (op == "shift")
        c.Shift(v[0], v[1]);
    else if (op == "flip")
        c.Flip();
    else if (op == "outline" || op == "autooutline")
        c.Outline(op == "outline" ? v[0] : -1, m_palette);
    else if (op == "darken" || op == "lighten")
        for (auto& p : c.px)
            p = static_cast<std::uint8_t>(op == "darken" ? m_palette.Darker(p) : m_palette.Lighter(p));
    else if (op == "trim")
        c.Trim();
    else if (op == "scale")
    {
        // The factor is checked before the products, which keeps them small. A picture 300 wide
        // can be scaled by 6 (1800) but not by 7 (2100).
        if (v[0] < 1 || v[0] > 10 || c.w * v[0] > 2048 || c.h * v[0] > 2048)
            return *why = "\"scale\" takes 1 to 10 and keeps the picture within 2048", false;
        c.Scale(v[0]);
    }
    return true;
}

bool ArtScript::DrawPixels(const std::vector<std::string>& args, std::string* why)
{
    if ((args.size() - 1) % 3 != 0)
        return *why = "\"pix\" takes triples X Y COLOUR", false;
    // Pixels are set as the triples are read, so those before a bad triple are already drawn when
    // the step fails.
    for (size_t i = 1; i + 2 < args.size(); i += 3)
    {
        int x = 0, y = 0, k = 0;
        if (!ToInt(args[i], &x) || !ToInt(args[i + 1], &y))
            return *why = "\"pix\" needs whole numbers", false;
        if (!Colour(args[i + 2], &k, why))
            return false;
        m_current->Set(x, y, k);
    }
    return true;
}

// stamp NAME X Y [a=b ...]: the picture with some colours changed.
bool ArtScript::DrawStamp(const std::vector<std::string>& args, const Canvas& picture, int x, int y, std::string* why)
{
    // Starts as the identity, so colours not named keep their index. The changes do not chain:
    // "a=b b=c" maps a to b, and "a=b b=a" swaps the two.
    std::vector<int> map(static_cast<size_t>(m_palette.Count()));
    for (size_t i = 0; i < map.size(); ++i)
        map[i] = static_cast<int>(i);
    for (size_t i = 4; i < args.size(); ++i)
    {
        int from = 0, to = 0;
        // The length is tested first, so that index 1 exists when it is read.
        if (args[i].size() != 3 || args[i][1] != '=')
            return *why = "a colour change is written \"a=b\", not \"" + args[i] + "\"", false;
        if (!Colour(args[i].substr(0, 1), &from, why) || !Colour(args[i].substr(2, 1), &to, why))
            return false;
        map[from] = to;
    }
    const Canvas copy = picture; // the picture may be the canvas itself
    m_current->Stamp(copy, x, y, map, args[0] == "stampflip");
    return true;
}

bool ArtScript::Recolor(const std::vector<std::string>& args, std::string* why)
{
    if (args.size() < 3 || (args.size() - 1) % 2 != 0)
        return *why = "\"recolor\" takes pairs FROM TO", false;
    for (size_t i = 1; i + 1 < args.size(); i += 2)
    {
        int from = 0, to = 0;
        if (!Colour(args[i], &from, why) || !Colour(args[i + 1], &to, why))
            return false;
        // Works on the canvas pair by pair, so here the changes do chain: "recolor a b b c" turns
        // a into c as well.
        for (auto& p : m_current->px)
            p = p == from ? static_cast<std::uint8_t>(to) : p;
    }
    return true;
}

// text X|c Y COLOUR SCALE "words": the pixel font at its native 12 px, hard-edged, each pixel
// drawn as SCALE x SCALE art pixels; "c" centres the line.
bool ArtScript::DrawText(const std::vector<std::string>& args, std::string* why)
{
    int x = 0, y = 0, colour = 0, scale = 0;
    // For "c" the number check is skipped and x is worked out later, once the width of the text is
    // known.
    if (args.size() != 6 || (args[1] != "c" && !ToInt(args[1], &x)) || !ToInt(args[2], &y) || !ToInt(args[4], &scale)
        || scale < 1 || scale > 8)
        return *why = "expected \"text X|c Y COLOUR SCALE \\\"words\\\"\"", false;
    if (!Colour(args[3], &colour, why))
        return false;
    if (!TTF_WasInit() && TTF_Init() != 0)
        return *why = std::string("cannot start the font renderer: ") + TTF_GetError(), false;
    // Opened by the first text step and kept in m_font for later ones; the destructor closes it.
    if (!m_font && !(m_font = TTF_OpenFont(m_fontPath.c_str(), 12)))
        return *why = "cannot open the font " + m_fontPath + ": " + TTF_GetError(), false;
    // The white is never seen: the loop below asks only whether a pixel is set and draws it in the
    // script's colour.
    SDL_Surface* glyphs = TTF_RenderUTF8_Solid(m_font, args[5].c_str(), SDL_Color { 255, 255, 255, 255 });
    if (!glyphs)
        return *why = std::string("cannot render \"") + args[5] + "\": " + TTF_GetError(), false;
    // For a canvas 100 wide and a text of 20 at scale 2, x is (100 - 40) / 2 = 30. A text wider
    // than the canvas starts at a negative x.
    if (args[1] == "c")
        x = (m_current->w - glyphs->w * scale) / 2;
    // A solid rendering is 8-bit: index 0 is the background.
    const auto* pixels = static_cast<const std::uint8_t*>(glyphs->pixels);
    // Rows are pitch bytes apart, which can be more than the width.
    for (int j = 0; j < glyphs->h; ++j)
        for (int i = 0; i < glyphs->w; ++i)
            if (pixels[j * glyphs->pitch + i] != 0)
                m_current->Rect(x + i * scale, y + j * scale, scale, scale, colour);
    // Any return added between the rendering and this line has to free the surface too.
    SDL_FreeSurface(glyphs);
    return true;
}

} // namespace artgen
